// brenno's command line: --help and --version (name and version, then the
// licence) answer without a window, an unknown option is a usage error, Qt's
// own options pass.
#include <QProcess>
#include <QTest>

#include "common/licence_notice.h"
#include "app/command_line.h"

namespace {

// Builds argv as main would get it, with the program name first. words owns the strings and argv
// only points into them through c_str(), so words has to outlive the call to parseAppCommandLine.
AppCommandLine parse(const QStringList& args)
{
    std::vector<std::string> words{"brenno"};
    for (const QString& arg : args)
        words.push_back(arg.toStdString());
    std::vector<const char*> argv;
    for (const std::string& word : words)
        argv.push_back(word.c_str());
    return parseAppCommandLine(static_cast<int>(argv.size()), argv.data());
}

struct Run {
    int status;
    QByteArray out;
    QByteArray err;
};

// Without any display: a window, or even the window system's start, would fail the run.
Run runBrenno(const QStringList& args)
{
    // Everything except the display variables is passed through, so Qt in the child has no display
    // to open a window on.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess brenno;
    brenno.setProcessEnvironment(environment);
    brenno.start(QStringLiteral(BRENNO_EXE), args);
    brenno.waitForFinished(20000);
    // A crash is reported as status -1, which can never match an expected 0 or 64. Both output
    // streams are read whole once the process has ended.
    return Run{brenno.exitStatus() == QProcess::NormalExit ? brenno.exitCode() : -1, brenno.readAllStandardOutput(),
               brenno.readAllStandardError()};
}

}  // namespace

// Registering the enum lets QTest carry AppCommandLine::Request in a data column and QFETCH it.
Q_DECLARE_METATYPE(AppCommandLine::Request)

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void parsing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<AppCommandLine::Request>("request");
        QTest::addColumn<QString>("fileOrError");
        // The third column holds the expected file name for accepted rows and the expected error
        // text for INVALID rows; parsing() chooses which field to compare.
        QTest::newRow("nothing") << QStringList{} << AppCommandLine::RUN << "";
        QTest::newRow("a file") << QStringList{"step.bn3"} << AppCommandLine::RUN << "step.bn3";
        // --help wins even when it comes after a file name, and the file is then expected to be
        // empty.
        QTest::newRow("help anywhere") << QStringList{"step.bn3", "--help"} << AppCommandLine::HELP << "";
        QTest::newRow("short help") << QStringList{"-h"} << AppCommandLine::HELP << "";
        QTest::newRow("version") << QStringList{"--version"} << AppCommandLine::VERSION << "";
        // Qt's own options are recognised and their values are consumed, so offscreen is not taken
        // as a file name.
        QTest::newRow("Qt option and its value") << QStringList{"-platform", "offscreen", "step.bn3"}
                                                 << AppCommandLine::RUN << "step.bn3";
        QTest::newRow("Qt option with two hyphens and =") << QStringList{"--style=fusion", "step.bn3"}
                                                          << AppCommandLine::RUN << "step.bn3";
        QTest::newRow("Qt flag") << QStringList{"-reverse"} << AppCommandLine::RUN << "";
        // After --, every word is a name, even one that looks like --help.
        QTest::newRow("after -- a name, not an option") << QStringList{"--", "--help"} << AppCommandLine::RUN
                                                        << "--help";
        QTest::newRow("a lone hyphen is a name") << QStringList{"-"} << AppCommandLine::RUN << "-";
        QTest::newRow("unknown option") << QStringList{"--fast"} << AppCommandLine::INVALID
                                        << "unknown option --fast";
        QTest::newRow("unknown short option") << QStringList{"-x", "step.bn3"} << AppCommandLine::INVALID
                                              << "unknown option -x";
        // -style takes a value, so when it is the last word it is an error and not a flag.
        QTest::newRow("Qt option without its value") << QStringList{"-style"} << AppCommandLine::INVALID
                                                     << "-style needs a value";
        QTest::newRow("two files") << QStringList{"a.bn3", "b.bn3"} << AppCommandLine::INVALID
                                   << "more than one file given";
    }

    void parsing()
    {
        QFETCH(QStringList, args);
        QFETCH(AppCommandLine::Request, request);
        QFETCH(QString, fileOrError);
        const AppCommandLine commandLine = parse(args);
        QCOMPARE(commandLine.request, request);
        const std::string& text = request == AppCommandLine::INVALID ? commandLine.error : commandLine.file;
        QCOMPARE(QString::fromStdString(text), fileOrError);
    }

    void helpAndVersionPrintAndEndWithoutAWindow()
    {
        const Run help = runBrenno({"--help"});
        QCOMPARE(help.status, 0);
        QCOMPARE(help.out, QByteArray(kAppUsage));
        QCOMPARE(help.err, QByteArray());

        const Run version = runBrenno({"--version"});
        QCOMPARE(version.status, 0);
        // The version text is the program name and BRENNO_VERSION on one line, followed directly
        // by kLicenceNotice.
        QCOMPARE(version.out, QByteArray("brenno " BRENNO_VERSION "\n") + kLicenceNotice);
    }

    void unknownOptionIsAUsageError()
    {
        const Run run = runBrenno({"--fast", "step.bn3"});
        // A usage error exits with status 64 and writes nothing to standard output. It prefixes
        // the message with the program name and then repeats the usage text on standard error.
        QCOMPARE(run.status, 64);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, QByteArray("brenno: unknown option --fast\n") + kAppUsage);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
