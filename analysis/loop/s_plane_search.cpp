/*
 * Runs one s-plane search in work areas of its own: searchSPlane allocates them, compiles the
 * program with the family's constant into a ProgramLoop, and hands it to searchLoop. That yields
 * the root locus when a constant is named, otherwise the probe's zeros and poles, or the zeros and
 * poles of 1 + L, those of L, and the stability verdict. Every step writes into one
 * SPlaneFindings.
 */
#include "analysis/loop/s_plane_search.h"

#include "analysis/engine/evaluation_engine.h"
#include "analysis/loop/program_loop.h"
#include "lang/workareas.h"

namespace {

constexpr const char* kNoWorkAreas = "the work areas could not be obtained";

// The region's poles and zeros of f; false with the findings' error set.
bool findIn(SPlaneFunction& f, const SRegion& region, RunProgress& progress, SPlaneFindings& findings,
            ZerosAndPoles& into)
{
    into = findZerosAndPoles(f, region, FinderSettings(), &progress);
    findings.stopped = into.trouble == FinderTrouble::Cancelled;
    // A cancelled search sets stopped and leaves error empty, so a stop is never reported as a
    // failure.
    if (!into.resolved() && !findings.stopped)
        findings.error = "cannot resolve the region: " + finderTroubleText(into);
    return into.resolved();
}

void searchLoop(const SPlaneSearch& search, ProgramLoop& program, RunProgress& progress, SPlaneFindings& findings)
{
    // A named constant takes this path whatever the search kind.
    if (!search.family.constant.empty()) {
        findings.locus = findRootLocus(program, search.family.values, search.region, {}, &progress);
        findings.stopped = findings.locus->trouble == LocusTrouble::Cancelled;
        if (!findings.locus->complete() && !findings.stopped)
            findings.error = search.family.constant + " = " + shortestNumberText(findings.locus->troubleValue) +
                             ": " + findings.locus->troubleText;
        return;
    }
    SPlaneFunction* loop = program.loopAt(0, findings.error);
    if (!loop)
        return;
    if (search.kind == SPlaneSearchKind::ProbeZerosAndPoles) {
        findIn(*loop, search.region, progress, findings, findings.found);
        return;
    }
    ClosedLoopCharacteristic characteristic(*loop);
    // Short-circuits: L is searched only once 1 + L resolves, and the verdict is reached only when
    // both do.
    if (!findIn(characteristic, search.region, progress, findings, findings.found) ||
        !findIn(*loop, search.region, progress, findings, findings.openLoop))
        return;
    findings.verdict = closedLoopStability(*loop, FinderSettings(), &progress);
    findings.stopped = findings.verdict->found.trouble == FinderTrouble::Cancelled;
}

}  // namespace

SPlaneFindings searchSPlane(const SPlaneSearch& search, RunProgress& progress)
{
    SPlaneFindings findings;
    WorkAreas areas;
    if (allocWorkAreas(areas) != 0) {
        findings.error = kNoWorkAreas;
        return findings;
    }
    setEngineSettings(areas, EngineSettings{search.threads, PATH_FASTEST});
    {
        // A program as written needs no constant: the loop compiles it unedited.
        ProgramLoop program(areas, search.program, search.family.constant);
        searchLoop(search, program, progress, findings);
    }
    // The program's block has closed, so it is destroyed before the work areas it was compiled
    // into are freed.
    freeWorkAreas(areas);
    return findings;
}
