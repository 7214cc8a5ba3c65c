// The Fourier series inversion against exact inverses: for a tolerance every
// level it keeps is within it and its estimate covers the true error, or the
// run says where it cannot vouch and keeps FILT; it is the same at any
// number of threads; without a tolerance and a method, a run is as before.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/output/graph_csv.h"
#include "common/numeric/angles.h"
#include "tests/analysis/run_fixture.h"

namespace {

struct Transform {
    const char* program;
    std::function<double(double)> inverse;
    double jumpAt = 0;  // the inverse jumps there; points within 0.2 of it are not compared
};

double rationalStep(double t)
{
    const double w = std::sqrt(3.0) / 2;
    return 1 - std::exp(-t / 2) * (std::cos(w * t) + std::sin(w * t) / std::sqrt(3.0));
}

// The smooth test set.
const Transform kSmooth[] = {
    {"F(s) = 1/(s*(s*s+s+1));", rationalStep},
    {"F(s) = 1/(s+1);", [](double t) { return std::exp(-t); }},
    {"F(s) = 1/sqrt(s);", [](double t) { return 1 / std::sqrt(kPi * t); }},
    {"F(s) = exp(-sqrt(s))/s;", [](double t) { return std::erfc(1 / (2 * std::sqrt(t))); }},
    {"F(s) = 1/(s*s+1);", [](double t) { return std::sin(t); }},
    {"F(s) = 1/sqrt(s*s+1);", [](double t) { return std::cyl_bessel_j(0.0, t); }},
};

constexpr double kTolerance = 1e-12;
constexpr const char* kKept = "the run chose the Fourier series inversion";
constexpr const char* kFellBack = "the run kept FILT";

class FourierInverseTest : public RunTest {
protected:
    RunOutcome timeRun(const std::string& program, double end, double tolerance, int method)
    {
        view.settings = AnalysisSettings{};
        view.settings.timeStart = 0.1;
        view.settings.timeEnd = end;
        view.settings.timeCount = 100;
        view.settings.filtTolerance = tolerance;
        view.settings.inversionMethod = method;
        return filt(program + std::string(" PROBE F(s);"));
    }

    bool kept() const { return hooks->compileOutput.find(kKept) != std::string::npos; }
};

}  // namespace

// Over 0.1 to 50 s the run chooses the inversion for every function of the
// smooth set, sin and J0 through their tens of oscillations included: every
// level is within the tolerance and its estimate covers its true error.
TEST_F(FourierInverseTest, MeetsTheToleranceOnTheSmoothSet)
{
    for (const Transform& f : kSmooth) {
        SCOPED_TRACE(f.program);
        ASSERT_EQ(timeRun(f.program, 50, kTolerance, INVERSION_AUTO), RUN_CLEAN);
        ASSERT_TRUE(kept()) << hooks->compileOutput;
        for (int i = 0; i < view.pointCount; ++i) {
            const TimePoint& point = view.timePoints[i];
            const double error = std::abs(point.level - f.inverse(point.t));
            EXPECT_LT(error, kTolerance) << "t = " << point.t;
            EXPECT_LT(view.levelErrors[i], kTolerance) << "t = " << point.t;
            EXPECT_GE(view.levelErrors[i], error) << "t = " << point.t;
        }
        EXPECT_EQ(view.errorEstimateTaken, 1);
        EXPECT_NE(graphCsvText(view).find(kKept), std::string::npos);
    }
}

// Chosen by hand, the inversion's estimate covers the true error at every
// point it does not call unknown, on smooth functions and on a delayed step
// away from its jump; for a tolerance the delayed step keeps FILT.
TEST_F(FourierInverseTest, TheEstimateCoversTheTrueError)
{
    std::vector<Transform> transforms(std::begin(kSmooth), std::end(kSmooth));
    transforms.push_back({"F(s) = exp(-s)/s;", [](double t) { return t > 1 ? 1.0 : 0.0; }, 1});
    transforms.push_back({"F(s) = 10/(s*s+100);", [](double t) { return std::sin(10 * t); }});
    for (const Transform& f : transforms) {
        SCOPED_TRACE(f.program);
        ASSERT_EQ(timeRun(f.program, 30, 0, INVERSION_FOURIER), RUN_CLEAN);
        ASSERT_TRUE(kept()) << hooks->compileOutput;
        for (int i = 0; i < view.pointCount; ++i) {
            const TimePoint& point = view.timePoints[i];
            if (f.jumpAt > 0 && std::abs(point.t - f.jumpAt) < 0.2)
                continue;
            const double error = std::abs(point.level - f.inverse(point.t));
            EXPECT_GE(view.levelErrors[i], error) << "t = " << point.t;
        }
    }
    ASSERT_EQ(timeRun("F(s) = exp(-s)/s;", 5, 1e-8, INVERSION_AUTO), RUN_CLEAN);
    EXPECT_FALSE(kept());
    EXPECT_NE(hooks->compileOutput.find(kFellBack), std::string::npos) << hooks->compileOutput;
    EXPECT_NE(hooks->compileOutput.find("the run chose FILT A = "), std::string::npos);
}

