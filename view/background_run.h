// An analysis run driven from the window, a single curve or a family of
// them: prepared and finished on the GUI thread, its points computed on a
// worker thread while the window goes on.
// A run that lasts shows its progress instead of the wait cursor and can be
// cancelled; a cancelled run leaves the view and every pane as they were.
#pragma once
#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "analysis/family/family_run.h"

class BackgroundRun : public QObject {
    Q_OBJECT
public:
    // Runs w's program for view; both outlive the run.
    BackgroundRun(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, QObject* parent = nullptr);
    // A run still computing is stopped; nothing of it is shown.
    ~BackgroundRun() override;

    // Prepares a run of the curves (GRAPH_BODE or GRAPH_FILT) and starts its
    // engines; a run that ends without one (a program that does not compile)
    // ends here, ended() included. Nothing happens while another run computes.
    void start(int graphMode, int useProgram, std::vector<CurveChoice> curves);
    bool running() const { return worker_.joinable(); }
    // How the last run that was not cancelled ended.
    RunOutcome outcome() const { return outcome_; }
    // Asks the engine to stop at its next batch; the run then ends as cancelled.
    void cancel();
    // Cancels and waits for the engine (at most a batch), for a window that closes.
    void stop();

signals:
    // The engine starts: the run's inputs and other runs are closed to the user.
    void started();
    // The run lasts: progress replaces the wait cursor, updated with progressed().
    void progressShown();
    void progressed(int percent);
    // The run's results are about to replace the view's: what it showed is still there.
    void finishing();
    // The run has finished or been cancelled, and its outcome is shown.
    void ended(bool cancelled);

private:
    void computed();
    void finish();
    void showProgress();
    void endWaitCursor();
    int familyPercentDone() const;
    // Joins the worker and puts the work areas' value cells back.
    void abandon();

    WorkAreas& areas_;
    ViewData& view_;
    AnalysisHooks& hooks_;
    FamilyPlan family_;
    bool stopped_ = false;  // a curve was stopped
    std::unique_ptr<RunProgress> progress_;
    int count_ = 0;
    // Written by the worker while it computes, read for the progress shown.
    std::atomic<int> curvesComputed_{0};
    std::atomic<long long> curveStart_{0};  // evaluations done when the current curve started
    RunOutcome outcome_ = RUN_FAILED;
    bool waitCursorShown_ = false;
    std::thread worker_;
    QTimer longRunTimer_;
    QTimer progressTimer_;
};
