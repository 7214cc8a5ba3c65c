/*
 * Chooses tick steps and positions for linear, decibel, phase and logarithmic axes, and formats
 * their labels with a true minus sign, superscript exponents or fractions of π. Steps come from
 * span and a step limit; positions are the multiples of a step, or the decades and their 2–9
 * multiples, within the bounds. kBoundSlack lets a computed multiple that lands a rounding error
 * outside a bound still count as on it.
 */
#include "plot/tick_marks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/numeric/angles.h"

namespace {

constexpr const char* kMinus = "\u2212";

// A tick computed as n * step lands within a rounding error of a bound.
constexpr double kBoundSlack = 1e-9;

std::string withMinus(const std::string& text)
{
    // A lone "-" is left alone; only a leading hyphen before more text becomes U+2212.
    return text.size() > 1 && text[0] == '-' ? kMinus + text.substr(1) : text;
}

std::string superscriptDigits(int value)
{
    static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    // For example, −3 becomes "⁻³": each decimal digit indexes the table.
    std::string text = value < 0 ? "⁻" : "";
    for (char digit : std::to_string(std::abs(value)))
        text += kDigits[digit - '0'];
    return text;
}

int greatestCommonDivisor(int a, int b)
{
    return b == 0 ? a : greatestCommonDivisor(b, a % b);
}

}  // namespace

double roundStep(double span, int maxSteps)
{
    // For example, a span of 7 with 8 steps gives rough = 0.875 and decade = 0.1; the factors 1, 2
    // and 5 fall short, and 10 gives a step of 1. A zero, NaN or infinite span gives 1.
    const double rough = std::fabs(span) / maxSteps;
    if (!(rough > 0) || !std::isfinite(rough))
        return 1;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * decade >= rough * (1 - kBoundSlack))
            return factor * decade;
    }
    return 10 * decade;
}

double decibelStep(double span, int maxSteps)
{
    for (double step : {1.0, 2.0, 5.0}) {
        // For example, a span of 60 with 8 steps: 60, 30 and 12 steps of 1, 2 and 5 are too many,
        // and 10 gives 6 steps.
        if (std::fabs(span) / step <= maxSteps)
            return step;
    }
    // From 10 dB on, 4 between 2 and 5 keeps the steps at most twice apart.
    for (double decade = 10;; decade *= 10) {
        for (double factor : {1.0, 2.0, 4.0, 5.0}) {
            // An infinite span returns 10 rather than looping forever.
            if (std::fabs(span) / (factor * decade) <= maxSteps || !std::isfinite(span))
                return factor * decade;
        }
    }
}

double phaseStep(double span, bool radians, int maxSteps)
{
    const double eighth = radians ? kPi / 4 : 45.0;
    // A span under 90° (π/2) uses round steps. Otherwise the step doubles from 45°; for example,
    // 540° in 8 steps goes from 45° (12 steps) to 90° (6 steps).
    if (std::fabs(span) < 2 * eighth)
        return roundStep(span, maxSteps);
    double step = eighth;
    while (std::fabs(span) / step > maxSteps)
        step *= 2;
    return step;
}

bool quarterPiStep(double step)
{
    const double quarters = step / (kPi / 4);
    // True for a whole number of π/4, from one upward, within 1e-6.
    return quarters >= 1 - kBoundSlack && std::fabs(quarters - std::round(quarters)) < 1e-6;
}

std::vector<double> multiplesWithin(double low, double high, double step)
{
    std::vector<double> ticks;
    const double slack = step * kBoundSlack;
    // n starts at the smallest multiple not below low. A product of 0 is stored as +0.0, so no
    // label reads "−0".
    for (double n = std::ceil((low - slack) / step); n * step <= high + slack; ++n)
        ticks.push_back(n * step == 0 ? 0.0 : n * step);
    return ticks;
}

void widenToMultiples(double& low, double& high, double step)
{
    const double slack = step * kBoundSlack;
    low = std::floor((low + slack) / step) * step;
    high = std::ceil((high - slack) / step) * step;
    // Equal bounds are widened by one step; for example, 3 and 3 with step 1 become 3 and 4.
    if (high <= low)
        high = low + step;
}

std::vector<double> decadesWithin(double low, double high)
{
    std::vector<double> ticks;
    // For example, 0.5 to 200 gives 1, 10 and 100.
    for (int power = static_cast<int>(std::ceil(std::log10(low) - kBoundSlack));
         power <= std::floor(std::log10(high) + kBoundSlack); ++power)
        ticks.push_back(std::pow(10.0, power));
    return ticks;
}

std::vector<double> decadeMinorsWithin(double low, double high)
{
    std::vector<double> ticks;
    // For example, 0.5 to 3 gives 0.5 to 0.9 from the decade below 1, then 2 and 3.
    for (int power = static_cast<int>(std::floor(std::log10(low))); power <= std::floor(std::log10(high)); ++power) {
        for (int multiple = 2; multiple <= 9; ++multiple) {
            const double tick = multiple * std::pow(10.0, power);
            if (tick >= low * (1 - kBoundSlack) && tick <= high * (1 + kBoundSlack))
                ticks.push_back(tick);
        }
    }
    return ticks;
}

std::string decadeLabel(double power)
{
    // The argument is the tick's value: its rounded log10 becomes the exponent, so 1000 gives
    // "10³".
    return "10" + superscriptDigits(static_cast<int>(std::lround(std::log10(power))));
}

std::string stepLabel(double value, double step)
{
    const int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(step) - kBoundSlack)));
    char text[64];
    // Decimals follow the step, so a step of 2 gives none and a step of 0.5 gives one. A value
    // within a tiny fraction of the step is printed as 0.
    std::snprintf(text, sizeof text, "%.*f", decimals, std::fabs(value) < step * kBoundSlack ? 0.0 : value);
    return withMinus(text);
}

// Quarter turns of pi in lowest terms: "π/4", "−3π/4", "2π".
std::string piFractionLabel(double radians)
{
    // For example, 3π/4 is 3 quarters, in lowest terms "3π/4"; 2π is 8 quarters, reduced by 4 to
    // "2π"; −π/2 is −2 quarters, giving "−π/2".
    const int quarters = static_cast<int>(std::lround(radians / (kPi / 4)));
    if (quarters == 0)
        return "0";
    const int divisor = greatestCommonDivisor(std::abs(quarters), 4);
    const int numerator = std::abs(quarters) / divisor;
    const int denominator = 4 / divisor;
    std::string text = quarters < 0 ? kMinus : "";
    text += numerator == 1 ? "π" : std::to_string(numerator) + "π";
    return denominator == 1 ? text : text + "/" + std::to_string(denominator);
}
