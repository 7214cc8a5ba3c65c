// The engine's own time for a million values of s given at once, in-process:
// what Program.evaluate adds its Python layer to (module_bench.py). The
// program is compiled once; every iteration evaluates all the values, shared
// out over every core as evaluate shares them.
#include <benchmark/benchmark.h>

#include <complex>
#include <memory>
#include <vector>

#include "analysis/bode/bode_run.h"
#include "analysis/run/quiet_hooks.h"
#include "python/given_values_plan.h"

namespace {

// The program module_bench.py evaluates.
constexpr const char* kProgram = "L(s) = 2*exp(-0.1*s)*sqrt(s+1)/(s*(s+1)*(s+2)); PROBE L(s);";
constexpr long long kValues = 1000000;

void BM_MillionGivenValues(benchmark::State& state)
{
    WorkAreas workAreas;
    auto view = std::make_unique<ViewData>();
    QuietHooks hooks(kProgram);
    const RunPlan compiled = prepareBodeRun(workAreas, *view, hooks, 0, CurveChoice());
    std::vector<std::complex<double>> s(kValues);
    for (long long i = 0; i < kValues; ++i)
        s[i] = std::complex<double>(0, 0.1 + i * (100.0 - 0.1) / (kValues - 1));
    std::vector<std::complex<double>> values(kValues);
    for (auto _ : state) {
        GivenValuesPlan plan(s.data(), kValues, values.data());
        evaluatePlan(workAreas, plan, compiled.probe, nullptr);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_MillionGivenValues)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
