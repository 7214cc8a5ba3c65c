// A program file compiles the same in the editor and in brenno-cli: the same
// text (encoding, line ends), the same cut at 16381 bytes, the same messages.
#include <QProcess>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTest>

#include "app/brenno_doc.h"
#include "gui/commands/command_ids.h"
#include "app/main_frame.h"
#include "app_test_support.h"
#include "lang/editor_text.h"
#include "lang/source_encoding.h"
#include "panes/edit_text_wnd.h"
#include "panes/output_wnd.h"
#include "tests/support/file_bytes.h"
#include "tests/support/run_end.h"

namespace {

// Comment lines up to about size bytes, then a second function and probe;
// whether these last two lines are compiled depends on the exact cut.
QByteArray paddedProgram(const QByteArray& lineEnd, const QByteArray& comment, int size)
{
    // The program always opens with a function and a probe that are far from any cut, so there is
    // always code to compare.
    QByteArray text = "H(s) = 1/(s+1);" + lineEnd + "PROBE H(s);" + lineEnd;
    // Whole comment lines are added until the size is reached, so the text can pass size by up to
    // one comment line.
    while (text.size() < size)
        text += "/* " + comment + " */" + lineEnd;
    // The G function and probe land at about size bytes. Whether they fall before or after the
    // 16381-byte cut decides whether they are compiled.
    return text + "G(s) = 2/(s+1);" + lineEnd + "PROBE G(s);" + lineEnd;
}

// One line per row, with cells joined by tabs and an empty cell for a missing item, in the shape
// compared with brenno-cli's standard output.
QString listingText(const QTableWidget* list)
{
    QString text;
    for (int row = 0; row < list->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column)
            cells.append(list->item(row, column) ? list->item(row, column)->text() : QString());
        text += cells.join('\t') + '\n';
    }
    return text;
}

struct Compiled {
    QString message;
    QString code;  // the internal-code listing, without its headings
};

// All carriage returns are removed and the ends trimmed, so line-end and trailing-space
// differences between the two messages do not count.
QString withoutCarriageReturns(QString text)
{
    return text.remove('\r').trimmed();
}

}  // namespace

class ProgramTextAgreementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useTemporarySettings(settingsDir_); }

    void editorHoldsTheTextTheBatchCommandCompiles()
    {
        // Pieces the editor could change: every kind of line end, the
        // separators, spaces and control characters, Japanese text.
        const QByteArray pieces[] = {"\r\n", "\r", "\n", "\n\r", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xC2\xA0",
                                     "\t", "\x0c", "\x0b", "\xC2\x85", " ", "a", "(s)", "\xE4\xBC\x9D",
                                     "\xEF\xBD\xB6", "\x88\xEA", "\xEF\xBB\xBF", "\x80", "\xEF\xBF\xBC"};
        // One editor is reused for every trial, so text left from an earlier trial must not leak
        // into the next.
        CEditTextWnd editor;
        // A fixed seed, so the 2000 trials are the same on every run.
        QRandomGenerator random(10);
        for (int trial = 0; trial < 2000; ++trial) {
            // Odd trials begin with a UTF-8 byte-order mark.
            QByteArray bytes = trial % 2 ? "\xEF\xBB\xBF" : "";
            // bounded(12) gives 0 to 11, and the loop counts down to 0 inclusive, so each trial
            // adds 1 to 12 pieces.
            for (int i = random.bounded(12); i >= 0; --i)
                bytes += pieces[random.bounded(int(std::size(pieces)))];
            const std::string raw = bytes.toStdString();
            editor.SetText(QString::fromStdString(programFileText(raw)));
            // The editor's text must equal what editorTextOf makes of the same raw bytes. A
            // failure prints those bytes in hex.
            QVERIFY2(editor.Text().toStdString() == editorTextOf(raw), bytes.toHex(' ').constData());
        }
    }

    void sameFileCompilesTheSame_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray kanji = "\xE4\xB8\x80\xE6\xAC\xA1";  // 一次, two bytes each in code page 932
        // Padding to 15500 puts the G lines past the 16381-byte cut in the final text; at 14600
        // they stay inside.
        QTest::newRow("line feeds, last probe just past the cut") << paddedProgram("\n", "pad", 15500);
        QTest::newRow("line feeds, last probe just inside") << paddedProgram("\n", "pad", 14600);
        QTest::newRow("carriage returns") << paddedProgram("\r", "pad", 15500);
        // The byte-order mark adds 3 bytes before the padded text.
        QTest::newRow("UTF-8 with a byte-order mark, kanji at the cut")
            << "\xEF\xBB\xBF" + paddedProgram("\n", kanji + kanji, 15300);
        QTest::newRow("code page 932, CR LF") << paddedProgram("\r\n", "\x88\xEA\x8E\x9F", 16300);
        // About 100 bytes, well under the cut. This row tests only the separators and spaces.
        QTest::newRow("separators and no-break spaces")
            << paddedProgram("\xE2\x80\xA8", "\xC2\xA0", 100) + "\n";
    }

    void sameFileCompilesTheSame()
    {
        QFETCH(QByteArray, bytes);
        // Each row writes the same file again before both compilers read it.
        const QString path = dir_.filePath("program.txt");
        QVERIFY(writeBytes(path, bytes));
        const Compiled app = compileInTheApplication(path);
        const Compiled cli = compileInTheBatchCommand(path);
        // The application's compile output is compared with brenno-cli's standard error.
        QCOMPARE(cli.message, app.message);
        QCOMPARE(cli.code, app.code);
        // Both sides being empty, as when the application run fails, must not count as agreement.
        QVERIFY(!app.code.isEmpty());
    }

    void longProgramSaysWhatWasCompiled()
    {
        const QString path = dir_.filePath("long.txt");
        // Padded to 17000, the program passes the cut, so the note says that only the first 16381
        // bytes were compiled.
        QVERIFY(writeBytes(path, paddedProgram("\r\n", "pad", 17000)));
        QCOMPARE(compileInTheApplication(path).message,
                 QStringLiteral("syntax: OK\nnote: only the first 16381 bytes of the program were compiled"));
        // At 16000, one comment line over plus the G lines stays near 16040 bytes, under the cut,
        // so no note appears.
        QVERIFY(writeBytes(path, paddedProgram("\r\n", "pad", 16000)));
        QCOMPARE(compileInTheApplication(path).message, QStringLiteral("syntax: OK"));
    }

private:
    Compiled compileInTheApplication(const QString& path)
    {
        CMainFrame frame;
        // Any failure returns an empty Compiled, which the callers' comparisons then reject.
        if (frame.document()->OpenDocumentFile(path) != OpenOutcome::Opened)
            return {};
        frame.OnCommand(ID_BODE_ANALYSIS);
        // A run that does not end gives an empty result as well.
        if (!runEnded(frame))
            return {};
        COutputWnd* output = frame.outputWnd();
        return {withoutCarriageReturns(output->CompileOutput()), listingText(output->codeList())};
    }

    static Compiled compileInTheBatchCommand(const QString& path)
    {
        QProcess cli;
        // BRENNO_CLI is a build-time string naming the command. "bode --code" asks it for the code
        // listing.
        cli.start(QStringLiteral(BRENNO_CLI), {"bode", "--code", path});
        // The wait is capped at 60 seconds; its result is not checked.
        cli.waitForFinished(60000);
        QString code = QString::fromUtf8(cli.readAllStandardOutput());
        // The first line of standard output is dropped. If there is no line end, indexOf gives -1
        // and nothing is removed.
        code.remove(0, code.indexOf('\n') + 1);
        return {withoutCarriageReturns(QString::fromUtf8(cli.readAllStandardError())), code};
    }

    QTemporaryDir settingsDir_;
    QTemporaryDir dir_;
};

QTEST_MAIN(ProgramTextAgreementTest)
#include "program_text_agreement_test.moc"
