/*
 * Converts a reading stored in rad/sec, dB or degrees into the units the Bode graph currently
 * shows, together with the unit's name. For example, 6.283185 rad/sec in Hz mode gives 1 Hz, and
 * 20 dB in linear mode gives 10. A quantity without units passes through unchanged with an empty
 * unit name.
 */
#include "analysis/reading_units.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

}  // namespace

ShownValue inGraphUnits(double value, ReadingQuantity quantity, const BodeDisplaySettings& bode)
{
    switch (quantity) {
    case QUANTITY_FREQUENCY:
        return bode.radianUnits ? ShownValue{value, "rad/sec"} : ShownValue{value / (2 * kPi), "Hz"};
    case QUANTITY_GAIN:
        return bode.linearGain ? ShownValue{std::pow(10.0, value / 20), "linear"} : ShownValue{value, "dB"};
    case QUANTITY_PHASE:
        return bode.radianUnits ? ShownValue{value * kPi / 180, "rad"} : ShownValue{value, "deg"};
    case QUANTITY_AS_IS: break;
    }
    return ShownValue{value, ""};
}
