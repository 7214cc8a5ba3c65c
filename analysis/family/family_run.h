// A family run: every curve a run of its own, prepared, computed and
// finished one after the other, each from the value cells as the family
// found them, so that each curve's numbers are those of a run of its program
// alone. Every curve's engine shares its batches out over all the cores.
//
// A family goes in the three stages of a single run. Preparing (GUI thread)
// prepares every curve once, so that a name the program lacks, or a program
// edited past the source buffer, ends the family before any engine runs.
// Computing runs the curves after the first, each finished into a view of
// its own with hooks that show nothing, then the first, whose points it
// leaves in the work areas; it touches neither the view nor the hooks, so it
// may run on a worker thread. Finishing commits the first curve to the view
// with the hooks, as after a run of that curve alone (work areas, panes),
// puts every curve in view.curves (none for a single curve), lists them
// all in the output pane and has the graph drawn again.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "analysis/run/analysis_runs.h"
#include "analysis/family/curve_choice.h"

// Computes a prepared plan's points on the calling thread; false when the
// run was asked to stop.
using CurveComputer = std::function<bool(const RunPlan& plan, int& count)>;

struct FamilyPlan {
    std::vector<CurveChoice> curves;
    int useProgram = 0;
    AnalysisSettings viewSettings;  // what every curve's run starts from
    bool takesReadings = false;
    bool drawsBodeGraph = true;
    // The first curve as prepared from the editor's text; it decides how the
    // family ends without its engines (or the first curve refused).
    RunPlan first;
    // Filled while computing: the curves after the first, and the first
    // prepared again once they ran, its points left in the work areas.
    std::vector<CurveResult> results;
    RunOutcome outcome = RUN_CLEAN;
    RunPlan last;
};

FamilyPlan prepareFamily(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, int graphMode, int useProgram,
                         std::vector<CurveChoice> curves);
// The first curve's point count; false when a curve was stopped, the value
// cells then put back as they were.
bool computeFamily(FamilyPlan& family, const CurveComputer& compute, int& count);
// The outcome is the worst of the curves'.
RunOutcome finishFamily(ViewData& view, AnalysisHooks& hooks, FamilyPlan& family, int count);

// The three stages at once; RUN_STOPPED when a curve was stopped.
RunOutcome runFamily(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, int graphMode, int useProgram,
                     const std::vector<CurveChoice>& curves, const CurveComputer& compute);

// The view as a run of the curve alone would leave it, for the outputs made
// from one run: its display settings, with the curve's results.
void showCurve(const ViewData& view, const CurveResult& curve, ViewData& shown);

// The curves the view shows: a family's, or the single run's as one curve
// without a legend; none without points.
std::vector<CurveResult> shownCurves(const ViewData& view);
// The view's curves become its previous run's, to stay drawn beside the next
// run; a view without points keeps the previous run it had.
void keepAsPreviousRun(ViewData& view);
// The previous run is drawn beside the view's curves.
bool previousRunShown(const ViewData& view);
