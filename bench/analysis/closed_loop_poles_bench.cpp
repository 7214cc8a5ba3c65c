// The cost of the closed loop's verdict and its rightmost poles: the delay
// loop 2 e^(-5s)/(s (s+1)), its verdict (unstable or not, from the closed
// right half-plane) and its 10 rightmost closed-loop poles, on one thread
// and on all. Counters: the evaluations of the loop both need together, and
// the poles found.
#include <benchmark/benchmark.h>

#include "analysis/engine/evaluation_engine.h"
#include "analysis/loop/closed_loop_stability.h"
#include "bench/support/bench_program.h"

namespace {

constexpr const char* kDelayLoop = "L(s) = 2*exp(-5*s)/(s*(s+1));\r\nPROBE L(s);\r\n";
constexpr int kRightmost = 10;

// state.range(0): threads, 0 for one per core.
void verdictAndRightmostPoles(benchmark::State& state)
{
    BenchProgram program(kDelayLoop, int(state.range(0)));
    if (!program.ready()) {
        state.SkipWithError("no work areas");
        return;
    }
    ProbeFunction loop(program.workAreas, program.probe());
    long long evaluations = 0;
    size_t poles = 0;
    bool decided = true;
    for (auto _ : state) {
        RunProgress counted;
        const ClosedLoopStability verdict = closedLoopStability(loop, {}, &counted);
        const RightmostPoles rightmost = rightmostClosedLoopPoles(loop, kRightmost, {}, &counted);
        decided = verdict.verdict != StabilityVerdict::CannotDecide && rightmost.poles.size() == size_t(kRightmost);
        evaluations = counted.evaluationsDone;
        poles = rightmost.poles.size();
    }
    if (!decided)
        state.SkipWithError("the verdict or the poles were not found");
    state.counters["evaluations"] = double(evaluations);
    state.counters["poles"] = double(poles);
}

BENCHMARK(verdictAndRightmostPoles)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
