/*
 * Unwraps phase in two ways. Samples that carry slopes integrate the phase slope by the trapezoid
 * rule and snap the result to the measured argument. Plain wrapped values shift each point by
 * whole turns toward the previous point.
 */
#include "common/numeric/phase_unwrap.h"

#include <cmath>

void unwrapPhases(std::vector<FrequencySample>& samples)
{
    for (size_t i = 0; i < samples.size(); ++i) {
        FrequencySample& s = samples[i];
        if (i == 0) {
            s.phase = argumentOf(s.value);
            continue;
        }
        const FrequencySample& before = samples[i - 1];
        const double foreseen = 0.5 * (before.slope.im + s.slope.im) * (s.omega - before.omega);
        const double seen = argumentOf(s.value) - argumentOf(before.value);
        // The measured step is taken modulo a turn around the predicted one, so the phase keeps
        // the exact argument up to whole turns: foreseen 6.0 and seen -0.28 give
        // wrappedAngle(-6.28) ≈ 0.0032, a step of about 6.0032.
        s.phase = before.phase + foreseen + wrappedAngle(seen - foreseen);
    }
}

std::vector<double> unwrappedPhase(const std::vector<double>& wrapped, double fullTurn)
{
    std::vector<double> phase;
    phase.reserve(wrapped.size());
    double shift = 0;
    double previous = NAN;
    for (double value : wrapped) {
        if (std::isnan(value)) {
            phase.push_back(value);
            continue;
        }
        if (!std::isnan(previous))
            shift -= fullTurn * std::round((value + shift - previous) / fullTurn);
        previous = value + shift;
        phase.push_back(previous);
    }
    return phase;
}
