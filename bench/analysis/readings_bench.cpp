// What the Bode readings add to a run: the default sweep (0.1 to 20 rad/s,
// 80 points) of the sample hold, of a loop with a short delay and of one
// with a delay of 1000 s (over 3000 phase crossings), each without and with
// the readings. The ratio of the two times is the readings' cost.
#include <benchmark/benchmark.h>

#include <memory>

#include "analysis/run/analysis_runs.h"
#include "analysis/run/quiet_hooks.h"
#include "lang/workareas.h"

namespace {

constexpr const char* kSampleHold = "H(s) = (1-exp(-s*1.2))/s;\r\nPROBE H(s);\r\n";
constexpr const char* kShortDelay = "A = 2;\r\nL(s) = A*exp(-0.2*s)/(s*(s+1));\r\nPROBE L(s);\r\n";
constexpr const char* kLongDelay = "L(s) = 2*exp(-1000*s)/(s+1);\r\nPROBE L(s);\r\n";

class ReadingHooks : public QuietHooks {
public:
    ReadingHooks(const char* program, bool takesReadings) : QuietHooks(program), takesReadings_(takesReadings) {}
    bool TakesReadings() const override { return takesReadings_; }

private:
    bool takesReadings_;
};

void bodeRun(benchmark::State& state, const char* program, bool takesReadings)
{
    WorkAreas workAreas;
    auto view = std::make_unique<ViewData>();
    ReadingHooks hooks(program, takesReadings);
    for (auto _ : state)
        if (RunBodeAnalysis(workAreas, *view, hooks, 0, nullptr) != RUN_CLEAN)
            state.SkipWithError("the run did not end cleanly");
}

BENCHMARK_CAPTURE(bodeRun, sample_hold, kSampleHold, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bodeRun, sample_hold_readings, kSampleHold, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bodeRun, short_delay, kShortDelay, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bodeRun, short_delay_readings, kShortDelay, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bodeRun, long_delay, kLongDelay, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bodeRun, long_delay_readings, kLongDelay, true)->Unit(benchmark::kMicrosecond);

}  // namespace
