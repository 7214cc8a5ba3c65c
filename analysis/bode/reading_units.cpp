/*
 * Turns a Bode reading held in rad/s, dB or degrees into the units the display settings choose,
 * then into text. inGraphUnits picks the shown value and its unit label, readingText prints it
 * with three significant digits, and readingAtFrequencyText frames a named reading with its
 * frequency, converted the same way.
 */
#include "analysis/bode/reading_units.h"

#include <cmath>
#include <cstring>

#include "analysis/output/number_format.h"
#include "common/numeric/angles.h"

ShownValue inGraphUnits(double value, ReadingQuantity quantity, const BodeDisplaySettings& bode)
{
    switch (quantity) {
    case QUANTITY_FREQUENCY:
        return bode.radianUnits ? ShownValue{value, "rad/sec"} : ShownValue{value / (2 * kPi), "Hz"};
    case QUANTITY_GAIN:
        // From dB to a ratio: 20 dB becomes 10, and -6 dB about 0.501.
        return bode.linearGain ? ShownValue{std::pow(10.0, value / 20), "linear"} : ShownValue{value, "dB"};
    case QUANTITY_PHASE:
        return phaseInRadians(bode) ? ShownValue{value * kPi / 180, "rad"} : ShownValue{value, "deg"};
    case QUANTITY_AS_IS: break;
    }
    return ShownValue{value, ""};
}

std::string readingText(double value, ReadingQuantity quantity, const BodeDisplaySettings& bode)
{
    const ShownValue shown = inGraphUnits(value, quantity, bode);
    std::string text = formatDouble("%.3G", shown.value);
    // A ratio is printed bare, so the "linear" label never reaches the text.
    if (std::strcmp(shown.unit, "linear") != 0)
        text += std::string(" ") + shown.unit;
    return text;
}

std::string readingAtFrequencyText(const char* name, double value, ReadingQuantity quantity, double omega,
                                   const BodeDisplaySettings& bode)
{
    return std::string(name) + " " + readingText(value, quantity, bode) + " (" +
           readingText(omega, QUANTITY_FREQUENCY, bode) + ")";
}
