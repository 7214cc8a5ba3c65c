/*
 * Runs a family of curves, each as a run of its own, and shows the first as a single run would.
 * Curves after the first are prepared and finished with CurveHooks into their own views. The first
 * curve is then prepared again and finished into the caller's view with the caller's hooks. Before
 * every curve the value cells are restored from the first plan's cellsBefore, so each curve starts
 * from the values the family found. view.curves is filled only when every curve has run.
 */
#include "analysis/family_run.h"

#include <memory>

#include "analysis/quiet_hooks.h"

namespace {

// Shows nothing, keeps the compile tab's text and takes the readings when the family's hooks do.
class CurveHooks : public QuietHooks {
public:
    CurveHooks(std::string programText, bool takesReadings)
        : QuietHooks(std::move(programText)), takesReadings_(takesReadings)
    {
    }
    void SetCompileOutput(const std::string& utf8) override { compileOutput = utf8; }
    void ShowStopMessage(const std::string& utf8) override { compileOutput = utf8; }
    bool TakesReadings() const override { return takesReadings_; }

    std::string compileOutput;

private:
    bool takesReadings_;
};

RunPlan prepareCurve(int graphMode, ViewData& view, AnalysisHooks& hooks, int useProgram, const CurveChoice& curve)
{
    return graphMode == GRAPH_BODE ? prepareBodeRun(view, hooks, useProgram, curve)
                                   : prepareFiltRun(view, hooks, useProgram, curve);
}

// Only the first validPointCount points are copied, and level errors are copied only when an error
// estimate was taken.
CurveResult takeCurve(const ViewData& run, const CurveChoice& curve, std::string message)
{
    CurveResult result;
    result.legend = curve.legend;
    result.heading = curve.heading;
    result.message = std::move(message);
    const int count = validPointCount(run);
    if (run.graphMode == GRAPH_BODE)
        result.frequencyPoints.assign(run.frequencyPoints.begin(), run.frequencyPoints.begin() + count);
    else
        result.timePoints.assign(run.timePoints.begin(), run.timePoints.begin() + count);
    result.errorEstimateTaken = run.errorEstimateTaken;
    if (run.errorEstimateTaken)
        result.levelErrors.assign(run.levelErrors.begin(), run.levelErrors.begin() + count);
    result.readings = run.readings;
    result.settings = run.settings;
    return result;
}

// A value not listed counts as severe as a stop.
int severity(RunOutcome outcome)
{
    switch (outcome) {
    case RUN_CLEAN: return 0;
    case RUN_DIVIDED_BY_ZERO: return 1;
    case RUN_FAILED: return 2;
    case RUN_STOPPED: return 3;
    }
    return 3;
}

// On equal severity a is kept.
RunOutcome worse(RunOutcome a, RunOutcome b) { return severity(a) >= severity(b) ? a : b; }

// One curve after the first, into a view of its own; RUN_STOPPED when it was stopped.
RunOutcome runFurtherCurve(const ViewData& view, CurveHooks& hooks, const RunPlan& first, int useProgram,
                           const CurveChoice& curve, const CurveComputer& compute, CurveResult& result)
{
    restoreValueCells(first.cellsBefore);
    auto run = std::make_unique<ViewData>();
    run->settings = view.settings;
    const RunPlan plan = prepareCurve(first.graphMode, *run, hooks, useProgram, curve);
    int count = 0;
    // A plan that ends before its engine is finished without computing, with count 0.
    if (plan.ending == PlanEnding::Engine && !compute(plan, count))
        return RUN_STOPPED;
    const RunOutcome outcome = finishRun(*run, hooks, plan, count);
    result = takeCurve(*run, curve, hooks.compileOutput);
    return outcome;
}

// Every curve is prepared before any engine runs, so that a name the program
// lacks, or a program edited past the source buffer, ends the family at once;
// else the plan of the last curve, which its engine would run.
RunPlan firstRefusedCurve(const ViewData& view, CurveHooks& hooks, const RunPlan& first, int useProgram,
                          const std::vector<CurveChoice>& curves)
{
    auto run = std::make_unique<ViewData>();
    run->settings = view.settings;
    RunPlan plan;
    plan.ending = PlanEnding::Engine;
    for (size_t i = 1; i < curves.size(); ++i) {
        plan = prepareCurve(first.graphMode, *run, hooks, useProgram, curves[i]);
        if (plan.ending != PlanEnding::Engine)
            break;
    }
    return plan;
}

}  // namespace

RunOutcome runFamily(ViewData& view, AnalysisHooks& hooks, int graphMode, int useProgram,
                     const std::vector<CurveChoice>& curves, const CurveComputer& compute)
{
    RunPlan first = prepareCurve(graphMode, view, hooks, useProgram, curves.front());
    int count = 0;
    // A single curve, or a first curve that ends before its engine, is finished as an ordinary
    // single run.
    if (curves.size() == 1 || first.ending != PlanEnding::Engine) {
        if (first.ending == PlanEnding::Engine && !compute(first, count))
            return abandonRun(first);
        return finishRun(view, hooks, first, count);
    }
    CurveHooks curveHooks(first.sourceText, hooks.TakesReadings());
    const RunPlan refused = firstRefusedCurve(view, curveHooks, first, useProgram, curves);
    if (refused.ending != PlanEnding::Engine)
        return finishRun(view, hooks, refused, 0);
    std::vector<CurveResult> results(curves.size());
    RunOutcome outcome = RUN_CLEAN;
    for (size_t i = 1; i < curves.size(); ++i) {
        outcome = worse(outcome, runFurtherCurve(view, curveHooks, first, useProgram, curves[i], compute, results[i]));
        // A stop in any curve abandons the whole family from the first plan, so view.curves is not
        // replaced.
        if (outcome == RUN_STOPPED)
            return abandonRun(first);
    }
    // The first curve again from the start, now that the others have left their programs in the work areas.
    restoreValueCells(first.cellsBefore);
    // Preparation uses the quiet hooks, while finishRun below uses the caller's hooks, so only
    // this curve reaches the panes.
    const RunPlan last = prepareCurve(graphMode, view, curveHooks, useProgram, curves.front());
    if (last.ending == PlanEnding::Engine && !compute(last, count))
        return abandonRun(first);
    outcome = worse(outcome, finishRun(view, hooks, last, count));
    // The first curve gets an empty message, and the result is taken from the caller's view after
    // its finish.
    results.front() = takeCurve(view, curves.front(), std::string());
    view.curves = std::move(results);
    return outcome;
}

void showCurve(const ViewData& view, const CurveResult& curve, ViewData& shown)
{
    shown.graphMode = view.graphMode;
    shown.bode = view.bode;
    shown.filt = view.filt;
    // The settings come from the curve's own run, while the graph mode and display parameters come
    // from the family's view.
    shown.settings = curve.settings;
    const bool bode = view.graphMode == GRAPH_BODE;
    shown.pointCount = static_cast<int>(bode ? curve.frequencyPoints.size() : curve.timePoints.size());
    std::copy(curve.frequencyPoints.begin(), curve.frequencyPoints.end(), shown.frequencyPoints.begin());
    std::copy(curve.timePoints.begin(), curve.timePoints.end(), shown.timePoints.begin());
    shown.errorEstimateTaken = curve.errorEstimateTaken;
    std::copy(curve.levelErrors.begin(), curve.levelErrors.end(), shown.levelErrors.begin());
    shown.readings = curve.readings;
}
