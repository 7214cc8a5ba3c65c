// The stages of a FILT run: the time setup and the FILT parameters from the
// program, the pane or the tolerance, the levels over time, and the finish
// that scales the axes, takes the step readings and fills the FILT pane.
#pragma once
#include "analysis/family/curve_choice.h"
#include "analysis/run/analysis_runs.h"

// A curve of a family compiles the program edited to its number, or probes its function.
RunPlan prepareFiltRun(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, int useProgram,
                       const CurveChoice& curve);
int computeFiltPoints(const RunPlan& plan, RunProgress* progress);
// Once the plan is committed to the view and the output pane cleared.
RunOutcome finishFiltRun(ViewData& view, AnalysisHooks& hooks, const RunPlan& plan, int count);
