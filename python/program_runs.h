// A program's text run through the core as brenno-cli runs it: compiled,
// evaluated at given values of s, or run as a Bode or FILT analysis, alone or
// as a family. Every program has work areas of its own, so different programs
// run at the same time on different threads; the calls on one program hold it
// for themselves while they run. None of this knows about Python.
#pragma once
#include <complex>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "analysis/family/family.h"
#include "analysis/loop/root_locus.h"
#include "analysis/loop/zero_pole_finder.h"
#include "analysis/run/analysis_runs.h"
#include "lang/value_cells.h"

// A program as one editor holds it: its text, and the values its names kept
// from its own last evaluation, which a program may read before it writes
// them. Every program starts from cells of zeros, as a fresh process does;
// no other program's evaluations reach them.
struct ProgramState {
    explicit ProgramState(std::string programText);
    std::string text;
    ValueCells cells;
    // What the program is compiled and run in, its own.
    std::unique_ptr<WorkAreas> areas;
    // The areas hold the program's code ready to be evaluated again without
    // compiling, with this probe: its value depends on s alone, so that
    // neither its cells nor anything else a compile resets can change its
    // values. Any other compile forgets it.
    bool ready = false;
    int readyProbe = kNoProbe;
    // Held by every call for its whole length: one call at a time on a program.
    std::unique_ptr<std::mutex> busy;
};

// What a program's compile shows: empty when it compiled and has a probe,
// else the output pane's text (UTF-8, line ends as the pane holds them).
// stopMessage: the work areas could not be obtained.
struct CompileCheck {
    std::string compileOutput;
    std::string stopMessage;
    bool compiled() const { return compileOutput.empty() && stopMessage.empty(); }
};
CompileCheck checkProgram(ProgramState& program);

// The internal code listing of the compiled program, as brenno-cli --code prints it.
std::string programCode(ProgramState& program);

// The probe's values at n values of s, in their order, written to values, as
// a run's engine computes them. false when progress asked to stop, or the
// program does not compile (error set). nearZero: the evaluations that divided
// by a value near zero.
struct Evaluation {
    int nearZero = 0;
    std::string error;
};
bool evaluateProgram(ProgramState& program, const std::complex<double>* s, long long n,
                     std::complex<double>* values, RunProgress& progress, Evaluation& evaluation);

// A run as brenno-cli makes it from its options; the settings say whether
// it takes its setup from the program's own statements.
struct RunRequest {
    int graphMode = GRAPH_BODE;
    AnalysisSettings settings;
    FamilyRequest family;  // empty: the program as written
    bool readings = false;
    bool stepResponse = false;  // every curve's probe divided by s: its step response
};

struct RunResult {
    RunOutcome outcome = RUN_FAILED;
    // The run's message as brenno-cli prints it first: the compile output, or
    // the message box text when there is none.
    std::string message;
    std::vector<CurveResult> curves;  // one without a legend for a single run
};

// The zeros and poles of the probe in region, as brenno-cli's poles and zeros
// find them (the finder's trouble Cancelled when progress asked it to stop).
// false with error set when the program does not compile or its value does
// not depend on s alone.
bool searchProgram(ProgramState& program, const SRegion& region, RunProgress& progress, ZerosAndPoles& found,
                   std::string& error);

// The root locus of the probe as the loop L over the family's constant, as
// brenno-cli rootlocus finds it (the locus's trouble Cancelled when progress
// asked it to stop). false with error set when the program does not compile.
bool rootLocusOfProgram(ProgramState& program, const FamilyRequest& family, const SRegion& region,
                        RunProgress& progress, RootLocus& locus, std::string& error);

// RUN_STOPPED when progress asked the run to stop.
RunResult runProgram(ProgramState& program, const RunRequest& request, RunProgress& progress);
