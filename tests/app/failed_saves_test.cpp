// Failed saves, as the user makes them from the menus: on a full disk the old
// file stays byte for byte and no temporary file is left; a pipe, a device or
// a file the user may not write is refused before anything is written, and
// the window never waits on it. The message names the file and the reason.
#include <sys/stat.h>

#include <QDir>
#include <QTest>

#include <optional>

#include "app/brenno_doc.h"
#include "gui/commands/command_ids.h"
#include "app/main_frame.h"
#include "app_test_support.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/late_pipe_reader.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/run_end.h"

// Each test builds its own CMainFrame and runs a Bode analysis so there is a graph to save. It
// then saves through a menu command, with the file dialog and both message boxes answered in
// advance.
class FailedSavesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useTemporarySettings(settingsDir_);
        // Makes QFileDialog use Qt's own widget dialog rather than the platform's, so onNextDialog
        // can find and accept it.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");  // the start of the box's text
        QTest::newRow("program source") << int(ID_FILE_SAVE) << "source.txt"
                                        << "Couldn't write destination file: File too large";
        QTest::newRow("graph image") << int(ID_SAVE_GRAPH_IMAGE) << "graph.png" << "Save image failed:\n80004005";
        QTest::newRow("graph data") << int(ID_SAVE_GRAPH_CSV) << "graph.csv" << "Couldn't write ";
    }

    void fullDiskKeepsTheOldFile()
    {
        QFETCH(int, command);
        QFETCH(QString, name);
        QFETCH(QString, message);
        CMainFrame frame;
        frame.OnCommand(ID_BODE_ANALYSIS);
        QVERIFY(runEnded(frame));
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        // Ends in CRLF and is later compared byte for byte, so any rewrite or truncation of the
        // old file shows.
        const QByteArray old = "what the user saved before\r\n";
        QVERIFY(writeBytes(path, old));

        // Answers are set up before OnCommand because the command shows them modally inside its
        // call. One box takes the overwrite question, the other the error report, and each must be
        // shown.
        onNextDialog<QFileDialog>([path](QFileDialog* dialog) { acceptFileDialog(dialog, path); });
        MessageBoxAnswer overwrite(QMessageBox::Yes);
        MessageBoxAnswer box(QMessageBox::Ok);
        {
            // The limit is in force only for the command, so the test's own reads afterwards are
            // not limited; the report must give "File too large" as the reason.
            FileSizeLimit fullDisk(16);
            frame.OnCommand(command);
        }

        QVERIFY(overwrite.shown());
        QVERIFY(box.shown());
        QCOMPARE(box.icon(), QMessageBox::Critical);
        QVERIFY2(box.text().startsWith(message), qPrintable(box.text()));
        const QString shown = box.text() + "\n" + box.informativeText();
        QVERIFY2(shown.contains(path) && shown.contains("File too large"), qPrintable(shown));
        QCOMPARE(bytesOf(path), old);
        // The listing includes hidden files and must hold only the original name, so no temporary
        // or partial file is left behind.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    void refusedTargetsStayAsTheyWere_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pipe");  // else a read-only file of the user's
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason");
        const QString pipe = "a pipe, not a regular file";
        const QString denied = "Permission denied";
        QTest::newRow("program source into a pipe")
            << int(ID_FILE_SAVE) << "source.txt" << true << "Couldn't open destination file: " << pipe;
        QTest::newRow("graph image into a pipe")
            << int(ID_SAVE_GRAPH_IMAGE) << "graph.png" << true << "Save image failed:\n80004005" << pipe;
        QTest::newRow("graph data into a pipe") << int(ID_SAVE_GRAPH_CSV) << "graph.csv" << true << "Couldn't write " << pipe;
        QTest::newRow("program source, read-only")
            << int(ID_FILE_SAVE) << "source.txt" << false << "Couldn't open destination file: " << denied;
        QTest::newRow("graph image, read-only")
            << int(ID_SAVE_GRAPH_IMAGE) << "graph.png" << false << "Save image failed:\n80004005" << denied;
        QTest::newRow("graph data, read-only") << int(ID_SAVE_GRAPH_CSV) << "graph.csv" << false << "Couldn't write " << denied;
    }

    void refusedTargetsStayAsTheyWere()
    {
        QFETCH(int, command);
        QFETCH(QString, name);
        QFETCH(bool, pipe);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        CMainFrame frame;
        frame.OnCommand(ID_BODE_ANALYSIS);
        QVERIFY(runEnded(frame));
        QTemporaryDir folder;
        // Read, write and search rights for others let a user who does not own the folder reach
        // the file inside it.
        QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                         QFileDevice::WriteOther | QFileDevice::ExeOther));
        const QString path = folder.filePath(name);
        const QByteArray old = "what the user saved before\r\n";
        std::optional<LatePipeReader> reader;
        if (pipe) {
            // A named pipe at the target path; opening it for writing blocks until someone reads.
            // The reader collects whatever arrives, so the test can show that nothing was sent.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0666), 0);
            reader.emplace(QFile::encodeName(path).toStdString());
        } else {
            QVERIFY(writeBytes(path, old));
            // The file is given away and left readable only, so the save, run as the ordinary
            // user, is refused with "Permission denied".
            QVERIFY(giveToOrdinaryUser(QFile::encodeName(path).toStdString()));
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther));
        }

        onNextDialog<QFileDialog>([path](QFileDialog* dialog) { acceptFileDialog(dialog, path); });
        MessageBoxAnswer overwrite(QMessageBox::Yes);
        MessageBoxAnswer box(QMessageBox::Ok);
        {
            // Pipe rows run as the test's own user. In read-only rows, acting() must succeed
            // before the command, and the scope ends it before the checks.
            std::optional<ActingAsOrdinaryUser> user;
            if (!pipe)
                QVERIFY(user.emplace().acting());
            frame.OnCommand(command);
        }

        QVERIFY(box.shown());
        QCOMPARE(box.icon(), QMessageBox::Critical);
        QVERIFY2(box.text().startsWith(message), qPrintable(box.text()));
        const QString shown = box.text() + "\n" + box.informativeText();
        QVERIFY2(shown.contains(path) && shown.contains(reason), qPrintable(shown));
        // A refused save must not take the target as the document's file name.
        QVERIFY(frame.document()->PathName() != path);
        if (pipe) {
            // Nothing may have reached the reader, and stat confirms the path is still a FIFO
            // rather than a regular file put in its place.
            QCOMPARE(reader->received(), std::string());
            struct stat target {};
            QVERIFY(stat(QFile::encodeName(path).constData(), &target) == 0 && S_ISFIFO(target.st_mode));
        } else {
            QCOMPARE(bytesOf(path), old);
        }
        // A FIFO is not a regular file, so QDir::Files lists nothing for pipe rows; read-only rows
        // keep just the original file.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), pipe ? QStringList() : QStringList{name});
    }

private:
    QTemporaryDir settingsDir_;
};

QTEST_MAIN(FailedSavesTest)
#include "failed_saves_test.moc"
