// What poles, zeros and stability print after a Bode run of the program: the
// probe's poles or zeros in the region as CSV, or the closed loop's verdict
// as "name, value" lines, each pole a line.
#pragma once
#include "analysis/run/analysis_runs.h"
#include "cli/cli_options.h"

// view: the run just finished, its code still in w. The exit
// status: 1 with a message when the program cannot be searched, the region
// or the loop cannot be decided; an interrupt stops the search with nothing written.
int writeSearchResults(WorkAreas& w, const CliOptions& options, const ViewData& view, RunOutcome outcome);
