/*
 * Turns a closed-loop stability search into text: lines and notes for brenno-cli, and Japanese
 * rows for the output pane. A null ClosedLoopStability means no search was made, and it reads as
 * unknown in the text. CannotDecide also reads as unknown, and its reason comes from the
 * UndecidedReason or from the finder's trouble. Pole lines share the re, im, multiplicity form
 * with zerosOrPolesCsv.
 */
#include "analysis/output/closed_loop_listing.h"

#include <cmath>

#include "analysis/output/number_format.h"
#include "analysis/output/translatable.h"

namespace {

constexpr const char* kNotFallingOffInJapanese = TRANSLATABLE(
    "Readings",
    "右半平面の遠方で |L(s)| が 0.5 より小さくならず (厳密にプロパーでないループ)、閉ループ極の探索範囲を限れない");

const char* stableWord(const ClosedLoopStability* closedLoop)
{
    // Null and CannotDecide both print unknown, so this word alone cannot tell a skipped search
    // from an undecided one.
    if (!closedLoop || closedLoop->verdict == StabilityVerdict::CannotDecide)
        return "unknown";
    return closedLoop->verdict == StabilityVerdict::Stable ? "yes" : "no";
}

std::string countText(const ClosedLoopStability* closedLoop, int count)
{
    // The cell is empty rather than a number, so an undecided or missing search never prints a 0
    // that looks like a decided count.
    const bool decided = closedLoop && closedLoop->verdict != StabilityVerdict::CannotDecide;
    return decided ? std::to_string(count) : std::string();
}

// "re, im, multiplicity", LF ended.
void appendZeroOrPole(std::string& text, const ZeroOrPole& z)
{
    // Fifteen significant digits are used here, against the six that complexText shows.
    appendDouble(text, "%.15G", z.s.real());
    text += ", ";
    appendDouble(text, "%.15G", z.s.imag());
    text += ", " + std::to_string(z.multiplicity) + "\n";
}

void appendPoleLines(std::string& text, const char* name, const std::vector<ZeroOrPole>& poles)
{
    for (const ZeroOrPole& pole : poles) {
        text += name;
        text += ", ";
        appendZeroOrPole(text, pole);
    }
}

const char* undecidedInJapanese(const ClosedLoopStability& closedLoop)
{
    // A loop whose gain does not fall off has its own message; every other undecided case takes
    // the Japanese text of the finder's trouble.
    if (closedLoop.undecided == UndecidedReason::NotFallingOff)
        return kNotFallingOffInJapanese;
    return finderReason(closedLoop.found.trouble).japanese;
}

std::string verdictReasonInJapanese(const ClosedLoopStability& closedLoop)
{
    switch (closedLoop.verdict) {
    case StabilityVerdict::Stable: return std::string();
    case StabilityVerdict::Unstable:
        return withNumbers(
            TRANSLATABLE("Readings", "右半平面の閉ループ極 %1 個。余裕は安定なループでのみ不安定までの距離を表す"),
            {std::to_string(closedLoop.unstableClosedLoopCount())});
    // CannotDecide, and any value outside the enum, fall through to the undecided reason after the
    // switch.
    case StabilityVerdict::CannotDecide: break;
    }
    return undecidedInJapanese(closedLoop);
}

const char* verdictInJapanese(StabilityVerdict verdict)
{
    switch (verdict) {
        case StabilityVerdict::Stable: return TRANSLATABLE("Readings", "安定");
        case StabilityVerdict::Unstable: return TRANSLATABLE("Readings", "不安定");
        case StabilityVerdict::CannotDecide: break;
    }
    return TRANSLATABLE("Readings", "判定できない");
}

// -1.5+2.25j, 6 significant digits.
std::string complexText(SValue s)
{
    // signbit is used rather than a comparison, so a negative-zero imaginary part shows as -0. The
    // magnitude is printed after the sign: -1.5 and -2.25 give -1.5-2.25j.
    return formatDouble("%.6G", s.real()) + (std::signbit(s.imag()) ? "-" : "+") +
           formatDouble("%.6G", std::abs(s.imag())) + "j";
}

}  // namespace

std::string undecidedLoopMessage(const ClosedLoopStability& closedLoop)
{
    return "cannot decide whether the closed loop is stable: " + undecidedText(closedLoop);
}

std::string unresolvedRegionMessage(const ZerosAndPoles& found)
{
    return "cannot resolve the region: " + finderTroubleText(found);
}

std::string closedLoopText(const ClosedLoopStability* closedLoop)
{
    std::string text = std::string("closed_loop_stable, ") + stableWord(closedLoop) + "\n";
    // With no search the counts are 0, but countText blanks them anyway.
    const int unstable = closedLoop ? closedLoop->unstableClosedLoopCount() : 0;
    const int openLoop = closedLoop ? closedLoop->openLoopUnstableCount() : 0;
    text += "unstable_closed_loop_poles, " + countText(closedLoop, unstable) + "\n";
    text += "open_loop_unstable_poles, " + countText(closedLoop, openLoop) + "\n";
    if (closedLoop) {
        appendPoleLines(text, "closed_loop_pole", closedLoop->unstableClosedLoopPoles);
        appendPoleLines(text, "open_loop_pole", closedLoop->openLoopUnstablePoles);
    }
    return text;
}

std::vector<std::string> closedLoopNotes(const ClosedLoopStability* closedLoop)
{
    if (!closedLoop || closedLoop->verdict == StabilityVerdict::Stable)
        return {};
    if (closedLoop->verdict == StabilityVerdict::CannotDecide)
        return {"note: closed_loop_stable is unknown: " + undecidedText(*closedLoop)};
    const int count = closedLoop->unstableClosedLoopCount();
    // The word is pole only for a count of exactly 1; any other count gives poles.
    return {"note: the closed loop is unstable (" + std::to_string(count) + (count == 1 ? " pole" : " poles") +
            " in the right half-plane), and margins measure the distance to instability only for a stable loop"};
}

void appendClosedLoopRows(Listing& listing, const ClosedLoopStability* closedLoop)
{
    // No search adds no rows here, whereas closedLoopText still prints unknown.
    if (!closedLoop)
        return;
    listing.rows.push_back({TRANSLATABLE("Readings", "閉ループの安定性"), verdictInJapanese(closedLoop->verdict),
                            verdictReasonInJapanese(*closedLoop)});
    // Each pole gets one row with its multiplicity in the third cell, so a double pole appears
    // once.
    for (const ZeroOrPole& pole : closedLoop->unstableClosedLoopPoles)
        listing.rows.push_back({TRANSLATABLE("Readings", "不安定な閉ループ極"), complexText(pole.s),
                                withNumbers(TRANSLATABLE("Readings", "重複度 %1"), {std::to_string(pole.multiplicity)})});
}

std::string zerosOrPolesCsv(const std::vector<ZeroOrPole>& found)
{
    // The heading line is written even when nothing was found.
    std::string text = "re, im, multiplicity\n";
    for (const ZeroOrPole& z : found)
        appendZeroOrPole(text, z);
    return text;
}
