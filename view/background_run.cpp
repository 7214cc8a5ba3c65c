/*
 * Runs an analysis on a worker thread and hands its results back on the GUI thread. start prepares
 * a family of curves; a plan that does not end in the engine is finished at once, with no thread.
 * Otherwise a std::thread computes the curves, updates the shared progress counters and posts
 * computed() back through a queued call. After 250 ms the wait cursor gives way to progress
 * reports every 100 ms. cancel only sets a flag that the worker's curve callback returns after
 * each curve; stop, the destructor and a cancelled run join the thread and abandon the run.
 */
#include "view/background_run.h"

#include <algorithm>

namespace {

// A run shorter than this keeps the wait cursor; a longer one shows its progress.
constexpr int kLongRunMs = 250;
constexpr int kProgressIntervalMs = 100;

}  // namespace

BackgroundRun::BackgroundRun(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, QObject* parent)
    : QObject(parent), areas_(w), view_(view), hooks_(hooks)
{
    longRunTimer_.setSingleShot(true);
    longRunTimer_.setInterval(kLongRunMs);
    progressTimer_.setInterval(kProgressIntervalMs);
    connect(&longRunTimer_, &QTimer::timeout, this, &BackgroundRun::showProgress);
    connect(&progressTimer_, &QTimer::timeout, this, [this] { emit progressed(familyPercentDone()); });
}

// The thread captures this, and destroying a joinable std::thread calls std::terminate, so a live
// run is joined by abandon first.
BackgroundRun::~BackgroundRun()
{
    if (!running())
        return;
    cancel();
    abandon();
}

void BackgroundRun::start(int graphMode, int useProgram, std::vector<CurveChoice> curves)
{
    // A start during a run is ignored.
    if (running())
        return;
    family_ = prepareFamily(areas_, view_, hooks_, graphMode, useProgram, std::move(curves));
    // These are reset before the thread exists, so the first progress report starts from zero.
    count_ = 0;
    curvesComputed_ = 0;
    curveStart_ = 0;
    if (family_.first.ending != PlanEnding::Engine) {
        finish();
        emit ended(false);
        return;
    }
    progress_ = std::make_unique<RunProgress>();
    hooks_.BeginWaitCursor();
    waitCursorShown_ = true;
    // For each curve, the callback records where its evaluations end, so the next curve's share
    // counts from there.
    worker_ = std::thread([this] {
        const CurveComputer compute = [this](const RunPlan& plan, int& count) {
            count = computeRunPoints(plan, progress_.get());
            curveStart_ = progress_->evaluationsDone.load();
            ++curvesComputed_;
            return !progress_->cancelRequested;
        };
        stopped_ = !computeFamily(family_, compute, count_);
        // The queued call makes computed run on the thread this object lives in, not on the
        // worker.
        QMetaObject::invokeMethod(this, &BackgroundRun::computed, Qt::QueuedConnection);
    });
    longRunTimer_.start();
    emit started();
}

// Only requests a stop; the thread keeps running until the callback sees the flag.
void BackgroundRun::cancel()
{
    if (running())
        progress_->cancelRequested = true;
}

void BackgroundRun::stop()
{
    if (!running())
        return;
    cancel();
    abandon();
    emit ended(true);
}

// Back on the GUI thread once the engine is done or has stopped.
void BackgroundRun::computed()
{
    if (!running())
        return;
    worker_.join();
    // A run counts as cancelled if computeFamily stopped early or a cancel arrived after the last
    // curve.
    const bool cancelled = stopped_ || progress_->cancelRequested;
    if (cancelled) {
        abandon();
    } else {
        longRunTimer_.stop();
        progressTimer_.stop();
        endWaitCursor();
        finish();
    }
    emit ended(cancelled);
}

void BackgroundRun::finish()
{
    emit finishing();
    outcome_ = finishFamily(view_, hooks_, family_, count_);
}

void BackgroundRun::showProgress()
{
    endWaitCursor();
    emit progressShown();
    emit progressed(familyPercentDone());
    progressTimer_.start();
}

// Every curve an equal share, so that the bar does not go back when the next curve starts.
int BackgroundRun::familyPercentDone() const
{
    const long long start = curveStart_;
    const long long done = progress_->evaluationsDone - start;
    const long long total = progress_->evaluationsTotal - start;
    // For example, with 3 curves, one of them done, and the current curve at 50 of its 200
    // evaluations, the share is 25 and the result is (100 + 25) / 3 = 41.
    const int curveShare = total > 0 && done > 0 ? static_cast<int>(std::min(done * 100 / total, 100LL)) : 0;
    // An empty family divides by 1 rather than by zero.
    const int curves = std::max<int>(1, static_cast<int>(family_.curves.size()));
    return std::min(100, (curvesComputed_ * 100 + curveShare) / curves);
}

void BackgroundRun::endWaitCursor()
{
    // showProgress, computed and abandon all end the cursor, and the flag keeps EndWaitCursor to
    // one call per BeginWaitCursor.
    if (!waitCursorShown_)
        return;
    waitCursorShown_ = false;
    hooks_.EndWaitCursor();
}

void BackgroundRun::abandon()
{
    if (worker_.joinable())
        worker_.join();
    longRunTimer_.stop();
    progressTimer_.stop();
    endWaitCursor();
    abandonRun(family_.first);
}
