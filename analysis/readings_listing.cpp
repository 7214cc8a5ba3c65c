/*
 * Lists a run's readings with their units fixed in the Japanese descriptions. The pane shows each
 * reading's name, its 15-digit value and its description; brenno-cli gets "name, value" lines and
 * a note for each empty value. readingLines chooses the Bode or step lines by graph mode, and
 * every listing, text and note function here is built from those lines. The readings state decides
 * whether one note stands for all of them and whether the pane gets rows.
 */
#include "analysis/readings_listing.h"

#include "analysis/number_format.h"

namespace {

constexpr int kNameWidth = 160;
constexpr int kValueWidth = 140;
constexpr int kDescriptionWidth = 220;

// The units in these descriptions stay rad/sec, deg and dB whatever the display settings are.
std::vector<ReadingLine> bodeLines(const BodeReadings& r)
{
    return {
        {"gain_crossover_rad_s", "ゲイン交差周波数 [rad/sec]", r.gainCrossover},
        {"phase_margin_deg", "位相余裕 [deg]", r.phaseMargin},
        {"phase_crossover_rad_s", "位相交差周波数 [rad/sec]", r.phaseCrossover},
        {"gain_margin_db", "ゲイン余裕 [dB]", r.gainMargin},
        {"bandwidth_rad_s", "帯域幅 (-3dB) [rad/sec]", r.bandwidth},
        {"peak_gain_db", "ピークゲイン [dB]", r.peakGain},
        {"peak_rad_s", "ピーク周波数 [rad/sec]", r.peakOmega},
    };
}

std::vector<ReadingLine> stepLines(const StepReadings& r, bool withErrorEstimate)
{
    std::vector<ReadingLine> lines = {
        {"final_value", "最終値 (s→0 の s·F(s))", r.finalValue},
        {"rise_time_s", "立ち上がり時間 10-90% [sec]", r.riseTime},
        {"overshoot_percent", "オーバーシュート [%]", r.overshoot},
        {"peak_time_s", "ピーク時間 [sec]", r.peakTime},
        {"settling_time_s", "整定時間 2% [sec]", r.settlingTime},
    };
    if (withErrorEstimate)
        lines.push_back({"max_error_estimate", "FILT 誤差推定の最大値", r.maxErrorEstimate});
    return lines;
}

}  // namespace

std::vector<ReadingLine> readingLines(const ViewData& view)
{
    if (view.graphMode == GRAPH_BODE)
        return bodeLines(view.readings.bode);
    // Any mode other than Bode, including an unknown one, gets the step lines.
    return stepLines(view.readings.step, view.errorEstimateTaken != 0);
}

std::vector<std::string> emptyReadingNotes(const ViewData& view)
{
    switch (view.readings.state) {
    case READINGS_NONE: return {kReadingsNotTakenNote};
    case READINGS_NOT_PURE: return {kReadingsNotPureNote};
    case READINGS_TAKEN: break;
    }
    std::vector<std::string> notes;
    // Only values that give a reason produce a note.
    for (const ReadingLine& line : readingLines(view))
        if (const char* why = line.value.whyEmpty())
            notes.push_back(std::string("note: ") + line.name + " is empty: " + why);
    return notes;
}

std::string readingText(const Reading& value)
{
    return value ? formatDouble("%.15G", *value) : std::string();
}

std::string readingsText(const std::vector<ReadingLine>& lines)
{
    std::string text;
    for (const ReadingLine& line : lines)
        text += std::string(line.name) + ", " + readingText(line.value) + "\n";
    return text;
}

Listing readingsListing(const ViewData& view)
{
    Listing listing;
    listing.columns = {{"reading", kNameWidth}, {"value", kValueWidth}, {"内容", kDescriptionWidth}};
    // Before any readings, only the headers are shown.
    if (view.readings.state == READINGS_NONE)
        return listing;
    for (const ReadingLine& line : readingLines(view))
        listing.rows.push_back({line.name, readingText(line.value), line.description});
    if (view.readings.state == READINGS_NOT_PURE)
        listing.rows.push_back({"note", "", kReadingsNotPureNote});
    return listing;
}
