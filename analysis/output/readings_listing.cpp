/*
 * Builds a run's readings as lines, each with a name for brenno-cli, a Japanese description, the
 * value and its quantity, and turns those lines into the output pane's table, brenno-cli's "name,
 * value" text and the notes on empty values. readingLines picks the Bode or step lines by graph
 * mode, and the listing, text and note functions all start from it. The readings state (none, not
 * pure, taken) decides whether a single note replaces the per-line notes and whether the pane gets
 * any rows. After a Bode run, the crossings and the closed loop's text, notes or rows follow the
 * lines.
 */
#include "analysis/output/readings_listing.h"

#include "analysis/output/closed_loop_listing.h"
#include "analysis/output/crossings_listing.h"
#include "analysis/output/number_format.h"
#include "analysis/output/translatable.h"

namespace {

// Widths of the pane's three columns: description, value and note.
constexpr int kDescriptionWidth = 220;
constexpr int kValueWidth = 100;
constexpr int kReasonWidth = 360;

// The last three lines have no quantity, so they keep QUANTITY_AS_IS: no conversion and no unit
// suffix, which is why the delay margin's description carries [sec] itself.
std::vector<ReadingLine> bodeLines(const BodeReadings& r)
{
    return {
        {"gain_crossover_rad_s", TRANSLATABLE("Readings", "ゲイン交差周波数"), r.gainCrossover, QUANTITY_FREQUENCY},
        {"phase_margin_deg", TRANSLATABLE("Readings", "位相余裕"), r.phaseMargin, QUANTITY_PHASE},
        {"phase_crossover_rad_s", TRANSLATABLE("Readings", "位相交差周波数"), r.phaseCrossover, QUANTITY_FREQUENCY},
        {"gain_margin_db", TRANSLATABLE("Readings", "ゲイン余裕"), r.gainMargin, QUANTITY_GAIN},
        {"bandwidth_rad_s", TRANSLATABLE("Readings", "帯域幅 (-3dB)"), r.bandwidth, QUANTITY_FREQUENCY},
        {"peak_gain_db", TRANSLATABLE("Readings", "ピークゲイン"), r.peakGain, QUANTITY_GAIN},
        {"peak_rad_s", TRANSLATABLE("Readings", "ピーク周波数"), r.peakOmega, QUANTITY_FREQUENCY},
        {"delay_margin_s", TRANSLATABLE("Readings", "むだ時間余裕 [sec]"), r.delayMargin},
        {"stability_margin", TRANSLATABLE("Readings", "-1 からの最小距離 (1/Ms)"), r.stabilityMargin},
        {"stability_margin_rad_s", TRANSLATABLE("Readings", "最小距離の周波数"), r.stabilityMarginOmega,
         QUANTITY_FREQUENCY},
    };
}

std::vector<std::string> paneRow(const ReadingLine& line, const BodeDisplaySettings& bode)
{
    // An empty value is converted as 0 only to learn the unit for the description; that number is
    // never shown.
    const ShownValue shown = inGraphUnits(line.value.value_or(0), line.quantity, bode);
    std::string description = line.description;
    if (line.quantity != QUANTITY_AS_IS)
        description += std::string(" [") + shown.unit + "]";
    // A null Japanese reason becomes an empty cell rather than being handed to std::string.
    if (!line.value)
        return {description, "", line.value.whyEmptyInJapanese() ? line.value.whyEmptyInJapanese() : ""};
    // With six significant digits in graph units, a phase margin of 45 deg with radianUnits set
    // reads 0.785398.
    return {description, formatDouble("%.6G", shown.value), ""};
}

std::vector<ReadingLine> stepLines(const StepReadings& r, bool withErrorEstimate)
{
    std::vector<ReadingLine> lines = {
        {"final_value", TRANSLATABLE("Readings", "最終値 (s→0 の s·F(s))"), r.finalValue},
        {"rise_time_s", TRANSLATABLE("Readings", "立ち上がり時間 10-90% [sec]"), r.riseTime},
        {"overshoot_percent", TRANSLATABLE("Readings", "オーバーシュート [%]"), r.overshoot},
        {"peak_time_s", TRANSLATABLE("Readings", "ピーク時間 [sec]"), r.peakTime},
        {"settling_time_s", TRANSLATABLE("Readings", "整定時間 2% [sec]"), r.settlingTime},
    };
    // The error estimate line is listed only when the run took an estimate.
    if (withErrorEstimate)
        lines.push_back({"max_error_estimate", TRANSLATABLE("Readings", "FILT 誤差推定の最大値"), r.maxErrorEstimate});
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
    // Without taken readings, a single note stands for every line.
    switch (view.readings.state) {
    case READINGS_NONE: return {kReadingsNotTakenNote};
    case READINGS_NOT_PURE: return {kReadingsNotPureNote};
    case READINGS_TAKEN: break;
    }
    std::vector<std::string> notes;
    // Only values that give a reason produce a note; an empty value with no reason is left out.
    for (const ReadingLine& line : readingLines(view))
        if (const char* why = line.value.whyEmpty())
            notes.push_back(std::string("note: ") + line.name + " is empty: " + why);
    return notes;
}

std::vector<std::string> readingNotes(const ViewData& view)
{
    std::vector<std::string> notes = emptyReadingNotes(view);
    // Closed-loop notes come only after a Bode run that actually took readings.
    if (view.graphMode == GRAPH_BODE && view.readings.state == READINGS_TAKEN)
        for (const std::string& note : closedLoopNotes(view.readings.bode.closedLoop.get()))
            notes.push_back(note);
    return notes;
}

std::string readingText(const Reading& value)
{
    // A missing reading gives an empty field, so its line reads "name, " with nothing after it.
    return value ? formatDouble("%.15G", *value) : std::string();
}

std::string readingsText(const std::vector<ReadingLine>& lines)
{
    std::string text;
    for (const ReadingLine& line : lines)
        text += std::string(line.name) + ", " + readingText(line.value) + "\n";
    return text;
}

std::string runReadingsText(const ViewData& view)
{
    std::string text = readingsText(readingLines(view));
    if (view.graphMode == GRAPH_BODE)
        text += crossingsText(view.readings.bode) + closedLoopText(view.readings.bode.closedLoop.get());
    return text;
}

Listing readingsPaneListing(const std::vector<ReadingLine>& lines, const BodeDisplaySettings& bode)
{
    Listing listing;
    listing.columns = {{TRANSLATABLE("Readings", "読み取り値"), kDescriptionWidth},
                       {TRANSLATABLE("Readings", "値"), kValueWidth},
                       {TRANSLATABLE("Readings", "備考"), kReasonWidth}};
    for (const ReadingLine& line : lines)
        listing.rows.push_back(paneRow(line, bode));
    return listing;
}

Listing readingsListing(const ViewData& view)
{
    // Before any readings, the pane keeps its three headers and has no rows.
    if (view.readings.state == READINGS_NONE)
        return readingsPaneListing({}, view.bode);
    Listing listing = readingsPaneListing(readingLines(view), view.bode);
    // A not-pure run still lists its lines, followed by a note row that explains why.
    if (view.readings.state == READINGS_NOT_PURE)
        listing.rows.push_back({TRANSLATABLE("Readings", "注記"), "", kReadingsNotPureNoteInJapanese});
    if (view.graphMode == GRAPH_BODE)
        appendClosedLoopRows(listing, view.readings.bode.closedLoop.get());
    return listing;
}
