/*
 * Builds a dock pane with four bottom tabs: a plain-text compile log and three report tables
 * filled from Listing values. showListing rebuilds a table from scratch each time, so every Show
 * or Reset call replaces what the table held. The readings table passes each heading and cell
 * through translation first. The constructor sets fonts, adds the tabs and then hands the tab
 * widget to DetachableTabs, so the log may later sit outside tabs_. UpdateFonts has to run again
 * after font_ changes for the widgets and row heights to follow.
 */
#include "panes/output_wnd.h"

#include <algorithm>

#include <QFontMetrics>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextCursor>
#include <QTableWidget>

#include "panes/detachable_tabs.h"
#include "panes/listing_table.h"
#include "panes/property_grid_list_font.h"

namespace {

// This is only marked for translation here; the constructor translates it through tr.
const char kInitialCompileText[] = QT_TRANSLATE_NOOP("COutputWnd", "コンパイル出力がここに表示されます。");

Listing emptyCodeListing()
{
    // The fifth column has an empty heading and no cells, so ListingTable leaves it out of copies.
    return Listing{{{"NO.", 40}, {"OP_CODE", 80}, {"SUB_CODE", 80}, {"IDENT_No.", 80}, {"", 80}}, {}};
}

QTableWidget* newList(QWidget* parent)
{
    // Made as a ListingTable so that copying takes whole rows with their headings, but handed back
    // as a QTableWidget.
    auto* list = new ListingTable(parent);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setShowGrid(true);
    list->setSortingEnabled(false);
    // Editing opens only on a double-click or the edit key, and newCell also limits it to column
    // 0.
    list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->horizontalHeader()->setSectionsClickable(false);
    list->horizontalHeader()->setHighlightSections(false);
    return list;
}

QTableWidgetItem* newCell(const QString& text, int column)
{
    auto* item = new QTableWidgetItem(text);
    // Like a report list, only the first column's text can be edited in place.
    if (column != 0)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QString translatedReading(const QString& text)
{
    // The text's UTF-8 bytes are the lookup key in the Readings context. On a miss, Qt returns the
    // source text unchanged, which callers compare against.
    return QCoreApplication::translate("Readings", text.toUtf8().constData());
}

// A text the analysis filled with numbers (withNumbers): the numbers turn back
// into %1, %2 ... to look the template up, and its translation takes them again.
// A text with no such template stays as it is, values among them.
QString translatedWithNumbers(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("-?\\d+(?:\\.\\d+)?(?:E[-+]\\d+)?"));
    QString pattern;
    QStringList numbers;
    qsizetype from = 0;
    // Example: "Gain 12.5 at -3" collects "12.5" and "-3" and builds the pattern "Gain %1 at %2".
    // An exponent is taken only with an upper-case E and a sign.
    for (auto found = number.globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        numbers << match.captured();
        pattern += text.mid(from, match.capturedStart() - from) + QLatin1Char('%') + QString::number(numbers.size());
        from = match.capturedEnd();
    }
    pattern += text.mid(from);
    const QString translated = translatedReading(pattern);
    // If there are no numbers, or the pattern has no translation, the original text is returned
    // with its numbers as written.
    if (numbers.isEmpty() || translated == pattern)
        return text;
    QString filled = translated;
    // Each arg fills the lowest remaining %n, so the numbers go back in order even where the
    // translation moves the markers.
    for (const QString& n : numbers)
        filled = filled.arg(n);
    return filled;
}

// A readings cell in the language of the interface. The analysis lists its
// fixed texts in Japanese, a reading's name with its unit in brackets after it,
// and texts with numbers in them from templates; values stay as they are.
QString shownReadingsCell(const std::string& cell)
{
    const QString text = QString::fromStdString(cell);
    const QString whole = translatedReading(text);
    // A translation of the whole text wins before any splitting.
    if (whole != text)
        return whole;
    // A trailing bracketed part such as "Name [unit]" is split off. The name is translated alone
    // and the bracket is kept as written.
    static const QRegularExpression withUnit(QStringLiteral("^(.+)( \\[[^\\]]*\\])$"));
    const QRegularExpressionMatch match = withUnit.match(text);
    if (!match.hasMatch())
        return translatedWithNumbers(text);
    return translatedReading(match.captured(1)) + match.captured(2);
}

QString asListed(const std::string& cell) { return QString::fromStdString(cell); }

void showListing(QTableWidget* list, const Listing& listing, QString (*shown)(const std::string&) = asListed)
{
    // Painting is off while the table is rebuilt, so it is repainted once at the end.
    list->setUpdatesEnabled(false);
    list->clear();
    list->setRowCount(0);
    list->setColumnCount(static_cast<int>(listing.columns.size()));
    for (int c = 0; c < list->columnCount(); ++c) {
        const ListingColumn& column = listing.columns[c];
        list->setHorizontalHeaderItem(c, new QTableWidgetItem(shown(column.heading)));
        list->setColumnWidth(c, column.width);
    }
    list->setRowCount(static_cast<int>(listing.rows.size()));
    for (int r = 0; r < list->rowCount(); ++r) {
        const std::vector<std::string>& cells = listing.rows[r];
        // Cells beyond the column count are ignored. A shorter row leaves its remaining cells
        // without items, and those read back as empty.
        const int cellCount = std::min(static_cast<int>(cells.size()), list->columnCount());
        for (int c = 0; c < cellCount; ++c)
            list->setItem(r, c, newCell(shown(cells[c]), c));
    }
    list->setUpdatesEnabled(true);
}

}  // namespace

