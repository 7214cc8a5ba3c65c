// Whole runs of the sample program, from the program text to the CSV text, as
// brenno-cli does them: a Bode run of 2047 points, and the heavy FILT of 2048
// points of 405 evaluations each (K1 = 200), without and with the error
// estimate, whose second inversion takes 2 x 402 + 5 evaluations a point more;
// the default FILT of 2048 points with the error estimate, where its look
// beyond the reach outweighs the terms; and a step response of 2048 points
// whose FILT parameters the run chooses for an error tolerance of 1e-8.
#include <benchmark/benchmark.h>

#include <memory>

#include "analysis/run/analysis_runs.h"
#include "analysis/output/graph_csv.h"
#include "analysis/run/quiet_hooks.h"
#include "lang/workareas.h"

namespace {

constexpr const char* kSampleProgram =
    "H(s) = (1-exp(-s*1.2))/s;\r\nFREQ 0.1, 10, 80, GEO;\r\nTIME 0.01, 5, 80;\r\nFILT 4.0, 0.0, 4.0, 0.2;\r\n"
    "PROBE H(s);\r\n/* 0-order Hold (sampling period 1.2sec) */\r\n";

using AnalysisRun = RunOutcome (*)(WorkAreas&, ViewData&, AnalysisHooks&, int, RunProgress*);

constexpr const char* kSecondOrderStep = "H(s) = 1/(s*s+s+1); F(s) = H(s)/s; PROBE F(s);";

void runProgramToCsv(benchmark::State& state, const char* program, AnalysisRun run,
                     void (*setUp)(AnalysisSettings&), int points)
{
    WorkAreas workAreas;
    auto view = std::make_unique<ViewData>();
    setUp(view->settings);
    QuietHooks hooks(program);
    for (auto _ : state) {
        if (run(workAreas, *view, hooks, 0, nullptr) != RUN_CLEAN || view->pointCount != points)
            state.SkipWithError("the run did not end cleanly");
        benchmark::DoNotOptimize(graphCsvText(*view));
    }
}

void runToCsv(benchmark::State& state, AnalysisRun run, void (*setUp)(AnalysisSettings&), int points)
{
    runProgramToCsv(state, kSampleProgram, run, setUp, points);
}

void bode2047(AnalysisSettings& s)
{
    s.sweepCount = 2047;
}

void filt2048(AnalysisSettings& s)
{
    s.timeStart = 0.01;
    s.timeEnd = 5;
    s.timeCount = 2048;
}

void heavyFilt(AnalysisSettings& s)
{
    filt2048(s);
    s.filtK1 = 200;
}

void heavyFiltWithErrorEstimate(AnalysisSettings& s)
{
    heavyFilt(s);
    s.filtErrorEstimate = 1;
}

void defaultFiltWithErrorEstimate(AnalysisSettings& s)
{
    filt2048(s);
    s.filtErrorEstimate = 1;
}

void filtToTolerance(AnalysisSettings& s)
{
    s.timeStart = 0.1;
    s.timeEnd = 10;
    s.timeCount = 2048;
    s.filtTolerance = 1e-8;
}

BENCHMARK_CAPTURE(runToCsv, bode_2047_points, RunBodeAnalysis, bode2047, 2047)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runToCsv, heavy_filt_2048_points, RunFiltAnalysis, heavyFilt, 2048)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runToCsv, heavy_filt_2048_points_error_estimate, RunFiltAnalysis, heavyFiltWithErrorEstimate, 2048)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(runToCsv, default_filt_2048_points_error_estimate, RunFiltAnalysis, defaultFiltWithErrorEstimate,
                  2048)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runProgramToCsv, step_2048_points_tolerance_1e_8, kSecondOrderStep, RunFiltAnalysis,
                  filtToTolerance, 2048)
    ->Unit(benchmark::kMillisecond);

}  // namespace
