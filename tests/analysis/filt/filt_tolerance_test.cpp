// A FILT run that chooses its own parameters for an error tolerance, against
// exact inverses: the levels it leaves are within the tolerance, they are
// what a plain run with the chosen parameters gives, and the chosen
// parameters are written back.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "common/numeric/angles.h"
#include "tests/analysis/run_fixture.h"

namespace {

constexpr double kTolerance = 1e-8;

struct Transform {
    const char* program;
    std::function<double(double)> inverse;
};

const Transform kTransforms[] = {
    {"F(s) = 1/s; PROBE F(s);", [](double) { return 1.0; }},
    {"F(s) = 1/(s+1); PROBE F(s);", [](double t) { return std::exp(-t); }},
    {"F(s) = 1/(s*s+s+1); PROBE F(s);",
     [](double t) { return 2 / std::sqrt(3.0) * std::exp(-t / 2) * std::sin(std::sqrt(3.0) / 2 * t); }},
    {"F(s) = 1/sqrt(s); PROBE F(s);", [](double t) { return 1 / std::sqrt(kPi * t); }},
};

class FiltToleranceTest : public RunTest {
protected:
    void SetUp() override
    {
        RunTest::SetUp();
        view.settings.timeStart = 0.1;
        view.settings.timeEnd = 10;
        view.settings.timeCount = 100;
        view.settings.filtTolerance = kTolerance;
        view.settings.inversionMethod = INVERSION_FILT;  // FILT's own search, not the method tried before it
    }
};

}  // namespace

TEST_F(FiltToleranceTest, ReachesTheToleranceWithParametersAPlainRunRepeats)
{
    for (const Transform& f : kTransforms) {
        SCOPED_TRACE(f.program);
        view.settings.filtTolerance = kTolerance;
        ASSERT_EQ(filt(f.program), RUN_CLEAN);
        EXPECT_NE(hooks->compileOutput.find("note: for the error tolerance 1E-008 the run chose FILT A = "),
                  std::string::npos);
        double largestError = 0, largestEstimate = 0;
        for (int i = 0; i < view.pointCount; ++i) {
            const TimePoint& point = view.timePoints[i];
            const double error = std::abs(point.level - f.inverse(point.t));
            EXPECT_LT(error, kTolerance) << "t = " << point.t;
            EXPECT_TRUE(std::isfinite(view.levelErrors[i])) << "t = " << point.t;
            largestError = std::max(largestError, error);
            largestEstimate = std::max(largestEstimate, view.levelErrors[i]);
        }
        const AnalysisSettings chosen = view.settings;
        std::printf("%-32s A = %g, K1 = %g: largest error %.3g, largest estimate %.3g\n", f.program, chosen.filtA,
                    chosen.filtK1, largestError, largestEstimate);
        EXPECT_EQ(hooks->filtAnalysis.a, chosen.filtA);
        EXPECT_EQ(hooks->filtAnalysis.k1, chosen.filtK1);
        EXPECT_EQ(hooks->filtAnalysis.k2, chosen.filtK2);

        const auto withTolerance = view.timePoints;
        const int count = view.pointCount;
        view.settings.filtTolerance = 0;
        view.settings.filtErrorEstimate = 0;
        ASSERT_EQ(filt(f.program), RUN_CLEAN);
        ASSERT_EQ(view.pointCount, count);
        EXPECT_TRUE(samePoints(view.timePoints, withTolerance, count));
    }
}

// Beyond the reach of any term the search may take, the run still ends
// clean, and says from when the tolerance was not reached.
TEST_F(FiltToleranceTest, SaysWhereTheToleranceIsNotReached)
{
    view.settings.timeEnd = 200;
    ASSERT_EQ(filt("F(s) = 1/(s*s+1000000); PROBE F(s);"), RUN_CLEAN);
    EXPECT_NE(hooks->compileOutput.find("the error estimate is at or above it, or unknown, at "), std::string::npos)
        << hooks->compileOutput;
    EXPECT_FALSE(view.readings.step.maxErrorEstimate.has_value());
}
