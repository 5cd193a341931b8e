/*
 * Shows a board's double-dummy review. The constructor lays out a headline, a progress bar, a
 * 13-trick by 4-seat card grid and a list of notes, then starts a ReviewRunner. Progress signals
 * drive the bar. Finished calls Show, which takes in the auction verdicts held since construction,
 * fills the grid and notes, marks costly cards and finally emits ReviewFinished.
 */
#include "ui/table/HandReviewDialog.h"

#include "cards/Hands.h"
#include "table/HandReviewText.h"
#include "ui/common/Text.h"
#include "ui/table/ReviewRunner.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corvane::ui {

namespace {

// The grid's columns: West, North, East, South, as the auction grid has them.
constexpr int ColumnOf(int seat) {
    // Moves each seat one column on, wrapping with &3. For example, seat 0 goes to column 1 and
    // seat 3 to column 0.
    return (seat + 1) & 3;
}

// The light red used for costly cards in both the grid and the notes list.
const QColor CostColour(255, 205, 205);

}  // namespace

HandReviewDialog::HandReviewDialog(const ReviewedBoard& board, std::vector<CallVerdict> calls,
                                   const QString& title, QWidget* parent)
    : QDialog(parent), calls_(std::move(calls)) {
    setObjectName(QStringLiteral("HandReview"));
    setWindowTitle(QStringLiteral("Hand Review - ") + title);
    auto* layout = new QVBoxLayout(this);

    headline_ = new QLabel(QStringLiteral("Solving every card double dummy..."), this);
    headline_->setObjectName(QStringLiteral("ReviewHeadline"));
    headline_->setWordWrap(true);
    QFont bold = headline_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() + 1);
    headline_->setFont(bold);
    layout->addWidget(headline_);

    progress_ = new QProgressBar(this);
    // A range of 0 to 0 makes QProgressBar show a busy indicator. The first Progress signal gives
    // it a real range.
    progress_->setRange(0, 0);  // the double-dummy table first, of no known length
    layout->addWidget(progress_);

    tricks_ = new QTableWidget(13, 4, this);
    tricks_->setObjectName(QStringLiteral("ReviewTricks"));
    tricks_->setHorizontalHeaderLabels({QStringLiteral("West"), QStringLiteral("North"),
                                        QStringLiteral("East"), QStringLiteral("South")});
    QStringList rows;
    for (int t = 1; t <= 13; ++t) rows << QString::number(t);
    tricks_->setVerticalHeaderLabels(rows);
    tricks_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tricks_->setSelectionMode(QAbstractItemView::NoSelection);
    tricks_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tricks_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FitTrickGrid();
    layout->addWidget(tricks_);

    notes_ = new QListWidget(this);
    notes_->setObjectName(QStringLiteral("ReviewNotes"));
    notes_->setWordWrap(true);
    layout->addWidget(notes_, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(620, 660);

    runner_ = new ReviewRunner(this);
    connect(runner_, &ReviewRunner::Progress, progress_, [this](int done, int total) {
        progress_->setRange(0, total);
        progress_->setValue(done);
    });
    connect(runner_, &ReviewRunner::Finished, this, &HandReviewDialog::Show);
    // The runner is started only after its signals are connected, and it is a child of the dialog.
    runner_->Start(board);
}

// All thirteen tricks in view, and no empty space under them.
void HandReviewDialog::FitTrickGrid() {
    tricks_->resizeRowsToContents();
    // The total height is the header, the frame on both sides and every row's height, so the fixed
    // height fits exactly thirteen rows.
    int height = tricks_->horizontalHeader()->sizeHint().height() + 2 * tricks_->frameWidth();
    for (int row = 0; row < tricks_->rowCount(); ++row) height += tricks_->rowHeight(row);
    tricks_->setFixedHeight(height);
}

QString HandReviewDialog::Headline() const {
    return PlainMarkup(FromCore(ReviewHeadline(review_)));
}

void HandReviewDialog::Show(const HandReview& review) {
    review_ = review;
    // The held calls are moved into the review, which leaves calls_ empty.
    review_.Calls = std::move(calls_);
    progress_->hide();
    // A cancelled review only hides the bar and leaves the headline as it was.
    if (review_.Cancelled) return;
    if (!review_.Succeeded()) {
        headline_->setText(FromCore(ReviewFailureText(review_)));
        return;
    }
    headline_->setText(MarkupToHtml(FromCore(ReviewHeadline(review_))));

    const std::vector<std::string> lines = ReviewCardLines(review_);
    // The text lines are indexed the same way as review_.Cards. Every fourth card, starting from
    // the first, is taken as a trick's lead. A trick past the grid's thirteen rows stops the fill.
    for (std::size_t i = 0; i < review_.Cards.size(); ++i) {
        const sds::CardVerdict& v = review_.Cards[i];
        const int row = v.Trick - 1;
        const int column = ColumnOf(v.Card.Seat);
        if (row >= tricks_->rowCount()) break;
        auto* item = new QTableWidgetItem(PlainMarkup(FromCore(ReviewCardText(v.Card))));
        item->setTextAlignment(Qt::AlignCenter);
        if (v.Card.Suit == Hearts || v.Card.Suit == Diamonds)
            item->setForeground(QColor(210, 0, 0));
        if (i % 4 == 0) {
            QFont lead = item->font();
            lead.setUnderline(true);  // who led the trick
            item->setFont(lead);
        }
        item->setToolTip(PlainMarkup(FromCore(lines[i])));
        if (v.Cost() > 0) {
            item->setBackground(CostColour);
            // A costly card shows its cost after its text, e.g. "  -2", and its cell is recorded
            // in marked_.
            item->setText(item->text() + QStringLiteral("  -%1").arg(v.Cost()));
            marked_.append({row, column});
            notes_->addItem(PlainMarkup(
                FromCore(std::string(SeatNames[static_cast<std::size_t>(v.Card.Seat)]) +
                         ", trick " + std::to_string(v.Trick) + ": " + CostText(v))));
            notes_->item(notes_->count() - 1)->setBackground(CostColour);
        }
        tricks_->setItem(row, column, item);
    }
    // Notes list the costly cards first, then the auction lines.
    for (const std::string& line : ReviewAuctionLines(review_))
        notes_->addItem(PlainMarkup(FromCore(line)));
    // The grid is fitted again because the filled cells can change the row heights.
    FitTrickGrid();
    finished_ = true;
    Q_EMIT ReviewFinished();
}

}  // namespace corvane::ui
