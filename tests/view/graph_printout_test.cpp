/*
 * Checks printGraph writing a PDF into a file. On success the old file is replaced by a whole PDF.
 * On a size limit, a missing folder or a named pipe, printGraph fails, reports "Couldn't write
 * <path>: <reason>" and leaves the old file's bytes alone. Each case runs in its own temporary
 * folder and lists it afterwards, hidden files included, so no leftover file of any name goes
 * unnoticed.
 */
#include <QtTest>

#include <QPrinter>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <optional>

#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/late_pipe_reader.h"
#include "view/graph_drawing.h"
#include "view/graph_printout.h"
#include "tests/view/bode_view_with_curve.h"

namespace {

// A printer as the print dialog leaves it after "print to file".
void printIntoFile(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

}  // namespace

class GraphPrintoutTest : public QObject {
    Q_OBJECT

private slots:
    void printoutIntoAFileReplacesTheOldOneWhole();
    void failedPrintoutLeavesTheOldFileAndNamesIt_data();
    void failedPrintoutLeavesTheOldFileAndNamesIt();
};

void GraphPrintoutTest::printoutIntoAFileReplacesTheOldOneWhole()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("graph.pdf");
    QVERIFY(writeBytes(path, "old printout"));
    QPrinter printer;
    printIntoFile(printer, path);
    QString failure;
    QVERIFY(printGraph(printer, viewWithCurve(), GraphFonts{}, failure));
    const QByteArray pdf = bytesOf(path);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"graph.pdf"});
}

void GraphPrintoutTest::failedPrintoutLeavesTheOldFileAndNamesIt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<bool>("pipe");
    QTest::addColumn<QString>("reason");
    // The full-disk row prints to graph.pdf itself, so the old printout it must keep is the very
    // file being written.
    QTest::newRow("full disk") << "graph.pdf" << true << false << "File too large";
    QTest::newRow("missing folder") << "no/such/graph.pdf" << false << false << "No such file or directory";
    QTest::newRow("pipe") << "pipe.pdf" << false << true << "a pipe, not a regular file";
}

void GraphPrintoutTest::failedPrintoutLeavesTheOldFileAndNamesIt()
{
    QFETCH(QString, name);
    QFETCH(bool, diskFull);
    QFETCH(bool, pipe);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString old = folder.filePath("graph.pdf");
    QVERIFY(writeBytes(old, "old printout"));
    const QString path = folder.filePath(name);
    // The reader opens the pipe late, so a printout that wrote into the pipe instead of refusing
    // it would not hang waiting for a reader; its destructor stops and joins its thread.
    std::optional<LatePipeReader> reader;
    if (pipe) {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        reader.emplace(QFile::encodeName(path).toStdString());
    }
    QPrinter printer;
    printIntoFile(printer, path);
    QString failure;
    {
        // The inner block ends the limit's lifetime right after printGraph, before the files are
        // read back.
        std::optional<FileSizeLimit> limit;
        if (diskFull)
            limit.emplace(64);
        QVERIFY(!printGraph(printer, viewWithCurve(), GraphFonts{}, failure));
    }
    QCOMPARE(failure, QString("Couldn't write %1: %2").arg(path, reason));
    // received() stops the reader; an empty string shows that not one byte went into the pipe.
    if (reader)
        QCOMPARE(reader->received(), std::string());
    QCOMPARE(bytesOf(old), QByteArray("old printout"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"graph.pdf"});
}

QTEST_MAIN(GraphPrintoutTest)
#include "graph_printout_test.moc"
