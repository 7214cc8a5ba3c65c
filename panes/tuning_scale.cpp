/*
 * Maps a constant's value to and from slider positions 0 to kTuningSteps. The mapping is linear,
 * or logarithmic for a range that asks for it and has positive ends. Both directions use the same
 * logarithmic() check, so a range with a non-positive end stays linear even with its flag set.
 */
#include "panes/tuning_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kDecadesEachSide = 1.0;
constexpr double kSpanOfZero = 1.0;
constexpr double kSpanPerNegativeUnit = 10.0;
constexpr const char* kSliderNumberFormat = "%.4g";

bool logarithmic(const TuningRange& range) { return range.logarithmic && allowsLogarithmicScale(range); }

// The value is printed with %.4g and read back. Example: 1.23456 becomes 1.235.
double rounded(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, kSliderNumberFormat, value);
    return std::strtod(text, nullptr);
}

}  // namespace

TuningRange defaultTuningRange(double value)
{
    if (value > 0) {
        const double factor = std::pow(10.0, kDecadesEachSide);
        // Example: 5 gives a range from 0.5 to 50.
        return {value / factor, value * factor, true};
    }
    // Example: -3 gives a span of 30, so -30 to 30; 0 gives -1 to 1.
    const double span = value == 0 ? kSpanOfZero : -value * kSpanPerNegativeUnit;
    return {-span, span, false};
}

bool allowsLogarithmicScale(const TuningRange& range) { return range.from > 0 && range.to > 0; }

double tuningValueAt(const TuningRange& range, int position)
{
    if (position <= 0)
        return range.from;
    if (position >= kTuningSteps)
        return range.to;
    const double share = static_cast<double>(position) / kTuningSteps;
    if (logarithmic(range))
        return rounded(std::exp(std::log(range.from) + (std::log(range.to) - std::log(range.from)) * share));
    return rounded(range.from + (range.to - range.from) * share);
}

int tuningPositionOf(const TuningRange& range, double value)
{
    double share = 0;
    if (logarithmic(range))
        share = value > 0 ? (std::log(value) - std::log(range.from)) / (std::log(range.to) - std::log(range.from)) : 0;
    else if (range.to != range.from)
        share = (value - range.from) / (range.to - range.from);
    // On a log scale a value at or below zero gives share 0, and so does a linear range with equal
    // ends. A share that is not finite, as from a NaN value, gives position 0.
    if (!std::isfinite(share))
        return 0;
    // Example: a linear range from 0 to 10 with value 2.5 gives share 0.25 and position 250.
    return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * kTuningSteps));
}
