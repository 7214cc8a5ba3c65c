// brenno-cli: runs a Bode or FILT analysis on a program file and writes the
// graph data, for use in scripts.
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "analysis/analysis_runs.h"
#include "analysis/atomic_file_write.h"
#include "analysis/graph_csv.h"
#include "analysis/licence_notice.h"
#include "analysis/listings.h"
#include "analysis/readings_listing.h"
#include "cli/cli_hooks.h"
#include "cli/cli_options.h"
#include "cli/curve_output.h"
#include "cli/graph_image.h"
#include "cli/interrupts.h"
#include "cli/listing_text.h"
#include "cli/program_input.h"
#include "cli/run_progress.h"
#include "lang/workareas.h"

namespace {

// --image -: the name chooses the format and names the picture in messages.
constexpr const char* kStandardOutputPicture = "standard output.png";

constexpr int kExitClean = 0;
constexpr int kExitFailed = 1;
constexpr int kExitDividedByZero = 2;
constexpr int kExitUsage = 64;

void printError(const std::string& message)
{
    std::fprintf(stderr, "brenno-cli: %s\n", message.c_str());
}

// The output pane's text as it stands, ended as a terminal line.
void printRunMessage(const CliHooks& hooks)
{
    std::string text = hooks.compileOutput.empty() ? hooks.stopMessage : hooks.compileOutput;
    if (text.empty() || text.back() != '\n')
        text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

bool writeStandardOutput(const std::string& bytes)
{
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    if (std::fflush(stdout) == 0 && written)
        return true;
    printError("standard output: cannot write");
    return false;
}

bool writesToFile(const std::string& path) { return !path.empty() && path != kStandardStream; }

ImageRequest imageRequest(const CliOptions& options)
{
    ImageRequest request;
    request.style = options.style.value_or(GRAPH_STYLE_CLASSIC);
    if (options.pageMillimetres) {
        request.pageWidthMm = (*options.pageMillimetres)[0];
        request.pageHeightMm = (*options.pageMillimetres)[1];
    }
    return request;
}

// The picture for --image -, else the listings asked for, else the CSV unless
// it goes to a file or a picture was asked for instead.
bool standardOutputText(const CliOptions& options, const ViewData& view, std::string& text)
{
    if (options.imagePath == kStandardStream) {
        std::string error;
        if (graphImageBytes(kStandardOutputPicture, view, imageRequest(options), text, error))
            return true;
        printError(error);
        return false;
    }
    if (options.code)
        text += listingText(codeListing());
    if (options.points) {
        if (!text.empty())
            text += '\n';
        text += listingText(resultListing(view));
    }
    const bool csvByDefault = !options.code && !options.points && options.csvPath.empty() && options.imagePath.empty();
    if (csvByDefault || options.csvPath == kStandardStream)
        text = graphCsvText(view);
    return true;
}

bool reportWriteFailure(const std::string& path, const FileWriteFailure& failure)
{
    printError("Couldn't write " + path + ": " + failure.reason);
    return false;
}

// Beside its target, or straight into a pipe or device, which a command may write.
bool prepareOutput(PreparedFile& file, const std::string& path, const std::string& bytes)
{
    FileWriteFailure failure;
    return file.prepare(path, bytes, PreparedFile::OtherTargets::WrittenStraight, failure) ||
           reportWriteFailure(path, failure);
}

bool prepareImage(PreparedFile& file, const std::string& path, const ViewData& view, const ImageRequest& request)
{
    std::string bytes;
    std::string error;
    if (graphImageBytes(path, view, request, bytes, error))
        return prepareOutput(file, path, bytes);
    printError(error);
    return false;
}

bool placeOutput(PreparedFile& file, const std::string& path)
{
    FileWriteFailure failure;
    return file.place(failure) || reportWriteFailure(path, failure);
}

// All of the output is made before any file takes its target's place, so a
// failure or an interrupt until then leaves every file as it was; only the
// renames come after.
bool writeResults(const CliOptions& options, const ViewData& view)
{
    PreparedFile csv;
    PreparedFile image;
    if (writesToFile(options.csvPath) && !prepareOutput(csv, options.csvPath, graphCsvText(view)))
        return false;
    if (writesToFile(options.imagePath) && !prepareImage(image, options.imagePath, view, imageRequest(options)))
        return false;
    std::string text;
    if (!standardOutputText(options, view, text) || !writeStandardOutput(text))
        return false;
    return placeOutput(csv, options.csvPath) && placeOutput(image, options.imagePath);
}

// The readings commands: every reading's line, empty where the run took none.
int printReadings(const ViewData& view, RunOutcome outcome)
{
    for (const std::string& note : emptyReadingNotes(view))
        printError(note);
    if (!writeStandardOutput(readingsText(readingLines(view))))
        return kExitFailed;
    if (outcome == RUN_DIVIDED_BY_ZERO)
        return kExitDividedByZero;
    return view.readings.state == READINGS_TAKEN ? kExitClean : kExitFailed;
}

// The curve is sampled with an interrupt asking it to stop, like the run's points.
int writeCurveResults(const CliOptions& options, const ViewData& view, int probe, RunOutcome outcome)
{
    if (outcome != RUN_CLEAN) {
        printError(kCurveNeedsCleanRun);
        return kExitDividedByZero;
    }
    RunProgress progress;
    CurveOutput output;
    {
        const StopRunOnInterrupt stopOnInterrupt(progress);
        output = makeCurveOutput(options, view, probe, progress);
    }
    if (output.stopped) {
        printError("interrupted; nothing was written");
        return exitStatusOfInterrupt(receivedInterrupt());
    }
    if (!output.refusal.empty()) {
        printError(output.refusal);
        return kExitFailed;
    }
    for (const std::string& note : output.notes)
        printError(note);
    PreparedFile csv;
    if (writesToFile(options.csvPath) && !prepareOutput(csv, options.csvPath, output.csv))
        return kExitFailed;
    const bool csvOnStandardOutput = !options.summary && !writesToFile(options.csvPath);
    const std::string& text = csvOnStandardOutput ? output.csv : output.summary;
    if (!writeStandardOutput(text) || !placeOutput(csv, options.csvPath))
        return kExitFailed;
    return kExitClean;
}

// Only while the points are computed does an interrupt ask the run to stop;
// at any other moment it ends brenno-cli while no file has taken its place.
int computeInterruptibly(const RunPlan& plan, RunProgress& progress, bool showProgress)
{
    const StopRunOnInterrupt stopOnInterrupt(progress);
    return computeShowingProgress(plan, progress, showProgress);
}

int runCommand(const CliOptions& options)
{
    std::string program;
    std::string error;
    if (!readProgramText(options.file, program, error)) {
        printError(error);
        return kExitFailed;
    }
    auto view = std::make_unique<ViewData>();
    applySetup(options, view->settings);
    applyJobs(options);
    CliHooks hooks(program);
    hooks.takesReadings = options.readings;
    const RunPlan plan = options.analysis == CLI_BODE ? prepareBodeRun(*view, hooks, view->settings.useProgramFreq)
                                                      : prepareFiltRun(*view, hooks, view->settings.useProgramTime);
    RunProgress progress;
    const int count = computeInterruptibly(plan, progress, !options.quiet && isatty(STDERR_FILENO));
    if (progress.cancelRequested) {
        abandonRun(plan);
        printError("interrupted; nothing was written");
        return exitStatusOfInterrupt(receivedInterrupt());
    }
    const RunOutcome outcome = finishRun(*view, hooks, plan, count);
    printRunMessage(hooks);
    if (outcome == RUN_FAILED)
        return kExitFailed;
    if (options.readings)
        return printReadings(*view, outcome);
    if (options.curve != CURVE_NONE)
        return writeCurveResults(options, *view, plan.probe, outcome);
    applyDisplay(options, view->bode);
    applyCanvas(options, *view);
    if (!writeResults(options, *view))
        return kExitFailed;
    return outcome == RUN_CLEAN ? kExitClean : kExitDividedByZero;
}

}  // namespace

int main(int argc, char** argv)
{
    installInterruptHandlers();
    CliOptions options;
    std::string error;
    if (!parseCliOptions(argc, argv, options, error)) {
        printError(error);
        std::fputs(kCliUsage, stderr);
        return kExitUsage;
    }
    if (options.help) {
        std::fputs(kCliUsage, stdout);
        return kExitClean;
    }
    if (options.version) {
        std::printf("brenno-cli %s\n%s", BRENNO_VERSION, kLicenceNotice);
        return kExitClean;
    }
    const int status = runCommand(options);
    freeWorkAreas();
    return status;
}
