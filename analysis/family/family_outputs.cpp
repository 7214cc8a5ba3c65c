#include "analysis/family/family_outputs.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

#include "analysis/family/family_run.h"
#include "analysis/output/graph_csv.h"
#include "analysis/output/result_listing.h"
#include "analysis/output/readings_listing.h"

namespace {

// The graph-data listing's number and abscissa, and its empty last column.
constexpr size_t kListingLeading = 2;
constexpr size_t kListingTrailing = 1;

std::vector<std::string> curveHeadings(const ViewData& view)
{
    std::vector<std::string> headings;
    for (const CurveResult& curve : view.curves)
        headings.push_back(curve.heading);
    return headings;
}

void appendCells(std::vector<std::string>& row, const std::vector<std::vector<std::string>>& rows, size_t r,
                 size_t from, size_t to)
{
    for (size_t c = from; c < to; ++c)
        row.push_back(r < rows.size() && c < rows[r].size() ? rows[r][c] : std::string());
}

std::string tagged(const std::string& heading, const std::string& tag)
{
    return heading + " (" + tag + ")";
}

// The line of a curve's CSV that starts at from, without its line end; from
// is moved past the line end. Empty once the CSV has ended. The line end's
// last byte, a line feed, is found fastest alone.
std::string_view nextCsvLine(const std::string& csv, size_t& from)
{
    const size_t lineEnd = std::strlen(kCsvLineEnd);
    from = std::min(from, csv.size());
    const size_t lineFeed = csv.find('\n', from);
    const size_t end = lineFeed == std::string::npos ? csv.size() : lineFeed + 1 - lineEnd;
    const std::string_view line(csv.data() + from, end - from);
    from = end + lineEnd;
    return line;
}

// Each heading after the first followed by the curve's tag.
void appendTaggedHeadings(std::string& text, std::string_view line, const std::string& tag, bool withAbscissa)
{
    const std::string_view separator = kCsvSeparator;
    size_t start = 0;
    for (bool first = true; start <= line.size(); first = false) {
        const size_t end = std::min(line.find(separator, start), line.size());
        const std::string heading(line.substr(start, end - start));
        if (first && withAbscissa)
            text += heading;
        else if (!first)
            text += kCsvSeparator + tagged(heading, tag);
        start = end + separator.size();
    }
}

constexpr std::string_view kNoteStart = "note: ";

// The note lines above a curve's heading (how its time response was
// inverted), taken off its CSV.
std::string takeNoteLines(std::string& csv)
{
    size_t end = 0;
    while (std::string_view(csv).substr(end, kNoteStart.size()) == kNoteStart)
        nextCsvLine(csv, end);
    std::string notes = csv.substr(0, end);
    csv.erase(0, end);
    return notes;
}

// The curves' note lines above the joined heading: once when every curve
// notes the same, else each curve's with its tag, so that no note is lost
// and the heading stays the heading.
std::string curveNoteLines(std::vector<std::string>& csvs, const std::vector<std::string>& tags)
{
    std::vector<std::string> notes;
    for (std::string& csv : csvs)
        notes.push_back(takeNoteLines(csv));
    if (std::all_of(notes.begin(), notes.end(), [&](const std::string& note) { return note == notes.front(); }))
        return notes.front();
    std::string text;
    for (size_t c = 0; c < notes.size(); ++c)
        for (size_t from = 0; from < notes[c].size();) {
            const std::string_view line = nextCsvLine(notes[c], from);
            text += std::string(kNoteStart) + tags[c] + ": " + std::string(line.substr(kNoteStart.size())) + kCsvLineEnd;
        }
    return text;
}

// Each curve's CSV as a run of it alone writes it, their lines side by side:
// the notes first, then the abscissa once, from the first, then every
// curve's cells. Cells hold no separator ("%E" numbers, headings), so a line
// splits at its first one.
std::string joinCurveCsvs(std::vector<std::string> csvs, const std::vector<std::string>& tags)
{
    std::string text = curveNoteLines(csvs, tags);
    size_t size = 0;
    for (const std::string& csv : csvs)
        size += csv.size() + csv.size() / 8;
    text.reserve(size);
    std::vector<size_t> read(csvs.size(), 0);
    for (bool headings = true; read.front() < csvs.front().size(); headings = false) {
        for (size_t c = 0; c < csvs.size(); ++c) {
            const std::string_view line = nextCsvLine(csvs[c], read[c]);
            if (headings)
                appendTaggedHeadings(text, line, tags[c], c == 0);
            else
                text += c == 0 ? line : line.substr(std::min(line.find(kCsvSeparator), line.size()));
        }
        text += kCsvLineEnd;
    }
    return text;
}

// Each curve's table made from the view as a run of that curve alone would leave it.
std::vector<Listing> curveTables(const ViewData& view, Listing (*table)(const ViewData&))
{
    std::vector<Listing> tables;
    auto shown = std::make_unique<ViewData>();
    for (const CurveResult& curve : view.curves) {
        showCurve(view, curve, *shown);
        tables.push_back(table(*shown));
    }
    return tables;
}

}  // namespace

