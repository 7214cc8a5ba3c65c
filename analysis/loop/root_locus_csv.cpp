/*
 * Writes the root locus as CSV text, one line per point, grouped by branch index, and turns its
 * axis crossings into notes. Both print numbers in the %G form with fifteen significant digits.
 */
#include "analysis/loop/root_locus_csv.h"

#include "analysis/output/number_format.h"

namespace {

constexpr const char* kNumberFormat = "%.15G";

}  // namespace

std::string rootLocusCsv(const RootLocus& locus, const std::string& constant)
{
    std::string text = constant + ", re, im, branch\n";
    for (size_t k = 0; k < locus.branches.size(); ++k) {
        for (const LocusPoint& p : locus.branches[k].points) {
            appendDouble(text, kNumberFormat, p.value);
            text += ", ";
            appendDouble(text, kNumberFormat, p.s.real());
            text += ", ";
            appendDouble(text, kNumberFormat, p.s.imag());
            text += ", " + std::to_string(k) + "\n";
        }
    }
    return text;
}

std::vector<std::string> crossingNotes(const RootLocus& locus, const std::string& constant)
{
    std::vector<std::string> notes;
    for (const AxisCrossing& c : locus.crossings) {
        // Only crossings with omega at or above zero are written, so crossings on the lower
        // half-plane give no note and one at the origin still does.
        if (c.omega < 0)
            continue;
        notes.push_back("imaginary-axis crossing: " + constant + " = " + formatDouble(kNumberFormat, c.value) +
                        ", omega = " + formatDouble(kNumberFormat, c.omega) + " (branch " + std::to_string(c.branch) +
                        (c.entering ? ", entering" : ", leaving") + (c.refined ? ")" : ", not refined)"));
    }
    return notes;
}
