// A run's points, or any work that counts its evaluations in a progress,
// computed on a worker thread while brenno-cli shows how far it has come on
// standard error, when that is a terminal.
#pragma once
#include <functional>

#include "analysis/run/analysis_runs.h"

// With onTerminal, work that takes longer than a moment shows its percentage
// on one line, rewritten in place and erased at the end.
void workShowingProgress(const std::function<void()>& work, const RunProgress& progress, bool onTerminal);

// The number of points, as computeRunPoints gives it, shown as work is.
int computeShowingProgress(const RunPlan& plan, RunProgress& progress, bool onTerminal);
