// The readings of the last clean run as the output pane lists them and as
// brenno-cli prints them: one line a reading, its name, its value and what it is.
#pragma once
#include <string>
#include <vector>

#include "analysis/output/listing.h"
#include "analysis/bode/reading_units.h"
#include "analysis/model/view_data.h"
#include "analysis/output/translatable.h"

struct ReadingLine {
    const char* name;         // as brenno-cli prints it
    const char* description;  // as the output pane shows it, before the unit of its quantity
    Reading value;
    ReadingQuantity quantity = QUANTITY_AS_IS;
};

// Why a run has no readings, for the output pane and brenno-cli's standard error.
constexpr const char* kReadingsNotPureNote =
    "note: readings are taken only for a program whose value depends on s alone; "
    "this one reads a value left by an earlier evaluation";
constexpr const char* kReadingsNotTakenNote = "note: readings are taken only after a clean run";
constexpr const char* kReadingsNotPureNoteInJapanese = TRANSLATABLE(
    "Readings",
    "読み取り値は s だけで値が決まるプログラムにだけ取ります。このプログラムは以前の評価で残った値を読みます");

// The lines of the view's graph mode, without values where the run took none.
std::vector<ReadingLine> readingLines(const ViewData& view);

// Why the empty values are empty, as notes for brenno-cli's standard error:
// the reason for all of them when no readings were taken, else one note for
// each empty reading.
std::vector<std::string> emptyReadingNotes(const ViewData& view);

// The notes for brenno-cli's standard error: the empty readings', and after a
// Bode run the closed loop's when it is unstable or could not be decided.
std::vector<std::string> readingNotes(const ViewData& view);

// The value with 15 significant digits, or nothing for a reading that does not exist.
std::string readingText(const Reading& value);

// "name, value" lines, LF ended.
std::string readingsText(const std::vector<ReadingLine>& lines);

// brenno-cli's readings of the view: its lines, and after a Bode run every
// crossing of the swept range and the closed loop's verdict.
std::string runReadingsText(const ViewData& view);

// The output pane's table of lines: in Japanese, with values of 6 significant
// digits in the graph's current units and the reason beside every empty one.
Listing readingsPaneListing(const std::vector<ReadingLine>& lines, const BodeDisplaySettings& bode);

// In Japanese, with values of 6 significant digits in the graph's current
// units and the reason beside every empty one. No rows before a clean run
// has taken readings.
Listing readingsListing(const ViewData& view);
