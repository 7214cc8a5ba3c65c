// The cost of the Nyquist curve's refinement: delay loops e^(-sT)/(s+1)
// swept geometrically from 0.01 to 100 rad/s over 80 points, whose phase
// turns T radians per rad/s. Counters: points, the samples the curve ends
// with, and points_per_s. With the closed-loop count as nyquist --summary
// takes it, and on one thread and on all.
#include <benchmark/benchmark.h>

#include "analysis/bode/frequency_sweep.h"
#include "analysis/loop/nyquist_summary.h"
#include "bench/support/bench_program.h"

namespace {

constexpr double kStart = 0.01;
constexpr double kEnd = 100;
constexpr int kSweepPoints = 80;

constexpr const char* kDelay5 = "L(s) = exp(-5*s)/(s+1);\r\nPROBE L(s);\r\n";
constexpr const char* kDelay50 = "L(s) = exp(-50*s)/(s+1);\r\nPROBE L(s);\r\n";

// state.range(0): threads, 0 for one per core; range(1): 1 with the count.
void nyquistCurve(benchmark::State& state, const char* text)
{
    BenchProgram program(text, int(state.range(0)));
    if (!program.ready()) {
        state.SkipWithError("no work areas");
        return;
    }
    WorkAreas& workAreas = program.workAreas;
    const int probe = program.probe();
    const int count = frequencySweep(workAreas, probe, kStart, kEnd, kSweepPoints, 0);
    size_t points = 0;
    for (auto _ : state) {
        const std::optional<NyquistCurve> curve =
            sampleNyquistCurve(workAreas, probe, workAreas.sweepPoints, count, false, nullptr);
        if (state.range(1)) {
            ProbedFunction h(workAreas, probe);
            benchmark::DoNotOptimize(summarizeNyquist(*curve, h, 0));
        }
        points = curve->samples.size();
    }
    state.counters["points"] = double(points);
    state.counters["points_per_s"] = benchmark::Counter(double(points), benchmark::Counter::kIsIterationInvariantRate);
}

// On one thread, on all, and on all with the count.
void threadsAndCount(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"threads", "count"})->Args({1, 0})->Args({0, 0})->Args({0, 1})->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(nyquistCurve, delay_5, kDelay5)->Apply(threadsAndCount);
BENCHMARK_CAPTURE(nyquistCurve, delay_50, kDelay50)->Apply(threadsAndCount);

}  // namespace
