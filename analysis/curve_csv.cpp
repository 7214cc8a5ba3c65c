/*
 * Writes a Nyquist or Nichols curve as CSV text. curveCsv builds the heading and one row per
 * sample, frequency first, and the caller's lambda picks the two columns that follow: real and
 * imaginary parts, or phase in degrees and gain in dB.
 */
#include "analysis/curve_csv.h"

#include <cmath>

#include "analysis/number_format.h"
#include "analysis/nyquist_summary.h"

namespace {

constexpr const char* kLineEnd = " \r\n";
constexpr double kDegreesPerRadian = 180 / 3.141592653589793;

struct Columns {
    double first;
    double second;
};

// The heading's frequency column, with the contour when it leaves the axis.
std::string frequencyHeading(const NyquistCurve& curve)
{
    const std::string shifted = shiftedContourText(curve.shift);
    // Empty contour text means the contour stays on the axis, so the heading names the frequency
    // alone.
    return shifted.empty() ? "omega[rad/sec]" : "omega[rad/sec] at " + shifted;
}

template <typename ColumnsOf>
std::string curveCsv(const NyquistCurve& curve, const char* columnHeadings, ColumnsOf columnsOf)
{
    std::string text = frequencyHeading(curve) + columnHeadings + kLineEnd;
    // Samples before firstInRange are skipped; with none from there on, only the heading is
    // written.
    for (size_t i = curve.firstInRange; i < curve.samples.size(); ++i) {
        const FrequencySample& s = curve.samples[i];
        const Columns columns = columnsOf(s);
        appendDouble(text, "%E", s.omega);
        text += ", ";
        appendDouble(text, "%E", columns.first);
        text += ", ";
        appendDouble(text, "%E", columns.second);
        text += kLineEnd;
    }
    return text;
}

}  // namespace

std::string nyquistCsvText(const NyquistCurve& curve)
{
    return curveCsv(curve, ", re, im", [](const FrequencySample& s) { return Columns{s.value.re, s.value.im}; });
}

std::string nicholsCsvText(const NyquistCurve& curve)
{
    return curveCsv(curve, ", phase[deg], gain[dB]", [](const FrequencySample& s) {
        // The phase is held in radians; a zero modulus gives log10(0), negative infinity, as the
        // gain.
        return Columns{s.phase * kDegreesPerRadian, 20 * std::log10(modulus(s.value))};
    });
}
