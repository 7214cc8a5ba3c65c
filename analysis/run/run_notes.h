// The notes a run adds below its message in the compile output, one line
// each, for what its message alone does not say: the output pane and
// brenno-cli show them alike.
#pragma once
#include <string>

#include "analysis/run/run_plan.h"
#include "analysis/model/view_data.h"

// When only the start of the program fitted the source buffer.
std::string sourceCutNote(const WorkAreas& w, const ViewData& view);

// The names the program reads but never assigns, which read as 0.
std::string unassignedNamesNote(const RunPlan& plan);

// After the engine: values of the probed function that are not finite, and
// the error estimate's own divisions by zero, which the run does not count.
std::string engineNotes(const RunPlan& plan);

// The levels are the Fourier series inversion's.
bool fourierLevelsTaken(const RunPlan& plan);
// Which inversion the run took and why, when it was chosen by hand or for a
// tolerance; empty otherwise.
std::string inversionNote(const RunPlan& plan);
