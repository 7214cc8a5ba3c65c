// The loop's curve of a finished Bode run, as brenno-cli and the window make
// it for the Nyquist and Nichols plots: sampled from the run's points while
// its code is still in the work areas, with the summary read off it and,
// for the summary, the search for the loop's poles.
#pragma once
#include <optional>

#include "analysis/loop/nyquist_summary.h"
#include "analysis/model/view_data.h"

struct RunProgress;

enum class LoopCurveRefusal {
    None,
    NotPure,   // the program reads a value left by an earlier evaluation
    NoPoints,  // fewer than two points to start from
    NotClean,  // a family's curve whose run divided by zero: the others are made without it
};

struct LoopCurveRun {
    LoopCurveRefusal refusal = LoopCurveRefusal::None;
    bool stopped = false;  // progress asked to stop
    std::optional<NyquistCurve> curve;
    NyquistSummary summary;  // when it was asked for
};

// What to read off the curve besides drawing it.
struct LoopSummaryRequest {
    bool wanted = false;
    std::optional<int> openLoopUnstablePoles;  // P, or nothing when it is not known
};

// view: a clean Bode run just finished. progress may be null.
LoopCurveRun sampleLoopCurveOfRun(WorkAreas& w, const ViewData& view, const LoopSummaryRequest& summary,
                                  RunProgress* progress);
// The same for the function probe of the compiled program, the view holding its run's points.
LoopCurveRun sampleLoopCurveOfProbe(WorkAreas& w, int probe, const ViewData& view, const LoopSummaryRequest& summary,
                                    RunProgress* progress);
