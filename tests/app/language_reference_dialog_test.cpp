// The language reference window finds words and goes round the page; the
// examples menu lists the shipped programs and opens the one chosen.
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTextBrowser>
#include <QtTest>

#include "app/examples_menu.h"
#include "app/language_reference_dialog.h"

class LanguageReferenceDialogTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheReference()
    {
        LanguageReferenceDialog dialog;
        const QString text = dialog.page()->toPlainText();
        // Each part is looked for in the page's plain text, and a missing one names itself in the
        // failure.
        for (const char* part : {"The Brenno language", "PROBE", "SQRT", "log10", "/* ... */"})
            QVERIFY2(text.contains(QLatin1String(part)), part);
        // The tables are tables, not Markdown source.
        QVERIFY(!text.contains(QLatin1String("|---|")));
    }

    void findsForwardBackwardAndRound()
    {
        LanguageReferenceDialog dialog;
        QTest::keyClicks(dialog.findField(), QStringLiteral("cosh"));
        // Typing in the find field already selects the first match, whose start every later
        // position is compared with.
        const int first = dialog.page()->textCursor().selectionStart();
        QCOMPARE(dialog.page()->textCursor().selectedText().toLower(), QStringLiteral("cosh"));
        QStringList seen{QString::number(first)};
        int position = first;
        // findNext runs until it comes back to the first match, with 50 entries as a stop if it
        // never does.
        do {
            QVERIFY(dialog.findNext());
            position = dialog.page()->textCursor().selectionStart();
            seen.append(QString::number(position));
        } while (position != first && seen.size() < 50);
        QCOMPARE(position, first);  // round the end and back to the first match
        // seen holds the first position at its start and its end, so more than two entries means
        // at least one other match.
        QVERIFY(seen.size() > 2);

        // Backward from the first match wraps to the last one, which is the entry just before the
        // final one in seen.
        QVERIFY(dialog.findNext(QTextDocument::FindBackward));
        QCOMPARE(dialog.page()->textCursor().selectionStart(), seen.at(seen.size() - 2).toInt());
    }

    void aWordNotThereLeavesTheSelection()
    {
        LanguageReferenceDialog dialog;
        QTest::keyClicks(dialog.findField(), QStringLiteral("PROBE"));
        // The cursor is copied so its start can be compared after the failed search.
        const QTextCursor before = dialog.page()->textCursor();
        dialog.findField()->setText(QStringLiteral("no such word anywhere"));
        QVERIFY(!dialog.findNext());
        QCOMPARE(dialog.page()->textCursor().selectionStart(), before.selectionStart());
    }

    void examplesMenuListsAndOpensThePrograms()
    {
        QMenu fileMenu;
        QAction* save = fileMenu.addAction(QStringLiteral("save"));
        QString opened;
        // The callback records the path it is given, so the test sees what a chosen entry opens.
        QMenu* examples = addExamplesMenu(&fileMenu, save, [&opened](const QString& path) { opened = path; });
        QCOMPARE(fileMenu.actions().constFirst(), examples->menuAction());
        // Entries are listed when the menu is about to show, so the signal is emitted by hand.
        emit examples->aboutToShow();
        QStringList names;
        for (const QAction* entry : examples->actions())
            names.append(entry->text());
        for (const char* program : {"delay-loop.bn3", "gain-family.bn3", "nichols.bn3", "nyquist.bn3",
                                    "sqrt-line.bn3", "step-response.bn3"})
            QVERIFY2(names.contains(QLatin1String(program)), program);
        examples->actions().constFirst()->trigger();
        // The path is examplesFolder joined with the entry's text, and it must name an existing
        // file.
        QCOMPARE(opened, QDir(examplesFolder()).filePath(names.constFirst()));
        QVERIFY(QFileInfo(opened).isFile());
    }
};

QTEST_MAIN(LanguageReferenceDialogTest)
#include "language_reference_dialog_test.moc"
