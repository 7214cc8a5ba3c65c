// Unsaved edits of the program source are never lost without a question, and the
// caption shows that there are some.
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include "app/brenno_doc.h"
#include "gui/commands/command_ids.h"
#include "app/main_frame.h"
#include "app_test_support.h"
#include "panes/edit_text_wnd.h"
#include "tests/support/file_bytes.h"

namespace {

// Typed at the start of the text, so the edited text always begins with it; its length is also the
// number of backspaces that remove it again.
const QString kEdit = QStringLiteral("PROBE 1;");
// Compared exactly with the editor's text after an open or a drop, and with the file's bytes at
// the end of each row to show that the file is never written.
const QString kOtherFileText = QStringLiteral("PROBE 2;\r\n");

// Each way of leaving the current text; everyActionAsksFirst pairs each one with each Reply, which
// gives 25 rows.
enum class Action { New, Open, Drop, Exit, CloseButton };
// What the user does with the question; SaveFails picks a folder that does not exist.
enum class Reply { Save, SaveFails, SaveDialogCancelled, Discard, Cancel };

}  // namespace

// Lets the QTest data columns and QFETCH carry these enums.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Reply)

class UnsavedEditsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useTemporarySettings(settingsDir_);
        // With native dialogs off, the save dialog is a Qt widget that the test can accept or
        // reject.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        otherFile_ = dir_.filePath("other.txt");
        QVERIFY(writeBytes(otherFile_, kOtherFileText.toLatin1()));
    }

    void init()
    {
        frame_ = std::make_unique<CMainFrame>();
        // The question box is replaced: each call is counted, its title is kept, and it gives back
        // the answer set by scriptReply.
        frame_->document()->SetUnsavedEditsQuestion([this](QWidget*, const QString& title) {
            ++questions_;
            askedTitle_ = title;
            return answer_;
        });
        // Starts from zero in every test, so each count covers that test alone.
        questions_ = 0;
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
    }

    void cleanup()
    {
        frame_.reset();
        // A failure box set up for a SaveFails row does not carry over into the next test.
        failureBox_.reset();
    }

    void captionMarksUnsavedEdits()
    {
        // An untitled document shows nothing before " - Brenno".
        QCOMPARE(frame_->windowTitle(), QStringLiteral(" - Brenno"));
        typeIntoEditor();
        QCOMPARE(frame_->windowTitle(), QStringLiteral("* - Brenno"));
        editor()->undo();
        QCOMPARE(frame_->windowTitle(), QStringLiteral(" - Brenno"));
        typeIntoEditor();
        // Deleting the typed characters by hand, rather than by undo, also clears the mark.
        for (qsizetype i = 0; i < kEdit.size(); ++i)
            QTest::keyClick(editor(), Qt::Key_Backspace);
        QCOMPARE(frame_->windowTitle(), QStringLiteral(" - Brenno"));

        // The typed text is gone again, so the open goes ahead without a question.
        QCOMPARE(frame_->document()->OpenDocumentFile(otherFile_), OpenOutcome::Opened);
        QCOMPARE(frame_->windowTitle(), QStringLiteral("other.txt - Brenno"));
        typeIntoEditor();
        QCOMPARE(frame_->windowTitle(), QStringLiteral("*other.txt - Brenno"));
    }

    void savingNamesTheDocumentAndClearsTheMark()
    {
        typeIntoEditor();
        const QString path = dir_.filePath("saved.txt");
        onNextDialog<QFileDialog>([path](QFileDialog* dialog) { acceptFileDialog(dialog, path); });
        frame_->OnCommand(ID_FILE_SAVE);
        QCOMPARE(frame_->windowTitle(), QStringLiteral("saved.txt - Brenno"));
        QCOMPARE(frame_->document()->PathName(), path);
        // The file holds exactly what the editor showed, read back as Latin-1.
        QCOMPARE(QString::fromLatin1(bytesOf(path)), frame_->editTextWnd()->Text());
    }

    void withoutEditsNothingIsAsked()
    {
        QCOMPARE(frame_->document()->OpenDocumentFile(otherFile_), OpenOutcome::Opened);
        QVERIFY(frame_->close());
        QCOMPARE(questions_, 0);
    }

    void unreadableFileIsReportedBeforeAnyQuestion()
    {
        typeIntoEditor();
        MessageBoxAnswer error(QMessageBox::Ok);
        // The failure is shown first and the question never comes, so the edits stay in the
        // editor.
        QCOMPARE(frame_->document()->OpenDocumentFile(dir_.filePath("missing.txt")), OpenOutcome::Failed);
        QVERIFY(error.shown());
        QCOMPARE(questions_, 0);
        QVERIFY(editor()->toPlainText().startsWith(kEdit));
    }

    void everyActionAsksFirst_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<Reply>("reply");
        const std::pair<const char*, Action> actions[] = {{"new", Action::New},
                                                          {"open", Action::Open},
                                                          {"drop", Action::Drop},
                                                          {"exit", Action::Exit},
                                                          {"close button", Action::CloseButton}};
        const std::pair<const char*, Reply> replies[] = {{"save", Reply::Save},
                                                         {"save fails", Reply::SaveFails},
                                                         {"save dialog cancelled", Reply::SaveDialogCancelled},
                                                         {"discard", Reply::Discard},
                                                         {"cancel", Reply::Cancel}};
        // Row names read like "new, save".
        for (const auto& [actionName, action] : actions)
            for (const auto& [replyName, reply] : replies)
                QTest::addRow("%s, %s", actionName, replyName) << action << reply;
    }

    void everyActionAsksFirst()
    {
        QFETCH(Action, action);
        QFETCH(Reply, reply);
        // Opening other.txt names the document, so the question's title and the caption both carry
        // that name.
        QCOMPARE(frame_->document()->OpenDocumentFile(otherFile_), OpenOutcome::Opened);
        typeIntoEditor();
        const QString edited = frame_->editTextWnd()->Text();
        // Set up before the action, because the question and the dialogs come up while the action
        // runs.
        const QString savePath = scriptReply(reply);

        perform(action);

        QCOMPARE(questions_, 1);
        QCOMPARE(askedTitle_, QStringLiteral("other.txt"));
        // Only Save and Discard let the action go on; a failed save, a cancelled save dialog and
        // Cancel all keep the edits and the mark.
        const bool goesOn = reply == Reply::Save || reply == Reply::Discard;
        QCOMPARE(actionDone(action), goesOn);
        if (!goesOn) {
            QCOMPARE(frame_->editTextWnd()->Text(), edited);
            QCOMPARE(frame_->windowTitle(), QStringLiteral("*other.txt - Brenno"));
        } else if (frame_->isVisible()) {
            QCOMPARE(frame_->windowTitle(), captionAfter(action));
        }
        if (reply == Reply::Save)
            QCOMPARE(QString::fromLatin1(bytesOf(savePath)), edited);
        if (reply == Reply::SaveFails)
            QVERIFY(failureBox_->shown());
        // In every row other.txt keeps its bytes; a save writes only to the path picked in the
        // dialog.
        QCOMPARE(QString::fromLatin1(bytesOf(otherFile_)), kOtherFileText);
    }

