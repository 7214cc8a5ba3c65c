/*
 * Checks two things about the output pane. Its edit and both lists take their font from the
 * application's fonts, and Ctrl+C in a listing table copies tab-separated text. The font test
 * changes the application-wide fonts and puts them back afterwards. The copy test fills the
 * results list from a listing, selects rows through the selection model, then reads the clipboard.
 */
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QtTest>

#include "panes/listing_table.h"
#include "panes/output_wnd.h"

// Registers the type so that it can be a data column for `QTest::addColumn` and `QFETCH`.
Q_DECLARE_METATYPE(Listing)

class OutputPaneTest : public QObject {
    Q_OBJECT
private slots:
    // The regular interface font's family, at four fifths of the menu font's
    // height and weight, on the edit and both lists.
    void fontIsTheInterfaceFontSizedFromTheMenuFont()
    {
        // The application fonts are saved here and restored at the end, so later tests see the
        // fonts they started with.
        const QFont savedInterface = QApplication::font();
        const QFont savedMenu = QApplication::font("QMenu");
        // Pixel sizes keep the arithmetic exact. The family comes from this font, while the size,
        // weight and slant come from the menu font.
        QFont interfaceFont("Serif");
        interfaceFont.setPixelSize(20);
        QFont menuFont("Monospace");
        menuFont.setPixelSize(14);
        menuFont.setWeight(QFont::Bold);
        menuFont.setItalic(true);
        QApplication::setFont(interfaceFont);
        QApplication::setFont(menuFont, "QMenu");

        const COutputWnd pane;
        const QList<QWidget*> controls{pane.compileEdit(), pane.codeList(), pane.resultList()};
        for (const QWidget* control : controls) {
            QCOMPARE(control->font().family(), interfaceFont.family());
            QCOMPARE(control->font().pixelSize(), 11);  // 14 * 4 / 5, truncated
            QCOMPARE(control->font().weight(), 560);    // 700 * 4 / 5
            QVERIFY(control->font().italic());
        }

        QApplication::setFont(savedMenu, "QMenu");
        QApplication::setFont(savedInterface);
    }

    // Ctrl+C in a list copies the heading row and the selected rows, not the
    // current cell; the empty column that ends a report is left out.
    void ctrlCCopiesTheHeadingAndTheSelectedRows_data()
    {
        QTest::addColumn<Listing>("listing");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("copied");
        // The rows are selected in the order 2, 0, but they are copied top to bottom. The empty
        // last column is dropped from the heading and from every row.
        QTest::newRow("graph data, rows 3 and 1")
            << Listing{{{"No.", 40}, {"t", 80}, {"f(t)", 80}, {"", 80}},
                       {{"1", "0.1", "0.5", ""}, {"2", "0.2", "0.6", ""}, {"3", "0.3", "0.7", ""}}}
            << QList<int>{2, 0} << QString("No.\tt\tf(t)\n1\t0.1\t0.5\n3\t0.3\t0.7\n");
        QTest::newRow("empty cells inside and under a heading stay")
            << Listing{{{"読み取り値", 80}, {"値", 80}, {"備考", 80}},
                       {{"位相余裕", "45", ""}, {"注記", "", "near"}}}
            << QList<int>{0, 1} << QString("読み取り値\t値\t備考\n位相余裕\t45\t\n注記\t\tnear\n");
        // Here the heading-less last column has "x" in one row, so it is kept, and the heading
        // line ends with a tab.
        QTest::newRow("a last column without heading keeps its text")
            << Listing{{{"NO.", 40}, {"OP_CODE", 80}, {"", 80}}, {{"0", "PUSH", "x"}, {"1", "ADD", ""}}}
            << QList<int>{1, 0} << QString("NO.\tOP_CODE\t\n0\tPUSH\tx\n1\tADD\t\n");
    }

    void ctrlCCopiesTheHeadingAndTheSelectedRows()
    {
        QFETCH(Listing, listing);
        QFETCH(QList<int>, rows);
        QFETCH(QString, copied);
        COutputWnd pane;
        pane.ShowResultListing(listing);
        auto* list = qobject_cast<ListingTable*>(pane.resultList());
        QVERIFY(list);
        // The pane is shown and exposed so that the key click reaches the focused list.
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        list->setFocus();
        for (int row : rows)
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Clearing the clipboard first stops text from an earlier row or run from passing the
        // check.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    }
};

QTEST_MAIN(OutputPaneTest)
#include "output_pane_test.moc"
