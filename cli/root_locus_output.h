// What rootlocus prints after a Bode run of the program as written: the
// closed loop's poles in the region for each value of the varied constant,
// as CSV, and where the branches cross the imaginary axis as notes on
// standard error.
#pragma once
#include <string>

#include "analysis/run/analysis_runs.h"
#include "cli/cli_options.h"

// The exit status: 1 with a message when a value cannot be searched; an
// interrupt stops the search with nothing written.
int writeRootLocus(WorkAreas& w, const CliOptions& options, const std::string& program, RunOutcome outcome);
