#include <QtTest>

#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/resource.h>

#include "graph_frame.h"
#include "tests/support/file_bytes.h"
#include "tests/support/image_file_names.h"

namespace {

const char kSample[] =
    "H(s) = (1-exp(-s*1.2))/s;\r\nFREQ 0.1, 10, 80, GEO;\r\nTIME 0.01, 5, 80;\r\n"
    "FILT 4.0, 0.0, 4.0, 0.2;\r\nPROBE H(s);\r\n/* 0-order Hold (sampling period 1.2sec) */\r\n";

// What a long-delay picture may take, as address space (libraries and thread
// stacks included): a tenth of what a grid copied for every turn took.
constexpr rlim_t kLongDelayAddressSpace = 256ull << 20;

// AddressSanitizer reserves far more address space than any limit here.
constexpr bool kAddressSpaceCanBeLimited =
#ifdef __SANITIZE_ADDRESS__
    false;
#else
    true;
#endif

struct CliRun {
    int status;
    QByteArray out;
    QByteArray err;
};

// fileSizeLimit: files the command writes cannot grow past that many KiB, as on a full disk.
CliRun runCli(const QStringList& arguments, int fileSizeLimit = 0)
{
    QProcess process;
    if (fileSizeLimit > 0)
        process.start("bash", QStringList{"-c", QString("ulimit -f %1; trap '' XFSZ; exec \"$0\" \"$@\"").arg(fileSizeLimit),
                                          BRENNO_CLI} + arguments);
    else
        process.start(BRENNO_CLI, arguments);
    process.waitForFinished(60000);
    return CliRun{process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// brenno-cli with its address space limited (setrlimit), ended should it run
// past the budget. crashed: it ended by a signal, or ran past the budget.
CliRun runWithinLimits(const QStringList& arguments, rlim_t addressSpace, int budgetMs, bool& crashed)
{
    QProcess process;
    process.setChildProcessModifier([addressSpace] {
        const rlimit limit{addressSpace, addressSpace};
        setrlimit(RLIMIT_AS, &limit);
    });
    process.start(BRENNO_CLI, arguments);
    const bool finished = process.waitForFinished(budgetMs);
    if (!finished)
        process.kill();
    process.waitForFinished();
    crashed = !finished || process.exitStatus() != QProcess::NormalExit;
    return CliRun{process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// A PDF names the second it was made; two runs may fall in different seconds.
QByteArray withoutCreationDate(QByteArray bytes)
{
    static const QRegularExpression date("/CreationDate \\(D:\\d+Z\\)");
    const QRegularExpressionMatch match = date.match(QString::fromLatin1(bytes));
    return match.hasMatch() ? bytes.remove(match.capturedStart(), match.capturedLength()) : bytes;
}

}  // namespace

class CliImageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void drawsTheGraphOfTheRun_data();
    void drawsTheGraphOfTheRun();
    void fitDrawsTheGraphFillingThePicture();
    void modernStyleIsTheDefault_data();
    void modernStyleIsTheDefault();
    void modernStyleDrawsAtTheAskedSize();
    void modernStyleDrawsTheWholeFamily();
    void nyquistAndNicholsDrawInTheModernStyle();
    void rejectsBadSizesAndPaths_data();
    void rejectsBadSizesAndPaths();
    void fullDiskKeepsTheOldImage_data();
    void fullDiskKeepsTheOldImage();
    void drawsFromAnInstallation();
    void longDelayPicturesAreBounded_data();
    void longDelayPicturesAreBounded();
    void aRunWithoutMemorySaysSo();
    void drawsToStandardOutputAsPng();

private:
    QString writeLongDelayLoop();

    QTemporaryDir dir_;
    QString program_;
};

void CliImageTest::initTestCase()
{
    program_ = dir_.filePath("sample.txt");
    QFile file(program_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kSample);
}

void CliImageTest::drawsTheGraphOfTheRun_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("bode, default canvas") << QStringList{"bode", "--style", "classic"} << "bode.png" << QSize(400, 300);
    QTest::newRow("filt, larger canvas")
        << QStringList{"filt", "--from-program", "--style", "classic", "--size", "800x600"} << "time.bmp"
        << QSize(800, 600);
}

void CliImageTest::drawsTheGraphOfTheRun()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QString path = dir_.filePath(name);
    const CliRun run = runCli(arguments << "--image" << path << program_);
    QCOMPARE(run.status, 0);
    // The image replaces the CSV on standard output.
    QVERIFY(run.out.isEmpty());
    const QImage image(path);
    QCOMPARE(image.size(), size);
    // The graph frame stays at the view's default rectangle, (80, 60)-(240, 180),
    // whatever the canvas size, as after the size dialog.
    QCOMPARE(qGray(image.pixel(160, 60)), 0);
    QCOMPARE(qGray(image.pixel(160, 180)), 0);
    QCOMPARE(qGray(image.pixel(160, 181)), 255);
}

void CliImageTest::fitDrawsTheGraphFillingThePicture()
{
    const QString path = dir_.filePath("report.png");
    const CliRun run = runCli({"bode", "--fit", "--image", path, "--size", "1200x800", program_});
    QCOMPARE(run.status, 0);
    const QImage image(path);
    QCOMPARE(image.size(), QSize(1200, 800));
    const QRect frame = graphFrame(image);
    QVERIFY2(frame.width() > 0.85 * 1200 && frame.height() > 0.85 * 800,
             qPrintable(QString("%1x%2").arg(frame.width()).arg(frame.height())));
}

void CliImageTest::modernStyleIsTheDefault_data() { addImageFileNameRows(); }

// A picture without a named style is the modern one, byte for byte, and
// differs from the classic one.
void CliImageTest::modernStyleIsTheDefault()
{
    QFETCH(QString, name);
    const QString plain = dir_.filePath("plain-" + name);
    const QString modern = dir_.filePath("modern-" + name);
    const QString classic = dir_.filePath("classic-" + name);
    QCOMPARE(runCli({"filt", "--from-program", "--image", plain, program_}).status, 0);
    QCOMPARE(runCli({"filt", "--from-program", "--style", "modern", "--image", modern, program_}).status, 0);
    QCOMPARE(runCli({"filt", "--from-program", "--style", "classic", "--image", classic, program_}).status, 0);
    QVERIFY(!bytesOf(plain).isEmpty());
    QCOMPARE(withoutCreationDate(bytesOf(modern)), withoutCreationDate(bytesOf(plain)));
    QVERIFY(withoutCreationDate(bytesOf(classic)) != withoutCreationDate(bytesOf(plain)));
}

void CliImageTest::modernStyleDrawsAtTheAskedSize()
{
    const QString png = dir_.filePath("modern.png");
    const CliRun run = runCli({"bode", "--style", "modern", "--image", png, "--size", "1200x800", program_});
    QVERIFY2(run.status == 0, run.err);
    QCOMPARE(QImage(png).size(), QSize(1200, 800));
    // A PDF page takes the same numbers in points.
    const QString pdf = dir_.filePath("modern.pdf");
    QCOMPARE(runCli({"filt", "--style", "modern", "--image", pdf, "--size", "600x400", program_}).status, 0);
    QVERIFY(bytesOf(pdf).contains("/MediaBox [0 0 600.000000 400.000000]"));
    // A page in millimetres, to the nearest whole point: 160 x 100 mm is 454 x 283 points.
    const QString svg = dir_.filePath("modern.svg");
    QCOMPARE(runCli({"bode", "--style", "modern", "--image", svg, "--size", "160x100mm", program_}).status, 0);
    QVERIFY(bytesOf(svg).contains("<svg width=\"160.161mm\" height=\"99.8361mm\""));
}

void CliImageTest::modernStyleDrawsTheWholeFamily()
{
    const QString family = dir_.filePath("family.txt");
    QFile file(family);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("K = 2;\r\nL(s) = K/(s*(s+1)*(s+2));\r\nFREQ 0.1, 10, 40, GEO;\r\nPROBE L(s);\r\n");
    file.close();
    const QString svg = dir_.filePath("family.svg");
    const CliRun run = runCli({"bode", "--vary", "K=0.5,2,8", "--style", "modern", "--image", svg, family});
    QVERIFY2(run.status == 0, run.err);
    const QByteArray drawn = bytesOf(svg);
    for (const char* legend : {">K = 0.5<", ">K = 2<", ">K = 8<"})
        QVERIFY2(drawn.contains(legend), legend);
}

void CliImageTest::nyquistAndNicholsDrawInTheModernStyle()
{
    const QString png = dir_.filePath("nyquist.png");
    const CliRun nyquist = runCli({"nyquist", "--from-program", "--image", png, "--size", "900x700", program_});
    QVERIFY2(nyquist.status == 0, nyquist.err);
    QVERIFY(nyquist.out.isEmpty());
    QCOMPARE(QImage(png).size(), QSize(900, 700));
    // The CSV still goes where --csv sends it, the style is modern without asking.
    const QString svg = dir_.filePath("nichols.svg");
    const CliRun nichols = runCli({"nichols", "--style", "modern", "--csv", "-", "--image", svg, "--size", "160x100mm",
                                   program_});
    QVERIFY2(nichols.status == 0, nichols.err);
    QVERIFY(nichols.out.startsWith("omega[rad/sec]"));
    QVERIFY(nichols.out.contains(", phase[deg], gain[dB] \r\n"));
    QVERIFY(bytesOf(svg).contains("<svg width=\"160.161mm\" height=\"99.8361mm\""));
    const CliRun piped = runCli({"nyquist", "--image", "-", program_});
    QCOMPARE(piped.status, 0);
    QVERIFY(piped.out.startsWith("\x89PNG"));
}

void CliImageTest::rejectsBadSizesAndPaths_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::newRow("width below 400") << QStringList{"--image", "g.png", "--size", "399x300"} << 64;
    QTest::newRow("height above 2000") << QStringList{"--image", "g.png", "--size", "400x2001"} << 64;
    QTest::newRow("size without image") << QStringList{"--size", "800x600"} << 64;
    QTest::newRow("fit without image") << QStringList{"--fit"} << 64;
    QTest::newRow("style without image") << QStringList{"--style", "modern"} << 64;
    QTest::newRow("unknown style") << QStringList{"--image", "g.png", "--style", "fancy"} << 64;
    QTest::newRow("millimetres for a raster picture")
        << QStringList{"--style", "modern", "--image", "g.png", "--size", "160x100mm"} << 64;
    QTest::newRow("millimetres in the classic style")
        << QStringList{"--style", "classic", "--image", "g.pdf", "--size", "160x100mm"} << 64;
    QTest::newRow("fit in the modern style") << QStringList{"--style", "modern", "--fit", "--image", "g.png"} << 64;
    QTest::newRow("page below 20 mm") << QStringList{"--style", "modern", "--image", "g.pdf", "--size", "19x100mm"} << 64;
    QTest::newRow("unknown extension") << QStringList{"--style", "classic", "--image", "g.txt"} << 1;
}

