/*
 * Turns a Bode or FILT graph view into CSV. It first builds a Listing of column headings and
 * formatted cells, then joins them into text, which can be written to a file in one atomic step.
 * Bode rows give frequency, gain and phase in the view's chosen units, and FILT rows give time and
 * level, plus the error estimate when it is shown.
 */
#include "analysis/graph_csv.h"

#include "analysis/atomic_file_write.h"
#include "analysis/number_format.h"
#include "analysis/point_quantities.h"

namespace {

// Every line ends with a space before CR LF, the headings' line included.
constexpr const char* kLineEnd = " \r\n";
constexpr const char* kSeparator = ", ";
// Returned in place of the table when export is disabled.
constexpr const char* kNoData = "f(s)=? or No-Data.\r\n";
// A "%E" number is 14 characters at most, NANs included.
constexpr size_t kNumberRoom = 14;

std::string csvNumber(double value)
{
    return formatDouble("%E", value);
}

Listing bodeCsv(const ViewData& view)
{
    // Each flag picks both the heading and the unit that the shown values are converted to, so the
    // two stay in step.
    const int radian = view.bode.radianUnits;
    const int linear = view.bode.linearGain;
    Listing table;
    table.columns = {{radian ? "omega[rad/sec]" : "freq[Hz]"},
                     {linear ? "gain[linear]" : "gain[dB]"},
                     {radian ? "phase[rad]" : "phase[deg]"}};
    for (int i = 0; i < validPointCount(view); ++i) {
        const FrequencyPoint& point = view.frequencyPoints[i];
        table.rows.push_back({csvNumber(shownFrequency(point, radian)), csvNumber(shownGain(point, linear)),
                              csvNumber(shownPhase(point, radian))});
    }
    return table;
}

// With the error estimate shown, each line gains a third number.
Listing filtCsv(const ViewData& view)
{
    const bool errors = levelErrorsShown(view);
    Listing table;
    table.columns = {{"time[sec]"}, {"amplitude[linear]"}};
    // The heading and the third cell depend on the same flag, so every row has as many cells as
    // there are columns.
    if (errors)
        table.columns.push_back({"error[linear]"});
    for (int i = 0; i < validPointCount(view); ++i) {
        const TimePoint& point = view.timePoints[i];
        table.rows.push_back({csvNumber(point.t), csvNumber(point.level)});
        if (errors)
            table.rows.back().push_back(csvNumber(view.levelErrors[i]));
    }
    return table;
}

void appendLine(std::string& text, const std::vector<std::string>& cells)
{
    for (size_t i = 0; i < cells.size(); ++i) {
        // The separator goes only between cells, and an empty row gives just the line end.
        if (i > 0)
            text += kSeparator;
        text += cells[i];
    }
    text += kLineEnd;
}

}  // namespace

bool csvExportEnabled(const ViewData& view)
{
    return (view.graphMode == GRAPH_BODE || view.graphMode == GRAPH_FILT) && view.pointCount >= 1;
}

// Every character of the text is ASCII, so its code page 932 form is the text itself.
std::string graphCsvText(const ViewData& view)
{
    if (!csvExportEnabled(view))
        return kNoData;
    return csvText(graphCsvTable(view));
}

Listing graphCsvTable(const ViewData& view)
{
    // Any mode other than Bode is taken as FILT; graphCsvText checks csvExportEnabled before it
    // calls this.
    return view.graphMode == GRAPH_BODE ? bodeCsv(view) : filtCsv(view);
}

std::string csvText(const Listing& table)
{
    std::vector<std::string> headings;
    for (const ListingColumn& column : table.columns)
        headings.push_back(column.heading);
    std::string text;
    // Only a size hint, allowing up to 14 characters per cell plus 2 for the separator. For
    // example, 100 rows of 3 columns reserve 101 × 16 × 3 = 4848 bytes, and the string still grows
    // if longer headings need more.
    text.reserve((table.rows.size() + 1) * (kNumberRoom + 2) * headings.size());
    appendLine(text, headings);
    for (const std::vector<std::string>& row : table.rows)
        appendLine(text, row);
    return text;
}

bool writeGraphCsvFile(const std::string& path, const std::string& bytes, std::string& error)
{
    FileWriteFailure failure;
    if (writeFileAtomically(path, bytes, failure))
        return true;
    // On failure, error gets the path and the reason; on success it is left as it was.
    error = "Couldn't write " + path + ": " + failure.reason;
    return false;
}
