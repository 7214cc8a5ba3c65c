// The steps that the Bode and FILT runs share: preparing a plan, and the endings of a run.
#pragma once
#include <string>

#include "analysis/run/analysis_runs.h"

// Preparing. A plan with the work areas obtained, the compiler reset and the
// editor's text in the source buffer; ending NoWorkAreas when the areas could
// not be obtained (already reported).
RunPlan startPlan(WorkAreas& w, ViewData& view, AnalysisHooks& hooks, int graphMode);
// Compiles the source buffer, with the curve's number written in place of
// its constant's; false after errors, which end the plan.
bool compileSource(RunPlan& plan, const CurveChoice& curve);
// The program's probe, or the curve's function, divided by s when the curve asks
// (the source edited and compiled again); false, the plan ended, when
// there is none (noProbeMessage) or the curve names no function of the program.
bool chooseProbe(RunPlan& plan, const CurveChoice& curve, const char* noProbeMessage);
// The plan ends without its engine; handed on as the caller's result.
RunPlan&& endPlan(RunPlan& plan, PlanEnding ending, std::string message);

// Shows the plan's message and ends with an empty graph, the result headers and no code.
RunOutcome failRun(ViewData& view, AnalysisHooks& hooks, const RunPlan& plan);

// The program was asked for a setup it does not hold: the plan's message, repaint, nothing more.
RunOutcome missingSetup(const ViewData& view, AnalysisHooks& hooks, const RunPlan& plan);

// The points stay and are drawn; the code is dropped and the pane not updated.
// The message has the plan's engine notes below it, as after a clean run.
RunOutcome dividedByZero(ViewData& view, AnalysisHooks& hooks, const RunPlan& plan);

// Message, engine notes, the run's own notes and both listings after a run without faults.
void showCleanRun(ViewData& view, AnalysisHooks& hooks, const RunPlan& plan, const char* message,
                  const std::string& runNotes = std::string());
