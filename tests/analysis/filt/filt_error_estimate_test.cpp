// The FILT error estimate against exact inverses: wherever the true error
// exceeds 1e-12 the estimate is at least as large, with the default FILT
// parameters and with tuned ones.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "analysis/filt/filt_error_estimate.h"
#include "analysis/filt/filt_second_inversion.h"
#include "analysis/run/settings_readers.h"
#include "common/numeric/angles.h"
#include "tests/analysis/run_fixture.h"

namespace {

struct Transform {
    const char* program;
    std::function<double(double)> inverse;
    double jumpAt;  // the inverse jumps there; points within 0.2 of it are not compared (0: no jump)
};

const Transform kTransforms[] = {
    {"F(s) = 1/s;", [](double) { return 1.0; }, 0},
    {"F(s) = 1/(s+1);", [](double t) { return std::exp(-t); }, 0},
    {"F(s) = 1/(s*s+s+1);",
     [](double t) { return 2 / std::sqrt(3.0) * std::exp(-t / 2) * std::sin(std::sqrt(3.0) / 2 * t); }, 0},
    {"F(s) = 1/sqrt(s);", [](double t) { return 1 / std::sqrt(kPi * t); }, 0},
    {"F(s) = exp(-s)/s;", [](double t) { return t > 1 ? 1.0 : 0.0; }, 1},
};

struct Parameters {
    const char* name;
    double a, b, k1, k2;
};

const Parameters kParameters[] = {
    {"default", 4, 0, 4, 0.2},
    {"tuned", 8, 0, 16, 0},
    {"finely tuned", 12, 0, 300, 0},
};

class FiltErrorEstimateTest : public RunTest {
protected:
    // A run of 200 points from start to end with p's parameters and the estimate.
    RunOutcome estimatedRun(const std::string& program, double start, double end, const Parameters& p)
    {
        view.settings = AnalysisSettings{};
        view.settings.timeStart = start;
        view.settings.timeEnd = end;
        view.settings.timeCount = 200;
        view.settings.filtA = p.a;
        view.settings.filtB = p.b;
        view.settings.filtK1 = p.k1;
        view.settings.filtK2 = p.k2;
        view.settings.filtErrorEstimate = 1;
        return filt(program + " PROBE F(s);");
    }
};

}  // namespace

TEST_F(FiltErrorEstimateTest, CoversTheTrueErrorOfExactInverses)
{
    for (const Parameters& p : kParameters) {
        for (const Transform& f : kTransforms) {
            SCOPED_TRACE(std::string(p.name) + ": " + f.program);
            ASSERT_EQ(estimatedRun(f.program, 0.05, 5, p), RUN_CLEAN);
            ASSERT_EQ(view.errorEstimateTaken, 1);
            std::vector<double> ratios;
            for (int i = 0; i < view.pointCount; ++i) {
                const TimePoint& point = view.timePoints[i];
                if (f.jumpAt > 0 && std::abs(point.t - f.jumpAt) < 0.2)
                    continue;
                const double error = std::abs(point.level - f.inverse(point.t));
                if (error <= 1e-12)
                    continue;
                EXPECT_GE(view.levelErrors[i], error) << "t = " << point.t;
                ratios.push_back(view.levelErrors[i] / error);
            }
            if (ratios.empty())
                continue;
            std::sort(ratios.begin(), ratios.end());
            std::printf("%-12s %-20s estimate / error: median %.3g, worst %.3g, over %zu points\n", p.name,
                        f.program, ratios[ratios.size() / 2], ratios.front(), ratios.size());
        }
    }
}

namespace {

// The square wave of period 2: 1 on [0, 1), 0 on [1, 2).
double squareWave(double t) { return std::fmod(t, 2.0) < 1 ? 1.0 : 0.0; }

struct HeldOut {
    const char* name;
    const char* program;
    std::function<double(double)> inverse;
    double end;            // the range is 0.1 .. end
    double jumpsEvery;     // the inverse jumps at its multiples; points within 0.2 of one are not compared
    bool someUnknownAtDefault;  // the default parameters cannot resolve it everywhere
};

const HeldOut kHeldOut[] = {
    {"sin t", "F(s) = 1/(s*s+1);", [](double t) { return std::sin(t); }, 50, 0, false},
    {"sin 10t", "F(s) = 1/(s*s+100);", [](double t) { return std::sin(10 * t) / 10; }, 50, 0, true},
    {"J0", "F(s) = 1/sqrt(s*s+1);", [](double t) { return std::cyl_bessel_j(0.0, t); }, 20, 0, false},
    {"erfc", "F(s) = exp(-sqrt(s))/s;", [](double t) { return std::erfc(1 / (2 * std::sqrt(t))); }, 20, 0, false},
    {"delayed step", "F(s) = exp(-1.5*s)/s;", [](double t) { return t > 1.5 ? 1.0 : 0.0; }, 10, 1.5, false},
    {"delayed ramp", "F(s) = exp(-2*s)/(s*s);", [](double t) { return t > 2 ? t - 2 : 0.0; }, 10, 2, false},
    {"e^(0.5t)", "F(s) = 1/(s-0.5);", [](double t) { return std::exp(0.5 * t); }, 50, 0, true},
    {"square wave", "F(s) = 1/(s*(1+exp(-s)));", squareWave, 10, 1, false},
};

bool nearJump(double t, double every) { return every > 0 && std::abs(t - every * std::round(t / every)) < 0.2; }

}  // namespace

