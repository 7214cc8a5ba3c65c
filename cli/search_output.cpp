/*
 * Refuses any run that did not end clean, then either prints the closed loop's stability verdict,
 * already computed with the run's readings, or searches the region for the probed function's zeros
 * and poles. The search runs on a worker thread under a progress and an interrupt guard. A
 * cancelled search writes nothing and an unresolved region fails; otherwise the CSV lists one kind
 * while the picture shows both.
 */
#include "cli/search_output.h"

#include <unistd.h>

#include "analysis/engine/probed_function.h"
#include "analysis/loop/zero_pole_finder.h"
#include "analysis/output/closed_loop_listing.h"
#include "analysis/run/settings_readers.h"
#include "cli/command_output.h"
#include "cli/exit_status.h"
#include "cli/interrupts.h"
#include "cli/run_progress.h"
#include "cli/s_plane_picture.h"

namespace {

// A run that divided by zero keeps its points but not its code, which the search evaluates.
constexpr const char* kSearchNeedsCleanRun = "note: poles, zeros and stability search only after a clean run";
constexpr const char* kConstantNote = "note: the probed function is constant over the region: no zeros, no poles";

int refuse(const std::string& message)
{
    printError(message);
    return kExitFailed;
}

// The verdict was searched with the run's readings, so the run's progress and interrupt covered it.
int writeStability(const ViewData& view)
{
    // Without readings there is no verdict to print.
    if (view.readings.state != READINGS_TAKEN)
        return refuse(kSearchNeedsPureProgram);
    const ClosedLoopStability* closedLoop = view.readings.bode.closedLoop.get();
    if (!writeStandardOutput(closedLoopText(closedLoop)))
        return kExitFailed;
    // The loop's lines are written first, so an undecided verdict still shows them before the
    // failing status.
    if (closedLoop && closedLoop->verdict == StabilityVerdict::CannotDecide)
        return refuse(undecidedLoopMessage(*closedLoop));
    return kExitClean;
}

ZerosAndPoles searchRegion(WorkAreas& w, const CliOptions& options, RunProgress& progress)
{
    const SRegion region{options.region[0], options.region[1], options.region[2], options.region[3]};
    ProbeFunction probed(w, findProbe(w));
    ZerosAndPoles found;
    // Held across the whole search, so an interrupt cancels it through progress.
    const StopRunOnInterrupt stopOnInterrupt(progress);
    workShowingProgress([&] { found = findZerosAndPoles(probed, region, FinderSettings(), &progress); }, progress,
                        !options.quiet && isatty(STDERR_FILENO));
    return found;
}

int writeZerosOrPoles(WorkAreas& w, const CliOptions& options)
{
    // Checked before searching, so a program that is not a function of s alone costs no search.
    if (!ProbedFunction(w, findProbe(w)).dependsOnSAlone())
        return refuse(kSearchNeedsPureProgram);
    RunProgress progress;
    const ZerosAndPoles found = searchRegion(w, options, progress);
    // A cancel yields the interrupt's exit status, not kExitFailed.
    if (found.trouble == FinderTrouble::Cancelled) {
        printError("interrupted; nothing was written");
        return exitStatusOfInterrupt(receivedInterrupt());
    }
    if (!found.resolved())
        return refuse(unresolvedRegionMessage(found));
    if (found.constant)
        printError(kConstantNote);
    const bool poles = options.search == SEARCH_POLES;
    // Any search other than SEARCH_POLES lists zeros.
    const std::string csv = zerosOrPolesCsv(poles ? found.poles : found.zeros);
    // The picture is the map of both, whichever the CSV lists.
    SPlaneImage image = sPlaneImageOf(options);
    image.poles = found.poles;
    image.zeros = found.zeros;
    const bool written = writeCommandOutput(options, csv, sPlanePicture(options, image), searchStandardOutput(options, csv));
    return written ? kExitClean : kExitFailed;
}

}  // namespace

int writeSearchResults(WorkAreas& w, const CliOptions& options, const ViewData& view, RunOutcome outcome)
{
    if (outcome != RUN_CLEAN) {
        printError(kSearchNeedsCleanRun);
        return kExitDividedByZero;
    }
    // Stability needs only the view; the other searches probe the code left in w.
    return options.search == SEARCH_STABILITY ? writeStability(view) : writeZerosOrPoles(w, options);
}
