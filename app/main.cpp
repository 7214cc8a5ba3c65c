/*
 * Answers help, version and invalid command lines before any window exists; only a run request
 * builds the application, whose start either runs the event loop, leaves the file to a copy
 * already running and exits with 0, or fails with 1.
 */
#include <cstdio>

#include "common/licence_notice.h"
#include "app/brenno_app.h"
#include "app/command_line.h"

namespace {

// Exit status for a malformed command line, printed after the error and the usage text.
constexpr int kExitUsage = 64;

}  // namespace

int main(int argc, char* argv[])
{
    const AppCommandLine commandLine = parseAppCommandLine(argc, argv);
    switch (commandLine.request) {
    case AppCommandLine::HELP:
        std::fputs(kAppUsage, stdout);
        return 0;
    case AppCommandLine::VERSION:
        std::printf("brenno %s\n%s", BRENNO_VERSION, kLicenceNotice);
        return 0;
    case AppCommandLine::INVALID:
        std::fprintf(stderr, "brenno: %s\n%s", commandLine.error.c_str(), kAppUsage);
        return kExitUsage;
    case AppCommandLine::RUN:
        break;
    }
    CBrennoApp app(argc, argv);
    switch (app.InitInstance(QString::fromLocal8Bit(commandLine.file.c_str()))) {
    case CBrennoApp::StartOutcome::Started: return app.exec();
    case CBrennoApp::StartOutcome::HandedOver: return 0;
    case CBrennoApp::StartOutcome::Failed: break;
    }
    return 1;
}
