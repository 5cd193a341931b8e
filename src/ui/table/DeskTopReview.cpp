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
    TableHandFile* file = services_.Files != nullptr ? services_.Files->Current() : nullptr;
    if (StepRunning() || state.Phase != PhaseHandOver || file == nullptr) {
        ui::ShowMessage(this, QStringLiteral("There is no finished hand to review."));
        return nullptr;
    }
    const std::string person = controller_->Options().PlayerName;
    const std::vector<HandResultRecord> results = file->Results(state.HandNumber);
    for (const HandResultRecord& result : results) {
        if (result.Player != person) continue;
        const ReviewedBoard board =
            BoardFromResult(controller_->Board(), result, controller_->Options().HandsPlayed);
        return OpenReview(board, services_.Bidding,
                          QStringLiteral("Board ") + FromCore(controller_->Board().BoardText),
                          this);
    }
    ui::ShowMessage(this, QStringLiteral("There is no finished hand to review."));
    return nullptr;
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