// Where the inversion cannot resolve the function (frequencies beyond the
// series' reach, a line left of a singularity) the estimate is unknown;
// everywhere else it covers the true error, on transforms it was not tuned on.
TEST_F(FiltErrorEstimateTest, CoversOrSaysUnknownOnHeldOutTransforms)
{
    for (const Parameters& p : {Parameters{"default", 4, 0, 4, 0.2}, Parameters{"tuned", 8, 0, 16, 0},
                                Parameters{"many terms", 4, 0, 200, 0.2}}) {
        for (const HeldOut& f : kHeldOut) {
            SCOPED_TRACE(std::string(p.name) + ": " + f.name);
            ASSERT_EQ(estimatedRun(f.program, 0.1, f.end, p), RUN_CLEAN);
            int covered = 0, unknown = 0;
            for (int i = 0; i < view.pointCount; ++i) {
                const TimePoint& point = view.timePoints[i];
                const double error = std::abs(point.level - f.inverse(point.t));
                if (nearJump(point.t, f.jumpsEvery) || error <= 1e-12)
                    continue;
                if (!std::isfinite(view.levelErrors[i])) {
                    ++unknown;
                    continue;
                }
                EXPECT_GE(view.levelErrors[i], error) << "t = " << point.t;
                ++covered;
            }
            if (std::string(p.name) == "default") {
                EXPECT_EQ(unknown > 0, f.someUnknownAtDefault);
            }
            std::printf("%-10s %-12s %3d points covered, %3d unknown\n", p.name, f.name, covered, unknown);
        }
    }
}

// The second inversion is computed aside in the same run, on every thread:
// the run's points and the cells it leaves are those of a run without
// the estimate, bit for bit, and the estimate is the one that the plain
// evaluator's second inversion gives.
TEST_F(FiltErrorEstimateTest, SecondInversionRidesAlongWithoutChangingTheRun)
{
    const std::string program = "A = 2; F(s) = A*exp(-s*0.3)/(s*(s*s + s + A)); PROBE F(s);";
    const EngineSettings before = engineSettings(workAreas);
    for (int threads : {1, 2, 3}) {
        SCOPED_TRACE(threads);
        setEngineSettings(workAreas, EngineSettings{threads, PATH_FASTEST});
        view.settings = AnalysisSettings{};
        view.settings.timeCount = 2048;
        view.settings.filtK1 = 8;
        ASSERT_EQ(filt(program), RUN_CLEAN);
        const std::vector<TimePoint> plain(view.timePoints.begin(), view.timePoints.begin() + view.pointCount);
        const std::vector<q_complex> plainCells(workAreas.identValues, workAreas.identValues + workAreas.identCount);

        view.settings.filtErrorEstimate = 1;
        ASSERT_EQ(filt(program), RUN_CLEAN);
        ASSERT_EQ(view.errorEstimateTaken, 1);
        ASSERT_EQ(view.pointCount, int(plain.size()));
        for (int i = 0; i < view.pointCount; ++i) {
            ASSERT_EQ(view.timePoints[i].t, plain[i].t) << i;
            ASSERT_EQ(view.timePoints[i].level, plain[i].level) << i;
        }
        for (int i = 0; i < workAreas.identCount; ++i) {
            EXPECT_EQ(workAreas.identValues[i].re, plainCells[i].re) << "cell " << i;
            EXPECT_EQ(workAreas.identValues[i].im, plainCells[i].im) << "cell " << i;
        }

        std::vector<SecondInversionLevel> second(view.pointCount);
        {
            ProbedFunction h(workAreas, findProbe(workAreas));
            for (int i = 0; i < view.pointCount; ++i)
                second[i] = secondInversionAt(h, view.timePoints[i].t, view.settings);
        }
        std::vector<double> errors(view.pointCount);
        estimateLevelErrors(view.timePoints.data(), view.pointCount, view.settings, second.data(), errors.data());
        for (int i = 0; i < view.pointCount; ++i)
            ASSERT_EQ(view.levelErrors[i], errors[i]) << i;
    }
    setEngineSettings(workAreas, before);
}

// A resonance beyond the inversions' reach counts in the estimate whatever the
// function's size, values too large to square included.
TEST_F(FiltErrorEstimateTest, APeakBeyondTheReachCountsAtAnySize)
{
    double unreached[2] = {};
    const char* sizes[] = {"1", "1e200"};
    for (int i = 0; i < 2; ++i) {
        view.settings = AnalysisSettings{};
        ASSERT_EQ(filt(std::string("M = ") + sizes[i] + "; F(s) = M/(s*s + 0.01*s + 1e6); PROBE F(s);"), RUN_CLEAN);
        ProbedFunction h(workAreas, findProbe(workAreas));
        unreached[i] = secondInversionAt(h, 1.0, view.settings).unreached;
    }
    ASSERT_GT(unreached[0], 0);
    EXPECT_NEAR(unreached[1] / 1e200, unreached[0], 1e-12 * unreached[0]);
}