// The points, the estimate and the note are the same to the bit at one and at three threads.
TEST_F(FourierInverseTest, TheSameAtAnyNumberOfThreads)
{
    const EngineSettings before = engineSettings(workAreas);
    std::vector<TimePoint> points;
    std::vector<double> errors;
    std::string note;
    for (int threads : {1, 3}) {
        SCOPED_TRACE(threads);
        setEngineSettings(workAreas, EngineSettings{threads, PATH_FASTEST, 1});
        ASSERT_EQ(timeRun("F(s) = exp(-sqrt(s))/(s*s+s+1);", 20, kTolerance, INVERSION_AUTO), RUN_CLEAN);
        const std::vector<TimePoint> nowPoints(view.timePoints.begin(), view.timePoints.begin() + view.pointCount);
        const std::vector<double> nowErrors(view.levelErrors.begin(), view.levelErrors.begin() + view.pointCount);
        if (points.empty()) {
            points = nowPoints;
            errors = nowErrors;
            note = view.inversionNote;
            continue;
        }
        ASSERT_EQ(nowPoints.size(), points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(nowPoints[i].level, points[i].level) << i;
            EXPECT_EQ(nowErrors[i], errors[i]) << i;
        }
        EXPECT_EQ(view.inversionNote, note);
    }
    setEngineSettings(workAreas, before);
}

// Without a tolerance and with the method left to the run, a run is FILT's
// with the pane's parameters: the same points as FILT chosen by hand, and a
// CSV without a note line; the method by hand says so in the CSV.
TEST_F(FourierInverseTest, WithoutATolerancePlainFiltAsBefore)
{
    ASSERT_EQ(timeRun("F(s) = 1/(s*(s+1));", 4, 0, INVERSION_AUTO), RUN_CLEAN);
    const auto plain = view.timePoints;
    const int count = view.pointCount;
    const std::string csv = graphCsvText(view);
    EXPECT_EQ(csv.rfind("time[sec], amplitude[linear]", 0), 0u) << csv.substr(0, 80);
    EXPECT_TRUE(view.inversionNote.empty());

    ASSERT_EQ(timeRun("F(s) = 1/(s*(s+1));", 4, 0, INVERSION_FILT), RUN_CLEAN);
    ASSERT_EQ(view.pointCount, count);
    EXPECT_TRUE(samePoints(view.timePoints, plain, count));
    EXPECT_EQ(graphCsvText(view).rfind("note: the run inverted by FILT, chosen by hand \r\n", 0), 0u);
}

// The readings refine on the chosen inversion's levels and report its estimate:
// the rise time of 1/(s (s+1)), ln 9 between 10 % and 90 %, to far better
// than FILT's default parameters give.
TEST_F(FourierInverseTest, ReadingsUseTheChosenInversion)
{
    ASSERT_EQ(timeRun("F(s) = 1/(s*(s+1));", 10, kTolerance, INVERSION_AUTO), RUN_CLEAN);
    ASSERT_TRUE(kept()) << hooks->compileOutput;
    const StepReadings& r = view.readings.step;
    ASSERT_TRUE(r.riseTime.has_value());
    EXPECT_NEAR(*r.riseTime, std::log(9.0), 1e-9);
    ASSERT_TRUE(r.maxErrorEstimate.has_value());
    EXPECT_LT(*r.maxErrorEstimate, kTolerance);
    ASSERT_TRUE(r.finalValue.has_value());
    EXPECT_NEAR(*r.finalValue, 1.0, 1e-12);
}
