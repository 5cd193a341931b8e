// The hand review run on a thread of its own, so the window keeps painting while the solver
// judges every card. Starting another review, or the runner's end, cancels the one running; only
// the review last started is reported.
#pragma once

#include "table/HandReview.h"

#include <QList>
#include <QObject>

#include <atomic>
#include <memory>

template <typename T>
class QFutureWatcher;

namespace corvane::ui {

// The threads the review's solver uses.
inline constexpr int ReviewThreads = 2;

class ReviewRunner : public QObject {
    Q_OBJECT
  public:
    explicit ReviewRunner(QObject* parent = nullptr);
    ~ReviewRunner() override;

    void Start(const ReviewedBoard& board);
    void Cancel();
    bool Running() const { return running_; }

  Q_SIGNALS:
    // Positions solved of all there are to solve.
    void Progress(int done, int total);
    void Finished(const corvane::HandReview& review);

  private:
    std::shared_ptr<std::atomic<bool>> cancel_;
    QList<QFutureWatcher<HandReview>*> jobs_;  // the one running and any cancelled ones ending
    bool running_ = false;
};

}  // namespace corvane::ui
