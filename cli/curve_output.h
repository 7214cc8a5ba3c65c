// What nyquist and nichols make of a finished Bode run: the curve's CSV and,
// for nyquist --summary, the summary's "name, value" lines with their notes.
#pragma once
#include <string>
#include <vector>

#include "analysis/loop/nyquist_sampling.h"
#include "analysis/model/view_data.h"
#include "cli/cli_options.h"

struct RunProgress;

// A run that divided by zero keeps its points but not its code, which the curve is evaluated from.
constexpr const char* kCurveNeedsCleanRun = "note: nyquist and nichols make the curve only after a clean run";

struct CurveOutput {
    bool stopped = false;  // progress asked to stop: nothing was made
    std::string refusal;   // why the program gives no curve, or empty
    std::vector<NyquistCurve> curves;  // the run's own, or one a clean curve of its family
    std::vector<std::string> legends;  // each curve's; empty for the run's own
    std::string csv;
    std::string summary;   // with --summary
    std::vector<std::string> notes;  // for standard error
};

// view: a run of programText just finished, its points the sweep the curve
// starts from, its code still in the work areas: a clean single run, or a
// family's, one curve a clean curve of the family, a note for each other.
CurveOutput makeCurveOutput(WorkAreas& w, const CliOptions& options, const ViewData& view,
                            const std::string& programText, RunProgress& progress);
