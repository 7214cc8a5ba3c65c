#include "analysis/loop/loop_family.h"

#include <memory>

#include "analysis/bode/bode_run.h"
#include "analysis/family/family_run.h"
#include "analysis/run/quiet_hooks.h"
#include "analysis/run/settings_readers.h"
#include "lang/value_cells.h"

namespace {

// The curve's program compiled into the work areas, as its own run compiled it.
RunPlan compileCurve(WorkAreas& w, const ViewData& view, QuietHooks& hooks, int useProgram, const CurveChoice& choice,
                     ViewData& shown)
{
    shown.settings = view.settings;
    shown.workAreasReady = view.workAreasReady;
    return prepareBodeRun(w, shown, hooks, useProgram, choice);
}

bool ends(const LoopCurveRun& run)
{
    return run.stopped || (run.refusal != LoopCurveRefusal::None && run.refusal != LoopCurveRefusal::NotClean);
}

}  // namespace

std::vector<LoopFamilyCurve> sampleLoopFamily(WorkAreas& w, const ViewData& view, const std::string& programText,
                                              int useProgram, const std::vector<CurveChoice>& curves,
                                              const LoopSummaryRequest& summary, RunProgress* progress)
{
    const ValueCells cells = saveValueCells(w);
    QuietHooks hooks(programText);
    auto shown = std::make_unique<ViewData>();
    std::vector<LoopFamilyCurve> loops(curves.size());
    // The first curve last, so that its program stays in the work areas.
    for (size_t k = 1; k <= curves.size(); ++k) {
        const size_t i = k % curves.size();
        restoreValueCells(w, cells);
        const RunPlan plan = compileCurve(w, view, hooks, useProgram, curves[i], *shown);
        LoopFamilyCurve& loop = loops[i];
        loop.legend = view.curves[i].legend;
        loop.heading = view.curves[i].heading;
        // The family's run compiled the same program a moment ago; should it
        // not compile now, the curve has nothing to start from.
        loop.run.refusal = view.curves[i].clean ? LoopCurveRefusal::NoPoints : LoopCurveRefusal::NotClean;
        if (plan.ending == PlanEnding::Engine && view.curves[i].clean) {
            showCurve(view, view.curves[i], *shown);
            loop.run = sampleLoopCurveOfProbe(w, plan.probe, *shown, summary, progress);
        }
        if (ends(loop.run)) {
            LoopFamilyCurve last = std::move(loop);
            restoreValueCells(w, cells);
            compileCurve(w, view, hooks, useProgram, curves.front(), *shown);
            loops = {std::move(last)};
            break;
        }
    }
    restoreValueCells(w, cells);
    return loops;
}

std::vector<LoopFamilyCurve> sampleLoopsOfRun(WorkAreas& w, const ViewData& view, const std::string& programText,
                                              int useProgram, const std::vector<CurveChoice>& curves,
                                              const LoopSummaryRequest& summary, RunProgress* progress)
{
    if (view.curves.empty()) {
        // A single curve may probe a function other than the program's probe.
        const std::string& function = curves.front().function;
        const int probe = function.empty() ? findProbe(w) : findFunction(w, function.c_str());
        return {LoopFamilyCurve{"", "", sampleLoopCurveOfProbe(w, probe, view, summary, progress)}};
    }
    return sampleLoopFamily(w, view, programText, useProgram, curves, summary, progress);
}