private:
    QPlainTextEdit* editor() const { return frame_->editTextWnd()->editor(); }

    void typeIntoEditor()
    {
        // The cursor goes to the start, so kEdit ends up before any text that is already there.
        editor()->moveCursor(QTextCursor::Start);
        QTest::keyClicks(editor(), kEdit);
    }

    // The answer to the question and to what follows it; the path a save writes.
    QString scriptReply(Reply reply)
    {
        // SaveFails and SaveDialogCancelled still answer Save; only the file dialog that follows
        // is different.
        answer_ = reply == Reply::Discard  ? UnsavedEditsAnswer::Discard
                  : reply == Reply::Cancel ? UnsavedEditsAnswer::Cancel
                                           : UnsavedEditsAnswer::Save;
        // Removing the file means that a file left by an earlier row cannot make a save look as if
        // it worked.
        const QString path = dir_.filePath(reply == Reply::SaveFails ? "no/such/folder/x.txt" : "answer.txt");
        QFile::remove(path);
        if (reply == Reply::SaveDialogCancelled)
            onNextDialog<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        else if (reply == Reply::Save || reply == Reply::SaveFails)
            onNextDialog<QFileDialog>([path](QFileDialog* dialog) { acceptFileDialog(dialog, path); });
        // Expects the error box that a failed write shows, and answers it with Ok.
        if (reply == Reply::SaveFails)
            failureBox_ = std::make_unique<MessageBoxAnswer>(QMessageBox::Ok);
        return path;
    }

    void perform(Action action)
    {
        switch (action) {
        case Action::New: frame_->OnCommand(ID_FILE_NEW); break;
        case Action::Open: frame_->document()->OpenDocumentFile(otherFile_); break;
        // The same path twice: the test still expects a single question and the editor holding one
        // copy of the file's text.
        case Action::Drop: dropFiles({otherFile_, otherFile_}); break;
        case Action::Exit: frame_->OnCommand(ID_APP_EXIT); break;
        case Action::CloseButton: frame_->close(); break;
        }
    }

    bool actionDone(Action action) const
    {
        switch (action) {
        // New leaves the editor empty.
        case Action::New: return frame_->editTextWnd()->Text().isEmpty();
        case Action::Open:
        case Action::Drop: return frame_->editTextWnd()->Text() == kOtherFileText;
        case Action::Exit:
        case Action::CloseButton: return !frame_->isVisible();
        }
        // Gives false for a value that is none of the enumerators.
        return false;
    }

    // The text just made new or opened is the unmodified state: no mark.
    static QString captionAfter(Action action)
    {
        return action == Action::New ? QStringLiteral(" - Brenno") : QStringLiteral("other.txt - Brenno");
    }

    void dropFiles(const QStringList& paths)
    {
        // Both events point to this object; sendEvent delivers them synchronously, so it lives
        // long enough.
        QMimeData files;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        files.setUrls(urls);
        // A drop follows the drag's entry, as the window system delivers them.
        QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(frame_.get(), &enter);
        QDropEvent drop(QPointF(400, 300), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        // The drop goes to the main window itself, at the same point where the drag entered.
        QCoreApplication::sendEvent(frame_.get(), &drop);
    }

    QTemporaryDir settingsDir_;
    QTemporaryDir dir_;
    QString otherFile_;
    std::unique_ptr<CMainFrame> frame_;
    // Set only for SaveFails rows; it stays null in all other rows.
    std::unique_ptr<MessageBoxAnswer> failureBox_;
    // Cancel until scriptReply sets an answer, so a question that no row expects does not discard
    // the edits.
    UnsavedEditsAnswer answer_ = UnsavedEditsAnswer::Cancel;
    // Counts the calls to the replaced question; each action row expects exactly one.
    int questions_ = 0;
    // The title of the last question asked.
    QString askedTitle_;
};

QTEST_MAIN(UnsavedEditsTest)
#include "unsaved_edits_test.moc"
