// The stages of a Bode run: the sweep's setup from the program or the pane,
// the points over the sweep, and the finish that scales the axes, takes the
// readings and fills the Bode pane.
#pragma once
#include "analysis/family/curve_choice.h"
#include "analysis/run/analysis_runs.h"

// A curve of a family compiles the program edited to its number, or probes its function.
RunPlan prepareBodeRun(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, int useProgram,
                       const CurveChoice& curve);
int computeBodePoints(const RunPlan& plan, RunProgress* progress);
// Once the plan is committed to the view and the output pane cleared.
RunOutcome finishBodeRun(ViewData& view, AnalysisHooks& hooks, const RunPlan& plan, int count);
