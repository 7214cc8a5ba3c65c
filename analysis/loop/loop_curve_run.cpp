#include "analysis/loop/loop_curve_run.h"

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
    run.curve = sampleNyquistCurve(w, probe, view.frequencyPoints.data(), validPointCount(view),
                                   view.settings.sweepArithmetic != 0, progress);
    if (!run.curve) {
        run.stopped = true;
        return run;
    }
    if (summary.wanted)
        run.summary = summarizeNyquist(*run.curve, h, summary.openLoopUnstablePoles);
    return run;
}
