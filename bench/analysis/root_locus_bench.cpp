// The cost of a root locus over 50 values of a gain: the delay loop
// K e^(-s)/(s (s+1)), its closed-loop poles in -6 <= Re s <= 1,
// -30 <= Im s <= 30 for K from 0.1 to 20 (geometric), the branches joined,
// values inserted where they jump and the imaginary-axis crossings refined;
// on one thread and on all. Counters: the values searched, the branches, the
// crossings and the evaluations of the loop.
#include <benchmark/benchmark.h>

#include "analysis/engine/evaluation_engine.h"
#include "analysis/family/family.h"
#include "analysis/loop/program_loop.h"
#include "bench/support/bench_program.h"

namespace {

constexpr const char* kDelayLoop = "K = 1;\r\nL(s) = K*exp(-s)/(s*(s+1));\r\nPROBE L(s);\r\n";
constexpr int kValues = 50;
constexpr SRegion kRegion{-6, 1, -30, 30};

// state.range(0): threads, 0 for one per core.
void delayLoopRootLocus(benchmark::State& state)
{
    BenchProgram program(kDelayLoop, int(state.range(0)));
    if (!program.ready()) {
        state.SkipWithError("no work areas");
        return;
    }
    const std::vector<double> values = rangeValues(0.1, 20, kValues, true);
    RootLocus locus;
    long long evaluations = 0;
    for (auto _ : state) {
        ProgramLoop loop(program.workAreas, kDelayLoop, "K");
        RunProgress counted;
        locus = findRootLocus(loop, values, kRegion, {}, &counted);
        evaluations = counted.evaluationsDone;
    }
    if (!locus.complete())
        state.SkipWithError(locus.troubleText.c_str());
    state.counters["values"] = double(locus.values.size());
    state.counters["branches"] = double(locus.branches.size());
    state.counters["crossings"] = double(locus.crossings.size());
    state.counters["evaluations"] = double(evaluations);
}

BENCHMARK(delayLoopRootLocus)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
