/*
 * Writes Nyquist and Nichols curves as CSV text: a heading line, then one "%E" row per sample.
 * curveCsv holds the shared row layout, and nyquistColumns or nicholsColumns pick a sample's two
 * values. loopFamilyCsvText joins one such block per tagged curve.
 */
#include "analysis/loop/curve_csv.h"

#include <cmath>

#include "analysis/output/number_format.h"
#include "analysis/loop/nyquist_summary.h"
#include "common/numeric/angles.h"

namespace {

constexpr const char* kLineEnd = " \r\n";

struct Columns {
    double first;
    double second;
};

// The heading's frequency column, with the contour when it leaves the axis.
std::string frequencyHeading(const NyquistCurve& curve)
{
    const std::string shifted = shiftedContourText(curve.shift);
    // Empty text from shiftedContourText leaves the plain heading; otherwise " at " and that text
    // follow it.
    return shifted.empty() ? "omega[rad/sec]" : "omega[rad/sec] at " + shifted;
}

// The three headings, each followed by " (" + tag + ")" when there is a tag.
std::string headingLine(const NyquistCurve& curve, const char* first, const char* second, const std::string& tag)
{
    // All three headings get the same suffix, so for an unshifted curve the tag "K=2" gives
    // "omega[rad/sec] (K=2), re (K=2), im (K=2)".
    const std::string suffix = tag.empty() ? std::string() : " (" + tag + ")";
    return frequencyHeading(curve) + suffix + ", " + first + suffix + ", " + second + suffix + kLineEnd;
}

template <typename ColumnsOf>
std::string curveCsv(const NyquistCurve& curve, const std::string& headings, ColumnsOf columnsOf)
{
    std::string text = headings;
    // Rows start at firstInRange, so samples before the sweep's range are left out.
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

Columns nyquistColumns(const FrequencySample& s) { return Columns{s.value.re, s.value.im}; }

Columns nicholsColumns(const FrequencySample& s)
{
    return Columns{s.phase * kDegreesPerRadian, decibels(modulus(s.value))};
}

}  // namespace

std::string nyquistCsvText(const NyquistCurve& curve, const std::string& tag)
{
    return curveCsv(curve, headingLine(curve, "re", "im", tag), nyquistColumns);
}

std::string nicholsCsvText(const NyquistCurve& curve, const std::string& tag)
{
    return curveCsv(curve, headingLine(curve, "phase[deg]", "gain[dB]", tag), nicholsColumns);
}

std::string loopFamilyCsvText(const std::vector<TaggedLoopCurve>& curves, bool nichols)
{
    std::string text;
    for (const TaggedLoopCurve& tagged : curves) {
        // The empty line goes only between blocks, so a list holding a single curve gives exactly
        // that curve's own CSV.
        if (!text.empty())
            text += kLineEnd;
        text += nichols ? nicholsCsvText(*tagged.curve, tagged.tag) : nyquistCsvText(*tagged.curve, tagged.tag);
    }
    return text;
}
