// Families of curves against one run: a loop's Bode sweep of 2047 points and
// its step response of 2048 points, for 1, 8 and 64 numbers of the loop's
// gain, from the program text to the CSV text, as brenno-cli does them. Each
// curve is a whole run on every core, so N curves should take about N times
// the single run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "analysis/run/analysis_runs.h"
#include "analysis/family/family.h"
#include "analysis/family/family_outputs.h"
#include "analysis/family/family_run.h"
#include "analysis/output/graph_csv.h"
#include "analysis/run/quiet_hooks.h"
#include "lang/workareas.h"

namespace {

constexpr const char* kLoop = "K = 2;\r\nL(s) = K*exp(-0.2*s)/(s*(1+0.5*s));\r\nT(s) = L(s)/(1+L(s));\r\n"
                              "F(s) = T(s)/s;\r\n";

// The closed loop's frequency response, or its step response.
std::string loopProgram(int graphMode)
{
    return std::string(kLoop) + (graphMode == GRAPH_BODE ? "PROBE T(s);\r\n" : "PROBE F(s);\r\n");
}

void loopSetup(AnalysisSettings& s)
{
    s.sweepStart = 0.01;
    s.sweepEnd = 100;
    s.sweepCount = 2047;
    s.sweepArithmetic = 0;
    s.timeStart = 0.01;
    s.timeEnd = 20;
    s.timeCount = 2048;
}

// The yardstick: one run of the program as written.
void singleRun(benchmark::State& state, int graphMode)
{
    WorkAreas workAreas;
    auto view = std::make_unique<ViewData>();
    loopSetup(view->settings);
    QuietHooks hooks(loopProgram(graphMode));
    for (auto _ : state) {
        const RunOutcome outcome =
            graphMode == GRAPH_BODE ? RunBodeAnalysis(workAreas, *view, hooks, 0)
                                    : RunFiltAnalysis(workAreas, *view, hooks, 0);
        if (outcome != RUN_CLEAN)
            state.SkipWithError("the run did not end cleanly");
        benchmark::DoNotOptimize(graphCsvText(*view));
    }
}

void family(benchmark::State& state, int graphMode)
{
    WorkAreas workAreas;
    auto view = std::make_unique<ViewData>();
    loopSetup(view->settings);
    QuietHooks hooks(loopProgram(graphMode));
    FamilyRequest request;
    request.constant = "K";
    request.values = rangeValues(0.5, 4, static_cast<int>(state.range(0)), true);
    const std::vector<CurveChoice> curves = familyCurves(request);
    const CurveComputer compute = [](const RunPlan& plan, int& count) {
        count = computeRunPoints(plan, nullptr);
        return true;
    };
    for (auto _ : state) {
        if (runFamily(workAreas, *view, hooks, graphMode, 0, curves, compute) != RUN_CLEAN)
            state.SkipWithError("the family did not end cleanly");
        benchmark::DoNotOptimize(familyCsvText(*view));
    }
    state.counters["curves"] = static_cast<double>(curves.size());
}

BENCHMARK_CAPTURE(singleRun, bode_2047_points, GRAPH_BODE)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(family, bode_2047_points, GRAPH_BODE)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(singleRun, step_2048_points, GRAPH_FILT)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(family, step_2048_points, GRAPH_FILT)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
