// A list of the output pane (internal code, graph data, readings): a report
// whose selected rows copy as tab-separated text under the heading row.
#pragma once
#include <QTableWidget>

class ListingTable : public QTableWidget {
    Q_OBJECT
public:
    explicit ListingTable(QWidget* parent = nullptr);

    bool hasSelectedRows() const;
    // The heading row, then the selected rows top to bottom, cells joined by
    // tabs, each line ended by a line feed. Empty cells stay as empty fields,
    // but the empty columns at the right end (no heading, no text in these
    // rows) are left out.
    QString selectedRowsText() const;
    void copySelectedRows() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QList<int> selectedRows() const;
    int filledColumnCount(const QList<int>& rows) const;
    QString headingText(int column) const;
    QString cellText(int row, int column) const;
};
