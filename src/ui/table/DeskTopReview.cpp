// The table window's hand review: after a hand, from the menu and the end-of-scoring panel, and
// for a stored result from the score book's trick-by-trick page.
#include "cards/Hands.h"
#include "files/HandFileKeys.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "ui/desktop/TDeskTop.h"
#include "ui/table/HandReviewDialog.h"

namespace corvane::ui {

namespace {

HandReviewDialog* OpenReview(const ReviewedBoard& board, BiddingData* bidding, const QString& title,
                             QWidget* parent) {
    // The calls are the bidder's on this thread: the table is not bidding while the person looks.
    std::vector<CallVerdict> calls =
        bidding != nullptr ? ReviewCalls(*bidding, board) : std::vector<CallVerdict>{};
    auto* dialog = new HandReviewDialog(board, std::move(calls), title, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

}  // namespace

HandReviewDialog* TDeskTop::HandReviewClick() {
    const TableState& state = controller_->State();
    if (StepRunning() || state.Phase != PhaseHandOver || controller_->Auction().Calls().empty()) {
        ui::ShowMessage(this, QStringLiteral("There is no finished hand to review."));
        return nullptr;
    }
    // The hand as the table played it, so a replay is reviewed as replayed.
    const ReviewedBoard board = BoardFromTable(controller_->Board(), state, controller_->Auction(),
                                               controller_->Options().HandsPlayed);
    return OpenReview(board, services_.Bidding,
                      QStringLiteral("Board ") + FromCore(controller_->Board().BoardText), this);
}

HandReviewDialog* TDeskTop::ReviewStoredResult(const HandRecord& result, QWidget* parent) {
    // The person's own result is seen from the seats the person plays; any other from the seats
    // named after it.
    const int seats = result.ResultSuffix == controller_->Options().PlayerName
                          ? controller_->Options().HandsPlayed
                          : -1;
    return OpenReview(BoardFromRecord(result, seats), services_.Bidding,
                      QStringLiteral("Board ") + FromCore(result.Values[tag::Board]) +
                          QStringLiteral(", ") + FromCore(result.ResultSuffix),
                      parent);
}

}  // namespace corvane::ui
