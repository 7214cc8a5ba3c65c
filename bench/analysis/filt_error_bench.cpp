// What the FILT error estimate costs, in processor time over every thread
// (what a user pays on a loaded machine, and what paired runs of two builds
// compare): the sample program's heavy FILT of 2048 points (K1 = 200), and a
// program of exp and sinh of sqrt(s), whose look beyond the inversions'
// reach weighs more, each with and without the estimate. The counter
// estimate_share is what the estimate adds, as a share of the plain run.
#include <benchmark/benchmark.h>

#include <time.h>

#include <memory>

#include "analysis/run/analysis_runs.h"
#include "analysis/run/quiet_hooks.h"
#include "lang/workareas.h"

namespace {

constexpr const char* kSampleProgram =
    "H(s) = (1-exp(-s*1.2))/s;\r\nFREQ 0.1, 10, 80, GEO;\r\nTIME 0.01, 5, 80;\r\nFILT 4.0, 0.0, 4.0, 0.2;\r\n"
    "PROBE H(s);\r\n/* 0-order Hold (sampling period 1.2sec) */\r\n";
constexpr const char* kRootProgram = "F(s) = exp(-sqrt(s))*sinh(sqrt(s)*0.5)/s; PROBE F(s);";

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

// The processor time of one run of program with the heavy FILT setup.
double runSeconds(benchmark::State& state, WorkAreas& workAreas, const char* program, int errorEstimate)
{
    auto view = std::make_unique<ViewData>();
    view->settings.timeStart = 0.01;
    view->settings.timeEnd = 5;
    view->settings.timeCount = 2048;
    view->settings.filtK1 = 200;
    view->settings.filtErrorEstimate = errorEstimate;
    QuietHooks hooks(program);
    const double start = processSeconds();
    if (RunFiltAnalysis(workAreas, *view, hooks, 0, nullptr) != RUN_CLEAN || view->errorEstimateTaken != errorEstimate)
        state.SkipWithError("the run did not end cleanly");
    return processSeconds() - start;
}

// The time measured is the run with the estimate; the plain run beside it
// gives the share, from the same moments of a machine whose load varies.
void errorEstimateCost(benchmark::State& state, const char* program)
{
    WorkAreas workAreas;
    double plain = 0;
    double estimated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        plain += runSeconds(state, workAreas, program, 0);
        state.ResumeTiming();
        estimated += runSeconds(state, workAreas, program, 1);
    }
    state.counters["plain_ms"] = benchmark::Counter(plain * 1e3 / state.iterations());
    state.counters["estimate_share"] = benchmark::Counter(plain > 0 ? estimated / plain - 1 : 0);
}

BENCHMARK_CAPTURE(errorEstimateCost, sample_k1_200, kSampleProgram)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(errorEstimateCost, exp_sinh_sqrt_k1_200, kRootProgram)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
