// The two inversions side by side in one run of the benchmark, on the smooth
// test set over 100 points: FILT choosing its parameters for 1e-8, and the
// run left to choose its method for 1e-12 (the Fourier series inversion,
// FILT where it cannot vouch). Each reports its evaluations of the program
// (all trials and estimates included), the time a point, the largest true
// error, and whether the Fourier series inversion's levels were kept.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "analysis/run/analysis_runs.h"
#include "analysis/run/quiet_hooks.h"
#include "common/numeric/angles.h"
#include "lang/workareas.h"

namespace {

struct Transform {
    const char* program;
    std::function<double(double)> inverse;
};

double rationalStep(double t)
{
    const double w = std::sqrt(3.0) / 2;
    return 1 - std::exp(-t / 2) * (std::cos(w * t) + std::sin(w * t) / std::sqrt(3.0));
}

const Transform kTransforms[] = {
    {"F(s) = 1/(s*(s*s+s+1)); PROBE F(s);", rationalStep},
    {"F(s) = 1/sqrt(s); PROBE F(s);", [](double t) { return 1 / std::sqrt(kPi * t); }},
    {"F(s) = exp(-sqrt(s))/s; PROBE F(s);", [](double t) { return std::erfc(1 / (2 * std::sqrt(t))); }},
    {"F(s) = 1/(s*s+1); PROBE F(s);", [](double t) { return std::sin(t); }},
    {"F(s) = 1/sqrt(s*s+1); PROBE F(s);", [](double t) { return std::cyl_bessel_j(0.0, t); }},
};

// Every "N evaluations)" of the run's notes, added up.
long long evaluationsNoted(const std::string& notes)
{
    long long total = 0;
    const std::string mark = " evaluations)";
    for (size_t at = notes.find(mark); at != std::string::npos; at = notes.find(mark, at + 1)) {
        size_t first = at;
        while (first > 0 && std::isdigit(static_cast<unsigned char>(notes[first - 1])))
            --first;
        total += std::stoll(notes.substr(first, at - first));
    }
    return total;
}

void inversion(benchmark::State& state, double tolerance, int method)
{
    const Transform& f = kTransforms[state.range(0)];
    const double end = double(state.range(1));
    WorkAreas workAreas;
    auto view = std::make_unique<ViewData>();
    std::string notes;
    for (auto _ : state) {
        *view = ViewData();
        view->settings.timeStart = 0.1;
        view->settings.timeEnd = end;
        view->settings.timeCount = 100;
        view->settings.filtTolerance = tolerance;
        view->settings.inversionMethod = method;
        QuietHooks hooks(f.program);
        if (RunFiltAnalysis(workAreas, *view, hooks, 0, nullptr) != RUN_CLEAN)
            state.SkipWithError("the run did not end cleanly");
        notes = view->inversionNote;
    }
    double largestError = 0;
    for (int i = 0; i < view->pointCount; ++i) {
        const TimePoint& point = view->timePoints[i];
        largestError = std::max(largestError, std::abs(point.level - f.inverse(point.t)));
    }
    state.counters["evaluations"] = double(evaluationsNoted(notes));
    state.counters["us_a_point"] =
        benchmark::Counter(double(view->pointCount), benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
    state.counters["largest_error"] = largestError;
    state.counters["fourier_kept"] = view->fourierOrder > 0 ? 1 : 0;
}

void filtFor1e8(benchmark::State& state) { inversion(state, 1e-8, INVERSION_FILT); }
void autoFor1e12(benchmark::State& state) { inversion(state, 1e-12, INVERSION_AUTO); }

// Each function over 0.1..10 s and 0.1..50 s, FILT's run beside the chosen method's.
void transformsAndRanges(benchmark::internal::Benchmark* b)
{
    for (int end : {10, 50})
        for (int f = 0; f < int(std::size(kTransforms)); ++f)
            b->Args({f, end});
}

}  // namespace

BENCHMARK(filtFor1e8)->Apply(transformsAndRanges)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(autoFor1e12)->Apply(transformsAndRanges)->Unit(benchmark::kMillisecond)->Iterations(3);