void CliImageTest::rejectsBadSizesAndPaths()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    for (QString& argument : arguments)
        if (argument.startsWith("g."))
            argument = dir_.filePath(argument);
    const CliRun run = runCli(QStringList{"bode"} << arguments << program_);
    QCOMPARE(run.status, status);
    if (status == 1)
        QVERIFY(run.err.contains("Save image failed: 80004005"));
    QVERIFY(!QFile::exists(dir_.filePath("g.png")));
}

void CliImageTest::fullDiskKeepsTheOldImage_data() { addImageFileNameRows(); }

void CliImageTest::fullDiskKeepsTheOldImage()
{
    QFETCH(QString, name);
    // Both styles, and the loop graphs, encode in memory and hand the bytes to the same write.
    const QStringList commands[] = {{"bode", "--style", "classic"}, {"bode", "--style", "modern"}, {"nyquist"}};
    for (const QStringList& command : commands) {
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        const QByteArray old(3000, 'o');
        QVERIFY(writeBytes(path, old));
        const CliRun run = runCli(command + QStringList{"--image", path, program_}, 1);
        QVERIFY2(run.status == 1, qPrintable(command.join(' ')));
        QVERIFY2(run.err.contains(QString("Couldn't write " + path + ": File too large").toUtf8()), run.err);
        QCOMPARE(bytesOf(path), old);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
}

// An installed brenno-cli finds the image part in the installation's library folder.
void CliImageTest::drawsFromAnInstallation()
{
    const QString prefix = dir_.filePath("prefix");
    QProcess install;
    install.start(CMAKE_COMMAND, {"--install", BUILD_DIR, "--prefix", prefix});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
    const QString path = dir_.filePath("installed.png");
    QProcess process;
    process.start(prefix + "/bin/brenno-cli", {"bode", "--image", path, program_});
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    QCOMPARE(QImage(path).size(), QSize(400, 300));
}

// "-" names standard output, where the picture goes as PNG; no file of that name appears.
void CliImageTest::drawsToStandardOutputAsPng()
{
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    process.start(BRENNO_CLI, {"bode", "--image", "-", "--size", "800x600", program_});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QByteArray out = process.readAllStandardOutput();
    QVERIFY(out.startsWith("\x89PNG\r\n"));
    QCOMPARE(QImage::fromData(out, "PNG").size(), QSize(800, 600));
    QVERIFY(!QFile::exists(dir_.filePath("-")));

    const CliRun clash = runCli({"bode", "--image", "-", "--csv", "-", program_});
    QCOMPARE(clash.status, 64);
    QVERIFY(clash.out.isEmpty());
}

// A loop with a delay of 100 s winds through some 16000 turns of phase over
// 0.01 to 1000 rad/s. Its pictures are drawn within a bound of memory, here
// an address space a fraction of what a grid copied for every turn took, and
// of time, here a budget generous for a loaded machine; the picture file is
// bounded too.
QString CliImageTest::writeLongDelayLoop()
{
    const QString loop = dir_.filePath("delay.txt");
    QFile text(loop);
    if (text.open(QIODevice::WriteOnly))
        text.write("T = 100; L(s) = exp(-T*s)/(s+1); PROBE L(s);");
    return loop;
}

void CliImageTest::longDelayPicturesAreBounded_data()
{
    QTest::addColumn<QString>("analysis");
    QTest::addColumn<QString>("file");
    QTest::newRow("nichols png") << "nichols" << "delay.png";
    QTest::newRow("nichols pdf") << "nichols" << "delay.pdf";
    QTest::newRow("nichols svg") << "nichols" << "delay.svg";
    QTest::newRow("nyquist png") << "nyquist" << "delay.png";
}

void CliImageTest::longDelayPicturesAreBounded()
{
    if (!kAddressSpaceCanBeLimited)
        QSKIP("AddressSanitizer's address space cannot be limited");
    QFETCH(QString, analysis);
    QFETCH(QString, file);
    const QString loop = writeLongDelayLoop();
    const QString image = dir_.filePath(file);
    bool crashed = false;
    const CliRun run = runWithinLimits(
        {analysis, "--geo", "--start", "0.01", "--end", "1000", "--image", image, loop}, kLongDelayAddressSpace,
        120000, crashed);
    QVERIFY2(!crashed, run.err);
    QVERIFY2(run.status == 0, run.err);
    QVERIFY(QFileInfo(image).size() > 0);
    QVERIFY(QFileInfo(image).size() < 20 * 1024 * 1024);
}

// Short of memory wherever it may be, from loading the libraries to drawing
// and writing the picture, brenno-cli makes its picture or says why not and
// ends with status 1, its file as it was: never by a signal.
void CliImageTest::aRunWithoutMemorySaysSo()
{
    if (!kAddressSpaceCanBeLimited)
        QSKIP("AddressSanitizer's address space cannot be limited");
    const QString loop = writeLongDelayLoop();
    const QString image = dir_.filePath("starved.svg");
    for (rlim_t megabytes = 64; megabytes <= 160; megabytes += 6) {
        QFile::remove(image);
        bool crashed = false;
        const CliRun run = runWithinLimits(
            {"nichols", "--geo", "--start", "0.01", "--end", "1000", "--image", image, loop}, megabytes << 20, 120000,
            crashed);
        const QByteArray limit = QByteArray::number(qulonglong(megabytes)) + " MB: ";
        QVERIFY2(!crashed, limit + run.err);
        if (run.status == 0) {
            QVERIFY2(QFileInfo(image).size() > 0, limit);
            continue;
        }
        QVERIFY2(run.status == 1, limit + run.err);
        QVERIFY2(run.err.startsWith("brenno-cli: ") || run.err.contains("\nbrenno-cli: "), limit + run.err);
        QVERIFY2(!QFileInfo::exists(image), limit);
    }
}

QTEST_MAIN(CliImageTest)
#include "cli_image_test.moc"