COutputWnd::COutputWnd(QWidget* parent)
    : QDockWidget(parent),
      tabs_(new QTabWidget(this)),
      compileEdit_(new QPlainTextEdit(tabs_)),
      codeList_(newList(tabs_)),
      resultList_(newList(tabs_)),
      readingsList_(newList(tabs_)),
      font_(paneListFont())
{
    tabs_->setTabPosition(QTabWidget::South);
    tabs_->setDocumentMode(true);
    compileEdit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    compileEdit_->document()->setDocumentMargin(4);
    // Fonts and row heights are set before any listing fills the tables.
    UpdateFonts();

    tabs_->addTab(compileEdit_, tr("コンパイル"));
    tabs_->addTab(codeList_, tr("内部コード"));
    tabs_->addTab(resultList_, tr("グラフデータ"));
    tabs_->addTab(readingsList_, tr("読み取り値"));
    detachableTabs_ = new DetachableTabs(tabs_);
    setWidget(tabs_);

    // The starting state is the prompt text, the code list with only its columns, and an empty
    // graph-data list.
    SetCompileOutput(tr(kInitialCompileText));
    ResetCodeListing();
    ClearResultListing();
}

void COutputWnd::SetCompileOutput(const QString& text) { compileEdit_->setPlainText(text); }

QString COutputWnd::CompileOutput() const { return compileEdit_->toPlainText(); }

void COutputWnd::AppendCompileLine(const QString& line)
{
    QTextCursor end(compileEdit_->document());
    end.movePosition(QTextCursor::End);
    // A new block starts only when the text does not already end at a block start, so an empty log
    // gets no blank first line.
    if (!end.atBlockStart())
        end.insertBlock();
    end.insertText(line);
}

void COutputWnd::BringCompileOutputForward()
{
    // indexOf gives -1 once the log is no longer a page of tabs_, and then the window that holds
    // it is raised instead.
    if (tabs_->indexOf(compileEdit_) >= 0)
        tabs_->setCurrentWidget(compileEdit_);
    else
        compileEdit_->window()->raise();
}

void COutputWnd::ResetCodeListing() { showListing(codeList_, emptyCodeListing()); }

// An empty Listing leaves zero columns and zero rows.
void COutputWnd::ClearResultListing() { showListing(resultList_, Listing{}); }

void COutputWnd::ShowCodeListing(const Listing& listing) { showListing(codeList_, listing); }

void COutputWnd::ShowResultListing(const Listing& listing) { showListing(resultList_, listing); }

// Only the readings go through translation; code and graph data are shown as listed.
void COutputWnd::ShowReadings(const Listing& listing) { showListing(readingsList_, listing, shownReadingsCell); }

void COutputWnd::UpdateFonts()
{
    const QList<QWidget*> controls{compileEdit_, codeList_, resultList_, readingsList_};
    for (QWidget* control : controls) {
        control->setFont(font_);
        control->update();
    }
    // Tab stops every two average character widths.
    compileEdit_->setTabStopDistance(2 * QFontMetrics(font_).averageCharWidth());
    // The row height is the font's line height plus 4 pixels of padding, so 17 becomes 21. The
    // compile edit is not a table and is left out.
    const int rowHeight = QFontMetrics(font_).height() + 4;
    codeList_->verticalHeader()->setDefaultSectionSize(rowHeight);
    resultList_->verticalHeader()->setDefaultSectionSize(rowHeight);
    readingsList_->verticalHeader()->setDefaultSectionSize(rowHeight);
}