Listing joinCurveTables(const std::vector<Listing>& tables, const std::vector<std::string>& tags, size_t leading,
                        size_t trailing)
{
    const Listing& first = tables.front();
    const size_t firstOwnEnd = first.columns.size() - trailing;
    Listing joined;
    joined.columns.assign(first.columns.begin(), first.columns.begin() + leading);
    for (size_t t = 0; t < tables.size(); ++t) {
        const std::vector<ListingColumn>& columns = tables[t].columns;
        for (size_t c = leading; c + trailing < columns.size(); ++c)
            joined.columns.push_back({tagged(columns[c].heading, tags[t]), columns[c].width});
    }
    joined.columns.insert(joined.columns.end(), first.columns.begin() + firstOwnEnd, first.columns.end());
    for (size_t r = 0; r < first.rows.size(); ++r) {
        std::vector<std::string> row;
        appendCells(row, first.rows, r, 0, leading);
        for (const Listing& table : tables)
            appendCells(row, table.rows, r, leading, table.columns.size() - trailing);
        appendCells(row, first.rows, r, firstOwnEnd, first.columns.size());
        joined.rows.push_back(std::move(row));
    }
    return joined;
}

std::string familyCsvText(const ViewData& view)
{
    if (view.curves.empty() || !csvExportEnabled(view))
        return graphCsvText(view);
    std::vector<std::string> csvs;
    auto shown = std::make_unique<ViewData>();
    for (const CurveResult& curve : view.curves) {
        showCurve(view, curve, *shown);
        csvs.push_back(graphCsvText(*shown));
    }
    return joinCurveCsvs(csvs, curveHeadings(view));
}

Listing familyResultListing(const ViewData& view)
{
    if (view.curves.empty())
        return resultListing(view);
    return joinCurveTables(curveTables(view, resultListing), curveHeadings(view), kListingLeading, kListingTrailing);
}

Listing familyReadingsListing(const ViewData& view)
{
    if (view.curves.empty())
        return readingsListing(view);
    const std::vector<Listing> tables = curveTables(view, readingsListing);
    Listing listing;
    listing.columns = tables.front().columns;
    for (size_t c = 0; c < tables.size(); ++c) {
        listing.rows.push_back({view.curves[c].legend, "", ""});
        listing.rows.insert(listing.rows.end(), tables[c].rows.begin(), tables[c].rows.end());
    }
    return listing;
}

void showFamilyListings(const ViewData& view, AnalysisHooks& hooks)
{
    if (view.pointCount > 0 && hooks.ShowsListings())
        hooks.ShowResultListingOf(view, familyResultListing);
    if (hooks.TakesReadings())
        hooks.ShowReadings(familyReadingsListing(view));
}
