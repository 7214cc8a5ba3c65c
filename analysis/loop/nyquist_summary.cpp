/*
 * Reads the stability figures off a sampled Nyquist curve and turns them into reading lines and
 * plain-text notes. summarizeNyquist counts the encirclements, takes P from the caller or else
 * from the pole search, and forms Z = N + P. nyquistSummaryLines, nyquistSummaryNotes and
 * searchNotes read only the finished summary, so they may be called in any order. The notes
 * compare the search's own P and Z with the given P and with Z, and report only where they differ.
 */
#include "analysis/loop/nyquist_summary.h"

#include <string>

#include "analysis/output/number_format.h"
#include "analysis/output/translatable.h"

namespace {

// The reason given when the search had no bound because |L| does not fall off; it holds the
// English text and the translatable text side by side.
constexpr EmptyReason kNotFallingOff{
    "|L(s)| does not fall below 0.5 far out in the right half-plane (the loop is "
    "not strictly proper), so the search for poles has no bound",
    TRANSLATABLE("Readings",
                 "右半平面の遠方で |L(s)| が 0.5 を下回らない (厳密にプロパーでない) ため、"
                 "極の探索範囲を限れない")};

// The P the search found, or why it found none.
Reading foundOpenLoopUnstable(const ClosedLoopStability& stability)
{
    // A decided search yields its count as a number. Only the undecided case carries a reason: the
    // not-falling-off one, else the finder's reason for its trouble.
    if (stability.verdict != StabilityVerdict::CannotDecide)
        return double(stability.openLoopUnstableCount());
    if (stability.undecided == UndecidedReason::NotFallingOff)
        return kNotFallingOff.reading();
    const FinderReason why = finderReason(stability.found.trouble);
    return Reading::none(why.english, why.japanese);
}

std::string countText(int count) { return std::to_string(count); }

}  // namespace

NyquistSummary summarizeNyquist(const NyquistCurve& curve, ProbedFunction& h, std::optional<int> openLoopUnstablePoles,
                                const ClosedLoopStability* stability)
{
    NyquistSummary summary;
    summary.encirclements = countEncirclements(curve, h);
    summary.givenOpenLoopUnstablePoles = openLoopUnstablePoles;
    // The P given by the caller is kept apart from the P used, so searchNotes can compare what was
    // given with what was found.
    summary.openLoopUnstablePoles = openLoopUnstablePoles;
    summary.shift = curve.shift;
    if (stability) {
        summary.stability = *stability;
        summary.foundOpenLoopUnstablePoles = foundOpenLoopUnstable(*stability);
        // The found P fills in only when none was given and the search produced a number. A given
        // P wins even when the search disagrees, and searchNotes then reports the disagreement.
        if (!summary.openLoopUnstablePoles && summary.foundOpenLoopUnstablePoles)
            summary.openLoopUnstablePoles = static_cast<int>(*summary.foundOpenLoopUnstablePoles);
    }
    const Reading& n = summary.encirclements.clockwise;
    // With an empty N, Z is that same empty reading, so it keeps N's reason for being empty; for
    // example, N = 2 and P = 1 give Z = 3.
    if (summary.openLoopUnstablePoles)
        summary.unstableClosedLoopPoles = n ? Reading(*n + *summary.openLoopUnstablePoles) : n;
    return summary;
}

std::vector<ReadingLine> nyquistSummaryLines(const NyquistSummary& summary)
{
    const Encirclements& e = summary.encirclements;
    std::vector<ReadingLine> lines = {
        {"encirclements_cw", TRANSLATABLE("Readings", "-1 の時計回りの周回数 N"), e.clockwise},
        {"min_distance", TRANSLATABLE("Readings", "-1 からの最小距離 (1/Ms)"), e.leastDistance},
        {"min_distance_rad_s", TRANSLATABLE("Readings", "最小距離の周波数"), e.leastDistanceOmega, QUANTITY_FREQUENCY},
    };
    // P's line appears only when a search ran, and Z's only when some P is known, so the lines
    // number three, four or five.
    if (summary.stability)
        lines.push_back({"open_loop_unstable_poles", TRANSLATABLE("Readings", "開ループの不安定極の数 P (探索による)"),
                         summary.foundOpenLoopUnstablePoles});
    if (summary.openLoopUnstablePoles)
        lines.push_back({"unstable_closed_loop_poles", TRANSLATABLE("Readings", "閉ループの不安定極の数 Z = N + P"),
                         summary.unstableClosedLoopPoles});
    return lines;
}

// Exponent format, since the shift is a small share of the sweep's lowest frequency.
std::string contourShiftNumber(double shift) { return formatDouble("%E", shift); }

std::string shiftedContourText(double shift)
{
    return shift > 0 ? "s = " + contourShiftNumber(shift) + " + j omega" : std::string();
}

std::string shiftedContourNote(double shift)
{
    // Written as a negated comparison so that a NaN shift also gives no note.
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
    // Each empty reading becomes a note with its reason, named by the line's key rather than its
    // label.
    for (const ReadingLine& line : nyquistSummaryLines(summary))
        if (const char* why = line.value.whyEmpty())
            notes.push_back(std::string("note: ") + line.name + " is empty: " + why);
    for (const SearchNote& note : searchNotes(summary))
        notes.push_back("note: " + note.english);
    // The verdict from Z comes first; the search's verdict is noted only when Z is unknown and the
    // search decided.
    if (summary.unstableClosedLoopPoles)
        notes.push_back(*summary.unstableClosedLoopPoles == 0 ? "note: the closed loop is stable"
                                                              : "note: the closed loop is unstable");
    else if (summary.stability && summary.stability->verdict != StabilityVerdict::CannotDecide)
        notes.push_back(std::string("note: the closed loop is ") + verdictText(summary.stability->verdict) +
                        " (from the search for its poles)");
    return notes;
}

std::vector<SearchNote> searchNotes(const NyquistSummary& summary)
{
    std::vector<SearchNote> notes;
    // Without a decided search there is nothing to compare against, so there are no notes.
    if (!summary.stability || summary.stability->verdict == StabilityVerdict::CannotDecide)
        return notes;
    const int foundP = summary.stability->openLoopUnstableCount();
    const int foundZ = summary.stability->unstableClosedLoopCount();
    if (summary.givenOpenLoopUnstablePoles && *summary.givenOpenLoopUnstablePoles != foundP)
        notes.push_back({"the open loop's unstable poles given, P = " + countText(*summary.givenOpenLoopUnstablePoles) +
                             ", disagree with the " + countText(foundP) + " the search for poles finds right of the axis",
                         withNumbers(TRANSLATABLE("Readings",
                                                  "指定の開ループ不安定極の数 P = %1 は、探索で虚軸の右に見つけた %2 個と異なる"),
                                     {countText(*summary.givenOpenLoopUnstablePoles), countText(foundP)})});
    const Reading& z = summary.unstableClosedLoopPoles;
    // Z's note is added when Z is empty or differs from the search's closed-loop count; for
    // example, N = 0 and P = 1 give Z = 1, and a search also finding 1 adds nothing.
    if (!z || *z != foundZ)
        notes.push_back({"the search for poles finds " + countText(foundZ) +
                             " closed-loop poles on or right of the imaginary axis",
                         withNumbers(TRANSLATABLE("Readings", "探索で虚軸上または虚軸の右に見つけた閉ループの極: %1 個"),
                                     {countText(foundZ)})});
    return notes;
}
