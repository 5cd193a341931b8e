/*
 * Runs each review as a QtConcurrent task watched by a QFutureWatcher, with a fresh shared cancel
 * flag per start. Cancel sets the old flag, which silences that job's progress and finished
 * handlers. The destructor waits for every job still listed, so no task outlives the runner.
 */
#include "ui/table/ReviewRunner.h"

#include <QFutureWatcher>
#include <QtConcurrent>

namespace corvane::ui {

ReviewRunner::ReviewRunner(QObject* parent) : QObject(parent) {}

ReviewRunner::~ReviewRunner() {
    Cancel();
    for (QFutureWatcher<HandReview>* job : jobs_) job->waitForFinished();
}

void ReviewRunner::Cancel() {
    if (cancel_) cancel_->store(true);
    cancel_.reset();
    running_ = false;
}

void ReviewRunner::Start(const ReviewedBoard& board) {
    Cancel();
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    cancel_ = cancel;
    running_ = true;
    auto* job = new QFutureWatcher<HandReview>(this);
    jobs_.append(job);
    connect(job, &QFutureWatcher<HandReview>::finished, this, [this, job, cancel] {
        jobs_.removeOne(job);
        job->deleteLater();
        // A cancelled job still ends here and leaves the list, but its flag stays true, so it
        // reports nothing and leaves running_ and cancel_ to the newer start.
        if (cancel->load()) return;
        running_ = false;
        cancel_.reset();
        Q_EMIT Finished(job->result());
    });
    // The pool's threads report; the window hears it on its own thread.
    const sds::ReviewProgress progress = [this, cancel](int done, int total) {
        QMetaObject::invokeMethod(
            this,
            [this, cancel, done, total] {
                if (!cancel->load()) Q_EMIT Progress(done, total);
            },
            Qt::QueuedConnection);
    };
    job->setFuture(QtConcurrent::run([board, cancel, progress] {
        sds::SolverPool pool(ReviewThreads);
        return ReviewHand(board, pool, cancel.get(), progress);
    }));
}

}  // namespace corvane::ui
