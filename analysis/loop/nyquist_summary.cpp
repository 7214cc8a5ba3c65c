#include "analysis/loop/nyquist_summary.h"

#include "analysis/output/number_format.h"

NyquistSummary summarizeNyquist(const NyquistCurve& curve, ProbedFunction& h, std::optional<int> openLoopUnstablePoles)
{
    NyquistSummary summary;
    summary.encirclements = countEncirclements(curve, h);
    summary.openLoopUnstablePoles = openLoopUnstablePoles;
    summary.shift = curve.shift;
    const Reading& n = summary.encirclements.clockwise;
    if (openLoopUnstablePoles)
        summary.unstableClosedLoopPoles = n ? Reading(*n + *openLoopUnstablePoles) : n;
    return summary;
}

std::vector<ReadingLine> nyquistSummaryLines(const NyquistSummary& summary)
{
    const Encirclements& e = summary.encirclements;
    std::vector<ReadingLine> lines = {
        {"encirclements_cw", "-1 の時計回りの周回数 N", e.clockwise},
        {"min_distance", "-1 からの最小距離 (1/Ms)", e.leastDistance},
        {"min_distance_rad_s", "最小距離の周波数", e.leastDistanceOmega, QUANTITY_FREQUENCY},
    };
    if (summary.openLoopUnstablePoles)
        lines.push_back(
            {"unstable_closed_loop_poles", "閉ループの不安定極の数 Z = N + P", summary.unstableClosedLoopPoles});
    return lines;
}

std::string shiftedContourText(double shift)
{
    return shift > 0 ? "s = " + formatDouble("%E", shift) + " + j omega" : std::string();
}

std::string shiftedContourNote(double shift)
{
    if (!(shift > 0))
        return std::string();
    return "note: the loop is not finite on the imaginary axis; the contour passes its poles there on their "
           "right, at " + shiftedContourText(shift);
}

std::vector<std::string> nyquistSummaryNotes(const NyquistSummary& summary)
{
    std::vector<std::string> notes;
    if (summary.shift > 0)
        notes.push_back(shiftedContourNote(summary.shift));
    for (const ReadingLine& line : nyquistSummaryLines(summary))
        if (const char* why = line.value.whyEmpty())
            notes.push_back(std::string("note: ") + line.name + " is empty: " + why);
    if (summary.unstableClosedLoopPoles)
        notes.push_back(*summary.unstableClosedLoopPoles == 0 ? "note: the closed loop is stable"
                                                              : "note: the closed loop is unstable");
    return notes;
}
