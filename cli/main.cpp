// brenno-cli: runs a Bode or FILT analysis on a program file and writes the
// graph data, for use in scripts.
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "analysis/run/analysis_runs.h"
#include "analysis/family/family_outputs.h"
#include "analysis/family/family_run.h"
#include "analysis/output/graph_csv.h"
#include "common/licence_notice.h"
#include "analysis/output/code_listing.h"
#include "analysis/output/readings_listing.h"
#include "batch/batch_hooks.h"
#include "cli/cli_options.h"
#include "cli/command_output.h"
#include "cli/curve_output.h"
#include "cli/exit_status.h"
#include "cli/graph_image.h"
#include "cli/interrupts.h"
#include "batch/listing_text.h"
#include "cli/memory_failure.h"
#include "cli/program_input.h"
#include "cli/program_notes.h"
#include "cli/root_locus_output.h"
#include "cli/run_progress.h"
#include "cli/search_output.h"
#include "lang/workareas.h"

namespace {

// A run's message as the output pane shows it, ended as a terminal line.
void printMessage(std::string text)
{
    if (text.empty() || text.back() != '\n')
        text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

// A family curve's message with every line after the curve's name, its notes included.
std::string namedLines(const std::string& legend, const std::string& message)
{
    std::string named;
    size_t from = 0;
    do {
        const size_t feed = message.find('\n', from);
        const size_t end = feed == std::string::npos ? message.size() : feed + 1;
        named += legend + ": " + message.substr(from, end - from);
        from = end;
    } while (from < message.size());
    return named;
}

// The run's message; a family's, one message a curve, each line after its legend.
void printRunMessages(const BatchHooks& hooks, const ViewData& view)
{
    const std::string first = hooks.compileOutput.empty() ? hooks.stopMessage : hooks.compileOutput;
    if (view.curves.empty()) {
        printMessage(first);
        return;
    }
    for (size_t i = 0; i < view.curves.size(); ++i)
        printMessage(namedLines(view.curves[i].legend, i == 0 ? first : view.curves[i].message));
}

ImageRequest imageRequest(const CliOptions& options)
{
    ImageRequest request;
    request.style = imageStyle(options);
    if (options.pageMillimetres) {
        request.pageWidthMm = (*options.pageMillimetres)[0];
        request.pageHeightMm = (*options.pageMillimetres)[1];
    }
    return request;
}

PictureMaker runPicture(const CliOptions& options, const ViewData& view)
{
    return [&view, request = imageRequest(options)](const std::string& path, std::string& bytes, std::string& error) {
        return graphImageBytes(path, view, request, bytes, error);
    };
}

// The CSV unless it goes to a file or a picture or listing was asked for instead.
bool csvOnStandardOutput(const CliOptions& options)
{
    const bool csvByDefault = !options.code && !options.points && options.csvPath.empty() && options.imagePath.empty();
    return csvByDefault || options.csvPath == kStandardStream;
}

// The listings asked for, else the CSV when it goes to standard output.
std::string standardOutputText(const WorkAreas& w, const CliOptions& options, const ViewData& view,
                               const std::string& csv)
{
    if (csvOnStandardOutput(options))
        return csv;
    std::string text;
    if (options.code)
        text += listingText(codeListing(w));
    if (options.points) {
        if (!text.empty())
            text += '\n';
        text += listingText(familyResultListing(view));
    }
    return text;
}

bool writeResults(const WorkAreas& w, const CliOptions& options, const ViewData& view)
{
    const bool csvWritten = csvOnStandardOutput(options) || !options.csvPath.empty();
    const std::string csv = csvWritten ? familyCsvText(view) : std::string();
    return writeCommandOutput(options, csv, runPicture(options, view), standardOutputText(w, options, view, csv));
}

// A family's readings: a block a curve, headed by its legend as a "curve, LEGEND"
// line, the blocks apart by an empty line; the notes say whose they are.
std::string familyReadingsText(const ViewData& view, bool& allTaken)
{
    std::string text;
    auto shown = std::make_unique<ViewData>();
    for (const CurveResult& curve : view.curves) {
        showCurve(view, curve, *shown);
        for (const std::string& note : readingNotes(*shown))
            printError(curve.legend + ": " + note);
        if (!text.empty())
            text += '\n';
        text += "curve, " + curve.legend + "\n" + runReadingsText(*shown);
        allTaken = allTaken && curve.readings.state == READINGS_TAKEN;
    }
    return text;
}

// The readings commands: every reading's line, empty where the run took none.
int printReadings(const ViewData& view, RunOutcome outcome)
{
    bool allTaken = view.readings.state == READINGS_TAKEN;
    std::string text;
    if (view.curves.empty()) {
        for (const std::string& note : readingNotes(view))
            printError(note);
        text = runReadingsText(view);
    } else {
        text = familyReadingsText(view, allTaken);
    }
    if (!writeStandardOutput(text))
        return kExitFailed;
    if (outcome == RUN_DIVIDED_BY_ZERO)
        return kExitDividedByZero;
    return allTaken ? kExitClean : kExitFailed;
}

// The loop's curves outlive the picture maker, which draws from them.
PictureMaker loopPicture(const CliOptions& options, const ViewData& view, const CurveOutput& output)
{
    LoopImage image;
    image.nichols = options.curve == CURVE_NICHOLS;
    for (const NyquistCurve& curve : output.curves)
        image.curves.push_back(&curve);
    image.legends = output.legends;
    image.bode = view.bode;
    image.wrapPhase = options.wrapPhase.value_or(-1);
    image.canvas = options.imageSize.value_or(view.canvasSize);
    return [image, request = imageRequest(options)](const std::string& path, std::string& bytes, std::string& error) {
        return loopImageBytes(path, image, request, bytes, error);
    };
}

// The summary, else the CSV unless it goes to a file or a picture was asked for instead.
std::string curveStandardOutput(const CliOptions& options, const CurveOutput& output)
{
    const bool csvByDefault = options.csvPath.empty() && options.imagePath.empty();
    if (options.summary)
        return output.summary;
    if (csvByDefault || options.csvPath == kStandardStream)
        return output.csv;
    return std::string();
}

// The curve is sampled with an interrupt asking it to stop, like the run's points.
int writeCurveResults(WorkAreas& w, const CliOptions& options, const ViewData& view, const std::string& program,
                      RunOutcome outcome)
{
    // A family makes the curves of its clean runs; a single run needs to be clean.
    if (outcome != RUN_CLEAN && view.curves.empty()) {
        printError(kCurveNeedsCleanRun);
        return kExitDividedByZero;
    }
    RunProgress progress;
    CurveOutput output;
    {
        const StopRunOnInterrupt stopOnInterrupt(progress);
        output = makeCurveOutput(w, options, view, program, progress);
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
    if (output.curves.empty())
        return kExitDividedByZero;
    const bool written =
        writeCommandOutput(options, output.csv, loopPicture(options, view, output), curveStandardOutput(options, output));
    if (!written)
        return kExitFailed;
    return outcome == RUN_CLEAN ? kExitClean : kExitDividedByZero;
}

// Only while the points are computed does an interrupt ask the run to stop;
// at any other moment it ends brenno-cli while no file has taken its place.
CurveComputer interruptibleComputer(RunProgress& progress, bool showProgress)
{
    return [&progress, showProgress](const RunPlan& plan, int& count) {
        const StopRunOnInterrupt stopOnInterrupt(progress);
        count = computeShowingProgress(plan, progress, showProgress);
        return !progress.cancelRequested;
    };
}

int runCommand(const CliOptions& options)
{
    std::string program;
    std::string error;
    if (!readProgramText(options.file, program, error)) {
        printError(error);
        return kExitFailed;
    }
    // The program brenno-cli runs, once.
    WorkAreas areas;
    auto view = std::make_unique<ViewData>();
    applySetup(options, view->settings);
    applyJobs(options, areas);
    BatchHooks hooks(program);
    hooks.takesReadings = options.readings;
    hooks.drawsBodeGraph = !options.readings && options.curve == CURVE_NONE && !options.imagePath.empty();
    const bool bode = options.analysis == CLI_BODE;
    RunProgress progress;
    const RunOutcome outcome =
        runFamily(areas, *view, hooks, bode ? GRAPH_BODE : GRAPH_FILT,
                  bode ? view->settings.useProgramFreq : view->settings.useProgramTime, familyCurves(options.search == SEARCH_ROOT_LOCUS ? FamilyRequest() : options.family),
                  interruptibleComputer(progress, !options.quiet && isatty(STDERR_FILENO)));
    if (progress.cancelRequested) {
        printError("interrupted; nothing was written");
        return exitStatusOfInterrupt(receivedInterrupt());
    }
    printRunMessages(hooks, *view);
    printCompilePlaces(options.file, program);
    printSetupNotes(options, program, hooks.compileOutput, outcome == RUN_FAILED);
    if (outcome == RUN_FAILED)
        return kExitFailed;
    if (options.search == SEARCH_ROOT_LOCUS)
        return writeRootLocus(areas, options, program, outcome);
    if (options.search != SEARCH_NONE)
        return writeSearchResults(areas, options, *view, outcome);
    if (options.readings)
        return printReadings(*view, outcome);
    if (options.curve != CURVE_NONE)
        return writeCurveResults(areas, options, *view, program, outcome);
    applyDisplay(options, view->bode, view->filt);
    applyCanvas(options, *view);
    if (!writeResults(areas, options, *view))
        return kExitFailed;
    return outcome == RUN_CLEAN ? kExitClean : kExitDividedByZero;
}

}  // namespace

int main(int argc, char** argv)
{
    installInterruptHandlers();
    endOnMemoryFailureWith(kExitFailed);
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
    int status = kExitFailed;
    try {
        status = runCommand(options);
    } catch (const std::bad_alloc&) {
        // Whatever was prepared is discarded on the way out, the program's
        // work areas with it: no file is replaced.
        printError(kNoMemoryMessage);
    }
    return status;
}
