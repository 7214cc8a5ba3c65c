/*
 * Traces a root locus of the program's loop as the family's constant takes its values, then writes
 * it as CSV and, when one is asked for, as an s-plane picture. It works only after a clean run. An
 * interrupt during tracing writes nothing and exits with the interrupt's status, and a locus that
 * stops at a troubled value is reported with that value instead of being written.
 */
#include "cli/root_locus_output.h"

#include <unistd.h>

#include "analysis/family/family.h"
#include "analysis/loop/program_loop.h"
#include "analysis/loop/root_locus_csv.h"
#include "cli/command_output.h"
#include "cli/exit_status.h"
#include "cli/interrupts.h"
#include "cli/run_progress.h"
#include "cli/s_plane_picture.h"

namespace {

RootLocus traceLocus(WorkAreas& w, const CliOptions& options, const std::string& program, RunProgress& progress)
{
    // The four region options are taken in order as the SRegion's fields.
    const SRegion region{options.region[0], options.region[1], options.region[2], options.region[3]};
    ProgramLoop loop(w, program, options.family.constant);
    RootLocus locus;
    // While the guard lives, which is until traceLocus returns, an interrupt sets cancelRequested
    // on progress instead of ending the process; findRootLocus then ends with
    // LocusTrouble::Cancelled.
    const StopRunOnInterrupt stopOnInterrupt(progress);
    workShowingProgress([&] { locus = findRootLocus(loop, options.family.values, region, {}, &progress); },
                        progress, !options.quiet && isatty(STDERR_FILENO));
    return locus;
}

}  // namespace

int writeRootLocus(WorkAreas& w, const CliOptions& options, const std::string& program, RunOutcome outcome)
{
    // Any outcome other than clean gives kExitDividedByZero with a note and no output.
    if (outcome != RUN_CLEAN) {
        printError("note: rootlocus searches only after a clean run");
        return kExitDividedByZero;
    }
    RunProgress progress;
    const RootLocus locus = traceLocus(w, options, program, progress);
    // Cancellation is checked before complete(), so an interrupt is reported as such rather than
    // as a failure at some value.
    if (locus.trouble == LocusTrouble::Cancelled) {
        printError("interrupted; nothing was written");
        return exitStatusOfInterrupt(receivedInterrupt());
    }
    if (!locus.complete()) {
        // The note names the constant and the value where tracing stopped, for example "K = 2.5: "
        // followed by the locus's trouble text.
        printError(options.family.constant + " = " + shortestNumberText(locus.troubleValue) + ": " + locus.troubleText);
        return kExitFailed;
    }
    if (locus.brokenJumps > 0)
        printError("note: " + std::to_string(locus.brokenJumps) +
                   " branch steps jumped further than inserted values could follow; the branches end there");
    for (const std::string& note : crossingNotes(locus, options.family.constant))
        printError(note);
    const std::string csv = rootLocusCsv(locus, options.family.constant);
    SPlaneImage image = sPlaneImageOf(options);
    // The image points to the local locus, which outlives the writeCommandOutput call where the
    // picture is drawn.
    image.locus = &locus;
    image.constant = options.family.constant;
    const bool written = writeCommandOutput(options, csv, sPlanePicture(options, image), searchStandardOutput(options, csv));
    return written ? kExitClean : kExitFailed;
}
