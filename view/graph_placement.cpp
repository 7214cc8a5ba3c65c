#include "view/graph_placement.h"

namespace {

enum class ShownKind { Nothing, Bode, Time, Nyquist, Nichols };

ShownKind shownKind(const ViewData& view, std::optional<LoopGraphKind> loop)
{
    if (loop)
        return *loop == LoopGraphKind::Nichols ? ShownKind::Nichols : ShownKind::Nyquist;
    if (validPointCount(view) == 0)
        return ShownKind::Nothing;
    return view.graphMode == GRAPH_FILT ? ShownKind::Time : ShownKind::Bode;
}

// A loop's graph is sampled with the Bode pane's setup: its settings count for it too.
std::vector<double> bodeFacts(const BodeDisplaySettings& bode)
{
    return {double(bode.showGain), double(bode.showPhase), double(bode.radianUnits), double(bode.linearFreqAxis),
            double(bode.linearGain), double(bode.phaseRange), bode.freqAxisMin, bode.freqAxisMax, bode.dbRef,
            bode.dbDiv, bode.linGainMin, bode.linGainMax};
}

// The error band widens the level axis.
std::vector<double> timeFacts(const ViewData& view)
{
    const FiltDisplaySettings& filt = view.filt;
    return {filt.timeAxisMin, filt.timeAxisMax, filt.levelMin, filt.levelMax, double(levelErrorsShown(view))};
}

}  // namespace

GraphPlacement graphPlacementOf(const ViewData& view, std::optional<LoopGraphKind> loop)
{
    const ShownKind kind = shownKind(view, loop);
    GraphPlacement placement;
    // The axes cover the kept previous curves as well as the run's.
    placement.facts = {double(kind), double(validPointCount(view)), double(view.previousCurves.size()),
                       double(view.previousGraphMode)};
    const std::vector<double> settings = kind == ShownKind::Time ? timeFacts(view) : bodeFacts(view.bode);
    placement.facts.insert(placement.facts.end(), settings.begin(), settings.end());
    return placement;
}
