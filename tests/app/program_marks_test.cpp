// The window's word on the program beside the compile's messages: names that
// read as 0 underlined with their note, messages placed and reachable by a
// double-click, and the program's setup a run left unused.
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include "app/main_frame.h"
#include "app_test_support.h"
#include "gui/commands/command_ids.h"
#include "panes/edit_text_wnd.h"
#include "panes/output_wnd.h"
#include "tests/support/run_end.h"
#include "view/program_marks.h"

class ProgramMarksTest : public QObject {
    Q_OBJECT

private slots:
    // A temporary settings folder serves the whole run.
    void initTestCase() { useTemporarySettings(settingsDir_); }
    // A fresh frame for each test. It is never shown, since these checks do not depend on focus.
    void init() { frame_ = std::make_unique<CMainFrame>(); }
    void cleanup() { frame_.reset(); }

    void unassignedNamesAreUnderlinedWithTheirNote()
    {
        QPlainTextEdit* editor = frame_->editTextWnd()->editor();
        frame_->editTextWnd()->SetText(QStringLiteral("k = 2;\r\nH(s) = K/(s+1) + K;\r\nPROBE H(s);"));
        // The underlines come after the text change, not during it, so the test waits for exactly
        // two, one for each read of K.
        QVERIFY(QTest::qWaitFor([editor] { return editor->extraSelections().size() == 2; }));
        const QTextEdit::ExtraSelection first = editor->extraSelections().front();
        QCOMPARE(first.cursor.selectedText(), QStringLiteral("K"));
        QCOMPARE(first.cursor.block().blockNumber(), 1);
        // The first K sits at column 7 of "H(s) = K/(s+1) + K;", counted from 0.
        QCOMPARE(first.cursor.selectionStart() - first.cursor.block().position(), 7);
        QCOMPARE(first.format.toolTip(),
                 QStringLiteral("note: K is read but never assigned; it reads as 0; did you mean k?"));
        // The run still runs, and says it below its message.
        frame_->commandAction(ID_BODE_ANALYSIS)->trigger();
        QVERIFY(runEnded(*frame_));
        // The note follows the syntax line in the compile output, with a space before its line
        // end.
        QCOMPARE(frame_->outputWnd()->CompileOutput(),
                 QStringLiteral("syntax: OK\nnote: K is read but never assigned; it reads as 0; did you mean k? \n"));
        // Once K is assigned, every underline must go.
        frame_->editTextWnd()->SetText(QStringLiteral("K = 2; H(s) = K/(s+1); PROBE H(s);"));
        QVERIFY(QTest::qWaitFor([editor] { return editor->extraSelections().isEmpty(); }));
    }

    void aDoubleClickedMessageMovesTheCursorToItsPlace()
    {
        QPlainTextEdit* editor = frame_->editTextWnd()->editor();
        frame_->editTextWnd()->SetText(QStringLiteral("K = 1;\r\nH(s) = 1/(s^2+s+1);\r\nPROBE H(s);"));
        frame_->commandAction(ID_BODE_ANALYSIS)->trigger();
        QVERIFY(runEnded(*frame_));
        const QString output = frame_->outputWnd()->CompileOutput();
        QVERIFY2(output.endsWith(QStringLiteral("2:12: WORD OR CHARACTER INVALID at \"^\"; use ** for a power\n"
                                                "2:12: syntax error at \"^\"; use ** for a power\n")),
                 qPrintable(output));
        auto* marks = frame_->findChild<ProgramMarks*>();
        QVERIFY(marks != nullptr);
        // The message's own line, its [LINE] and its placed line all lead there.
        const int lines = frame_->outputWnd()->compileEdit()->document()->blockCount();
        for (int line : {0, 1, 2, lines - 2}) {
            // The cursor goes back to the start each time, so every tried line must move it there
            // by itself.
            editor->moveCursor(QTextCursor::Start);
            // The failure message names the output line that was tried.
            QVERIFY2(marks->goToPlaceOfLine(line), qPrintable(QString::number(line)));
            QCOMPARE(editor->textCursor().blockNumber(), 1);
            QCOMPARE(editor->textCursor().positionInBlock(), 11);
        }
    }

    void theProgramsSetupLeftUnusedIsSaid()
    {
        // The program sets FREQ, but a Bode run started from the window does not use it.
        frame_->editTextWnd()->SetText(QStringLiteral("H(s) = 1/(s+1); FREQ 0.1, 10, 80, GEO; PROBE H(s);"));
        frame_->commandAction(ID_BODE_ANALYSIS)->trigger();
        QVERIFY(runEnded(*frame_));
        // Unlike the note above, this message ends with no line end.
        QCOMPARE(frame_->outputWnd()->CompileOutput(),
                 QStringLiteral("syntax: OK\nプログラムの FREQ 文は使っていません(ソース内指定 が 無効)"));
        // The program read for the notes follows an edit of the text.
        frame_->editTextWnd()->SetText(QStringLiteral("H(s) = 1/(s+1); PROBE H(s);"));
        frame_->commandAction(ID_BODE_ANALYSIS)->trigger();
        QVERIFY(runEnded(*frame_));
        QCOMPARE(frame_->outputWnd()->CompileOutput(), QStringLiteral("syntax: OK"));
    }

private:
    QTemporaryDir settingsDir_;
    std::unique_ptr<CMainFrame> frame_;
};

QTEST_MAIN(ProgramMarksTest)
#include "program_marks_test.moc"
