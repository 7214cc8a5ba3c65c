/*
 * Turns the selected rows of a table into tab-separated text and puts it on the clipboard,
 * replacing the table's own copy key. selectedRowsText gathers the distinct selected row numbers
 * in ascending order and trims empty trailing columns through filledColumnCount. It then writes
 * the heading line and one line per row through lineOf. A missing header item or cell reads as an
 * empty string, so gaps keep their field positions.
 */
#include "panes/listing_table.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStringList>
#include <algorithm>
#include <functional>

namespace {

// The texts of the first columns joined by tabs, ended by a line feed.
QString lineOf(int columns, const std::function<QString(int)>& textOf)
{
    QStringList cells;
    for (int column = 0; column < columns; ++column)
        cells << textOf(column);
    // Every line ends in LF, the last one too, so two cells a and b give "a\tb\n".
    return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

}  // namespace

ListingTable::ListingTable(QWidget* parent) : QTableWidget(parent) {}

bool ListingTable::hasSelectedRows() const
{
    // The selection model is checked before it is asked for a selection.
    return selectionModel() && selectionModel()->hasSelection();
}

QString ListingTable::selectedRowsText() const
{
    const QList<int> rows = selectedRows();
    const int columns = filledColumnCount(rows);
    QString text = lineOf(columns, [this](int column) { return headingText(column); });
    for (int row : rows)
        text += lineOf(columns, [this, row](int column) { return cellText(row, column); });
    return text;
}

QList<int> ListingTable::selectedRows() const
{
    QList<int> rows;
    // Each selected cell repeats its row, so rows are deduplicated. The sort then puts them top to
    // bottom whatever order they were selected in.
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        if (!rows.contains(index.row()))
            rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The lists end in a column with no heading that only widens the report.
int ListingTable::filledColumnCount(const QList<int>& rows) const
{
    int columns = columnCount();
    const auto empty = [&](int column) {
        return headingText(column).isEmpty() &&
               std::all_of(rows.cbegin(), rows.cend(), [&](int row) { return cellText(row, column).isEmpty(); });
    };
    // Columns drop from the right only while the heading and every selected row's cell are empty.
    // An empty column to the left of a filled one stays. With no rows, the headings alone decide.
    while (columns > 0 && empty(columns - 1))
        --columns;
    return columns;
}

QString ListingTable::headingText(int column) const
{
    const QTableWidgetItem* heading = horizontalHeaderItem(column);
    return heading ? heading->text() : QString();
}

QString ListingTable::cellText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void ListingTable::copySelectedRows() const
{
    QGuiApplication::clipboard()->setText(selectedRowsText());
}

// The list's own copy would take the current cell alone.
void ListingTable::keyPressEvent(QKeyEvent* event)
{
    // Both Ctrl+C and the platform's copy key are matched. Other keys go on to the table.
    if (event->matches(QKeySequence::Copy)) {
        copySelectedRows();
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}
