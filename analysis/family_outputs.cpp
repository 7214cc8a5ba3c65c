/*
 * Builds the CSV and the graph-data listing for a view that holds a family. Each curve is shown in
 * a view of its own, the single-run table is made from it, and the tables are joined side by side.
 * The shared leading and trailing columns appear once, and every curve's own columns are tagged
 * with its heading.
 */
#include "analysis/family_outputs.h"

#include <memory>

#include "analysis/family_run.h"
#include "analysis/graph_csv.h"
#include "analysis/listings.h"

namespace {

// The CSV's abscissa; the graph-data listing's number and abscissa, and its empty last column.
constexpr size_t kCsvLeading = 1;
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

}  // namespace

std::vector<Listing> curveTables(const ViewData& view, Listing (*table)(const ViewData&))
{
    std::vector<Listing> tables;
    // A single ViewData is reused for every curve, and showCurve overwrites the fields that the
    // tables read.
    auto shown = std::make_unique<ViewData>();
    for (const CurveResult& curve : view.curves) {
        showCurve(view, curve, *shown);
        tables.push_back(table(*shown));
    }
    return tables;
}

// tables must not be empty. Example: with leading 1 and trailing 0, tables [f, gain, phase] for
// curves tagged "a" and "b" join as [f, gain (a), phase (a), gain (b), phase (b)]. The rows follow
// the first table's count, and missing cells are left empty.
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
            joined.columns.push_back({columns[c].heading + " (" + tags[t] + ")", columns[c].width});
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
    // Without curves, or when CSV export is off for the view, the single-run CSV is returned
    // unchanged.
    if (view.curves.empty() || !csvExportEnabled(view))
        return graphCsvText(view);
    return csvText(joinCurveTables(curveTables(view, graphCsvTable), curveHeadings(view), kCsvLeading, 0));
}

Listing familyResultListing(const ViewData& view)
{
    if (view.curves.empty())
        return resultListing(view);
    return joinCurveTables(curveTables(view, resultListing), curveHeadings(view), kListingLeading, kListingTrailing);
}
