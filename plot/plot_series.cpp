/*
 * Builds the series a finished run draws: gain and phase at each valid point that has a usable
 * frequency, the time curve, and the finite range of a series. The phase is the sweep's followed
 * phase when it has one entry per valid point. Otherwise it is each point's phase unwrapped along
 * the sweep. The whole curve is then shifted to start in the pane's range.
 */
#include "plot/plot_series.h"

#include <cmath>

#include "analysis/bode/point_quantities.h"
#include "common/numeric/angles.h"
#include "common/numeric/phase_unwrap.h"

namespace {

// The unwrapped curve starts in the turn the Bode pane's phase range names:
// -360..0 degrees or -180..+180.
void startInPhaseRange(std::vector<double>& phase, double fullTurn, bool negativeTurn)
{
    // Only the first finite value decides the shift. With the -360..0 range and a first phase of
    // 90, every value moves down by 360, so the curve starts at -270.
    for (double value : phase) {
        if (std::isnan(value))
            continue;
        const double shift = negativeTurn && value > 0 ? -fullTurn : 0;
        for (double& shifted : phase)
            shifted += shift;
        return;
    }
}

// The phase followed between the points where the run could sample H,
// else the points' own phases unwrapped along the sweep.
bool followedPhaseShown(const ViewData& view)
{
    // A followed phase with any other count does not line up with the points and is not used.
    return static_cast<int>(view.sweepPhase.radians.size()) == validPointCount(view);
}

double followedPhase(const ViewData& view, int i)
{
    const double radians = view.sweepPhase.radians[size_t(i)];
    return phaseInRadians(view.bode) ? radians : radians * 180 / kPi;
}

}  // namespace

BodeCurves bodeCurves(const ViewData& view)
{
    const BodeDisplaySettings& bode = view.bode;
    const bool logFrequency = !bode.linearFreqAxis;
    const bool followed = followedPhaseShown(view);
    BodeCurves curves;
    std::vector<double> wrapped;
    for (int i = 0; i < validPointCount(view); ++i) {
        const FrequencyPoint& point = view.frequencyPoints[i];
        const double frequency = shownFrequency(point, bode.radianUnits);
        // A skipped point leaves no entry, but i still indexes the followed phase by the point's
        // own position, which keeps the two aligned.
        if (!std::isfinite(frequency) || (logFrequency && frequency <= 0))
            continue;
        const double gain = bode.linearGain ? linearGain(point) : dbGain(point);
        curves.gain.x.push_back(frequency);
        // A gain that is not finite, or is at or below -1e98, is stored as NaN, which breaks the
        // line.
        curves.gain.y.push_back(std::isfinite(gain) && gain > -1e98 ? gain : NAN);
        curves.phase.x.push_back(frequency);
        const double phase = followed ? followedPhase(view, i) : shownPhase(point, phaseInRadians(bode));
        wrapped.push_back(std::isfinite(phase) ? phase : NAN);
    }
    const double fullTurn = phaseInRadians(bode) ? 2 * kPi : 360.0;
    // A followed phase is already continuous and is used as it is.
    curves.phase.y = followed ? wrapped : unwrappedPhase(wrapped, fullTurn);
    curves.coarsePhase = followed && view.sweepPhase.coarseSteps > 0;
    startInPhaseRange(curves.phase.y, fullTurn, bode.phaseRange == 0);
    return curves;
}

Curve timeCurve(const ViewData& view)
{
    Curve curve;
    for (int i = 0; i < validPointCount(view); ++i) {
        curve.x.push_back(view.timePoints[i].t);
        curve.y.push_back(std::isfinite(view.timePoints[i].level) ? view.timePoints[i].level : NAN);
    }
    return curve;
}

bool finiteExtent(const std::vector<double>& values, double& low, double& high)
{
    bool found = false;
    for (double value : values) {
        if (!std::isfinite(value))
            continue;
        // The first finite value seeds both low and high, so their incoming values never matter.
        // If no finite value is found, they stay untouched.
        low = found ? std::min(low, value) : value;
        high = found ? std::max(high, value) : value;
        found = true;
    }
    return found;
}
