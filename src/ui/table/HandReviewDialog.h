// The review of a played hand: the headline, the play trick by trick with every card that cost
// its side a trick marked (and the cards that would have kept it in its tip), and the person's
// calls beside the computer's with the contract against par. The solver works on a thread of
// its own while the window paints and the bar shows how far it has gone.
#pragma once

#include "table/HandReview.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QProgressBar;
class QTableWidget;

namespace corvane::ui {

class ReviewRunner;

class HandReviewDialog : public QDialog {
    Q_OBJECT
  public:
    // `calls`: the person's calls as the bidder judged them (quick, so done by the caller).
    HandReviewDialog(const ReviewedBoard& board, std::vector<CallVerdict> calls,
                     const QString& title, QWidget* parent = nullptr);

    bool Finished() const { return finished_; }
    QString Headline() const;
    QTableWidget* TrickGrid() const { return tricks_; }
    QListWidget* Notes() const { return notes_; }
    QProgressBar* Progress() const { return progress_; }
    // The grid cells of the cards that cost a trick, as (row, column).
    QList<QPair<int, int>> MarkedCells() const { return marked_; }
    const HandReview& Review() const { return review_; }

  Q_SIGNALS:
    void ReviewFinished();

  private:
    void Show(const HandReview& review);
    void FitTrickGrid();

    std::vector<CallVerdict> calls_;
    HandReview review_;
    ReviewRunner* runner_ = nullptr;
    bool finished_ = false;
    QList<QPair<int, int>> marked_;

    QLabel* headline_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTableWidget* tricks_ = nullptr;
    QListWidget* notes_ = nullptr;
};

}  // namespace corvane::ui
