// A family run: every curve a run of its own, prepared, computed and
// finished one after the other, each from the value cells as the family
// found them, so that each curve's numbers are those of a run of its program
// alone. Every curve's engine shares its batches out over all the cores.
#pragma once
#include <functional>
#include <vector>

#include "analysis/analysis_runs.h"
#include "analysis/curve_choice.h"

// Computes a prepared plan's points on the calling thread; false when the
// run was asked to stop.
using CurveComputer = std::function<bool(const RunPlan& plan, int& count)>;

// The curves after the first run into views of their own, with hooks that
// show nothing but take the readings when hooks do; the first runs last,
// into view with hooks, so that the view, the work areas, the listings and
// the panes end as after a run of that curve alone, and view.curves holds
// every curve (none for a single curve). A failure met before any engine ran
// (compile errors, a name that is not the program's) ends the family as it
// would end a single run. Stopped: the value cells as they were and nothing
// else changed. The outcome is the worst of the curves'.
RunOutcome runFamily(ViewData& view, AnalysisHooks& hooks, int graphMode, int useProgram,
                     const std::vector<CurveChoice>& curves, const CurveComputer& compute);

// The view as a run of the curve alone would leave it, for the outputs made
// from one run: its display settings, with the curve's results.
void showCurve(const ViewData& view, const CurveResult& curve, ViewData& shown);
