#include "common/numeric/phase_unwrap.h"

#include <cmath>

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
