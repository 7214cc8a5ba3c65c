/*
 * Checks that the probed function depends on s alone and that the view has at least two points.
 * When a summary is asked for, it searches for the loop's poles before sampling, because the
 * clearance that search reports limits how far right of the axis the contour may shift. The curve
 * is then sampled from the view's points, and the summary is read off it together with the search
 * result. A cancelled search or sampling returns with stopped set.
 */
#include "analysis/loop/loop_curve_run.h"

#include <cmath>

#include "analysis/run/settings_readers.h"

LoopCurveRun sampleLoopCurveOfRun(WorkAreas& w, const ViewData& view, const LoopSummaryRequest& summary,
                                  RunProgress* progress)
{
    return sampleLoopCurveOfProbe(w, findProbe(w), view, summary, progress);
}

LoopCurveRun sampleLoopCurveOfProbe(WorkAreas& w, int probe, const ViewData& view, const LoopSummaryRequest& summary,
                                    RunProgress* progress)
{
    LoopCurveRun run;
    ProbedFunction h(w, probe);
    if (!h.dependsOnSAlone()) {
        run.refusal = LoopCurveRefusal::NotPure;
        return run;
    }
    if (validPointCount(view) < 2) {
        run.refusal = LoopCurveRefusal::NoPoints;
        return run;
    }
    // The search for the loop's poles comes first: how far right of the axis
    // the contour may pass its poles there depends on what else lies near.
    std::optional<ClosedLoopStability> stability;
    if (summary.wanted) {
        ProbeFunction loop(w, probe);
        stability = closedLoopStability(loop, {}, progress);
        if (stability->found.trouble == FinderTrouble::Cancelled) {
            run.stopped = true;
            return run;
        }
    }
    // With no search, or with a clearance of zero or less, nothing beyond the sampler's own small
    // shift limits the contour.
    const double largestShift = stability && stability->axisClearance > 0 ? stability->axisClearance : INFINITY;
    run.curve = sampleNyquistCurve(w, probe, view.frequencyPoints.data(), validPointCount(view),
                                   view.settings.sweepArithmetic != 0, progress, largestShift);
    if (!run.curve) {
        run.stopped = true;
        return run;
    }
    // stability is always set here, because summary.wanted is what made the search run above.
    if (summary.wanted)
        run.summary = summarizeNyquist(*run.curve, h, summary.openLoopUnstablePoles, &*stability);
    return run;
}
