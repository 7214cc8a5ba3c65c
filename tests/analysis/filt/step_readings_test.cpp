// Step figures of a FILT run against the closed forms of a second-order system.
#include <cmath>
#include <functional>
#include <string>

#include "analysis/output/graph_csv.h"
#include "analysis/engine/limit_at_zero.h"
#include "analysis/run/settings_readers.h"
#include "common/numeric/angles.h"
#include "tests/analysis/run_fixture.h"

namespace {

constexpr double kZeta = 0.5;
constexpr double kOmegaN = 2.0;

// The unit step response of wn^2 / (s^2 + 2 zeta wn s + wn^2).
double stepResponse(double t)
{
    const double wd = kOmegaN * std::sqrt(1 - kZeta * kZeta);
    const double phi = std::acos(kZeta);
    return 1 - std::exp(-kZeta * kOmegaN * t) / std::sqrt(1 - kZeta * kZeta) * std::sin(wd * t + phi);
}

// Where the exact response crosses level, between a and b.
double exactCrossing(double level, double a, double b)
{
    for (int i = 0; i < 200; ++i) {
        const double middle = (a + b) / 2;
        ((stepResponse(a) - level) * (stepResponse(middle) - level) <= 0 ? b : a) = middle;
    }
    return a;
}

class StepReadingsTest : public RunTest {
protected:
    // Tuned FILT parameters: levels good to about 1e-10.
    void SetUp() override
    {
        RunTest::SetUp();
        view.settings.timeStart = 0.02;
        view.settings.timeEnd = 8;
        view.settings.timeCount = 100;
        view.settings.filtA = 12;
        view.settings.filtK1 = 60;
        view.settings.filtK2 = 2;
    }
};

}  // namespace

TEST_F(StepReadingsTest, SecondOrderStepAgainstItsClosedForms)
{
    ASSERT_EQ(filt("W = 2; Z = 0.5; F(s) = W*W/(s*(s*s + 2*Z*W*s + W*W)); PROBE F(s);"), RUN_CLEAN);
    const StepReadings& r = view.readings.step;
    ASSERT_TRUE(r.finalValue && r.riseTime && r.overshoot && r.peakTime && r.settlingTime);
    EXPECT_NEAR(*r.finalValue, 1.0, 1e-13);
    const double wd = kOmegaN * std::sqrt(1 - kZeta * kZeta);
    EXPECT_NEAR(*r.peakTime, kPi / wd, 1e-6);
    EXPECT_NEAR(*r.overshoot, 100 * std::exp(-kZeta * kPi / std::sqrt(1 - kZeta * kZeta)), 1e-6);
    const double rise = exactCrossing(0.9, 0, kPi / wd) - exactCrossing(0.1, 0, kPi / wd);
    EXPECT_NEAR(*r.riseTime, rise, 1e-8);
    // The last time the exact response leaves the 2 % band lies between two of its extremes.
    double settling = 0;
    for (int k = 1; k < 20; ++k) {
        const double extreme = k * kPi / wd;
        if (std::abs(stepResponse(extreme) - 1) > 0.02) {
            const double edge = stepResponse(extreme) > 1 ? 1.02 : 0.98;
            settling = exactCrossing(edge, extreme, extreme + kPi / wd);
        }
    }
    EXPECT_NEAR(*r.settlingTime, settling, 1e-8);
}

// Each empty figure says why it is empty.
TEST_F(StepReadingsTest, FiguresThatDoNotExistAreEmpty)
{
    struct Case {
        const char* program;
        bool finalValue;
        const char* noRise;      // nullptr: a rise time
        const char* noSettling;  // nullptr: a settling time
    };
    const char* const kNoFinalValue = "there is no final value to measure the response against";
    const Case cases[] = {
        // a ramp: s F(s) grows without bound at 0
        {"F(s) = 1/(s*s); PROBE F(s);", false, kNoFinalValue, kNoFinalValue},
        {"F(s) = log(0*s) - log(0*s); PROBE F(s);", false, kNoFinalValue, kNoFinalValue},
        // final value 0: no figures relative to it
        {"F(s) = 1/(s+1); PROBE F(s);", true, "the final value is 0, so the response cannot be measured relative to it",
         "the final value is 0, so the response cannot be measured relative to it"},
        // still rising at the end of the range: 90 % of 20 is not reached by t = 8
        {"F(s) = 1/(s*(s+0.05)); PROBE F(s);", true,
         "the response does not reach 90 % of the final value in the time range",
         "the response is outside 2 % of the final value at the end of the time range"},
        {"F(s) = 1/s; PROBE F(s);", true, "the response starts at or above 10 % of the final value", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        ASSERT_EQ(filt(c.program), RUN_CLEAN);
        const StepReadings& r = view.readings.step;
        EXPECT_EQ(r.finalValue.has_value(), c.finalValue);
        EXPECT_EQ(r.finalValue.has_value(), r.finalValue.whyEmpty() == nullptr);
        EXPECT_EQ(r.riseTime.has_value(), c.noRise == nullptr);
        EXPECT_STREQ(r.riseTime.whyEmpty(), c.noRise);
        EXPECT_EQ(r.settlingTime.has_value(), c.noSettling == nullptr);
        EXPECT_STREQ(r.settlingTime.whyEmpty(), c.noSettling);
    }
}

TEST_F(StepReadingsTest, ErrorEstimateAddsAColumnAndItsLargestValue)
{
    const std::string program = "F(s) = 1/(s*(s+1)); PROBE F(s);";
    ASSERT_EQ(filt(program), RUN_CLEAN);
    const std::string csvWithout = graphCsvText(view);
    EXPECT_EQ(hooks->resultListing.columns.size(), 4u);
    EXPECT_FALSE(view.readings.step.maxErrorEstimate);

    view.settings.filtErrorEstimate = 1;
    ASSERT_EQ(filt(program), RUN_CLEAN);
    ASSERT_EQ(hooks->resultListing.columns.size(), 5u);
    EXPECT_EQ(hooks->resultListing.columns[3].heading, "error[linear]");
    EXPECT_EQ(hooks->readingsListing.rows.back()[0], "FILT 誤差推定の最大値");
    ASSERT_TRUE(view.readings.step.maxErrorEstimate);
    const std::string csvWith = graphCsvText(view);
    EXPECT_EQ(csvWith.substr(0, csvWith.find('\n') + 1), "time[sec], amplitude[linear], error[linear] \r\n");

    // Turned off after the run, the CSV is as without it, as the graph drops the band.
    view.settings.filtErrorEstimate = 0;
    EXPECT_EQ(graphCsvText(view), csvWithout);
}

namespace {

// Where the exact response f, increasing, reaches level between a and b.
double increasingCrossing(const std::function<double(double)>& f, double level, double a, double b)
{
    for (int i = 0; i < 200; ++i) {
        const double middle = (a + b) / 2;
        (f(middle) < level ? a : b) = middle;
    }
    return a;
}

}  // namespace

// Values near 0 that approach their limit like s^(1/2) or s^(1/4) as well as like s.
TEST_F(StepReadingsTest, LimitsAtZeroApproachedLikeAPowerOfS)
{
    struct Case {
        const char* program;
        bool timesS;  // the limit of s F(s), else of F(s)
        double limit;  // NAN: none
    };
    const Case cases[] = {
        {"F(s) = (1-exp(-sqrt(s)))/sqrt(s); PROBE F(s);", false, 1},
        {"F(s) = (exp(sqrt(sqrt(s)))-1)/sqrt(sqrt(s)); PROBE F(s);", false, 1},
        {"F(s) = (1-exp(-s))/s; PROBE F(s);", false, 1},
        {"F(s) = 3*exp(-sqrt(s))/s; PROBE F(s);", true, 3},
        {"F(s) = 1/sqrt(s); PROBE F(s);", false, NAN},
        {"F(s) = log(s); PROBE F(s);", false, NAN},
        {"F(s) = 1/(s*sqrt(s)); PROBE F(s);", true, NAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        ASSERT_EQ(filt(c.program), RUN_CLEAN);
        ProbedFunction h(workAreas, findProbe(workAreas));
        const std::optional<q_complex> limit = c.timesS ? sTimesValueAtZero(h) : valueAtZero(h);
        ASSERT_EQ(limit.has_value(), !std::isnan(c.limit));
        if (limit) {
            EXPECT_NEAR(limit->re, c.limit, 1e-6 * c.limit);
            EXPECT_EQ(limit->im, 0.0);
        }
    }
}

// e^(-sqrt(s))/s inverts to erfc(1/(2 sqrt(t))), whose final value s F(s)
// reaches only like sqrt(s).
TEST_F(StepReadingsTest, ErfcResponseHasItsFinalValueAndRiseTime)
{
    const auto erfcResponse = [](double t) { return std::erfc(1 / (2 * std::sqrt(t))); };
    const double rise = increasingCrossing(erfcResponse, 0.9, 1, 60) - increasingCrossing(erfcResponse, 0.1, 0.01, 1);
    for (const double a : {4.0, 8.0}) {
        SCOPED_TRACE(a);
        view.settings = AnalysisSettings{};
        view.settings.timeStart = 0.01;
        view.settings.timeEnd = 60;
        view.settings.timeCount = 400;
        view.settings.filtA = a;
        ASSERT_EQ(filt("F(s) = exp(-sqrt(s))/s; PROBE F(s);"), RUN_CLEAN);
        const StepReadings& r = view.readings.step;
        ASSERT_TRUE(r.finalValue && r.riseTime);
        EXPECT_NEAR(*r.finalValue, 1, 1e-9);
        EXPECT_NEAR(*r.riseTime, rise, 0.01 * rise);
        EXPECT_STREQ(r.settlingTime.whyEmpty(),
                     "the response is outside 2 % of the final value at the end of the time range");
    }
}

// No figures for what the response does not have, nor for what the
// inversion cannot tell from its own error.
TEST_F(StepReadingsTest, NoFiguresForGrowthOrNoise)
{
    const char* const kGrows =
        "the response grows away from s F(s) at 0 through the end of the time range, so it has no final value";
    const char* const kUnresolved =
        "the inversion cannot resolve the response at the end of the time range (its error estimate is unknown "
        "there)";
    const char* const kWithinError = "the response does not rise above its final value by more than the error estimate";
    const char* const kAtEnd = "the largest value lies at the end of the time range, so it is no peak";
    const char* const kRipple =
        "where the response last leaves 2 % of the final value, the error estimate is 2 % of it or more";
    struct Case {
        const char* program;
        double end;
        int count;
        double a, k1, k2;
        const char* noFinalValue;  // nullptr: a final value
        const char* noOvershoot;   // nullptr: an overshoot (0 when it is within the error)
        const char* noPeakTime;
        const char* noSettling;
    };
    const Case cases[] = {
        // a pole at 0.5: the line A/t lies left of it from t = 8 on
        {"F(s) = 1/((s-0.5)*s);", 50, 200, 4, 4, 0.2, kUnresolved, kUnresolved, kUnresolved, kUnresolved},
        {"F(s) = 1/((s-0.5)*s);", 4, 40, 4, 4, 0.2, kGrows, kGrows, kGrows, kGrows},
        {"F(s) = 10/((s-1)*(s+2));", 4, 40, 4, 4, 0.2, kGrows, kGrows, kGrows, kGrows},
        // monotonic: its wiggles are the inversion's
        {"F(s) = 10/((s+10)*s);", 4, 40, 8, 16, 0, nullptr, nullptr, kWithinError, nullptr},
        {"F(s) = exp(-s)/s;", 10, 200, 4, 4, 0.2, nullptr, nullptr, kWithinError, kRipple},
        {"F(s) = exp(-s)/s;", 8, 100, 12, 60, 2, nullptr, nullptr, kWithinError, kRipple},
        // still rising at the end
        {"F(s) = 1/(s*(s+1));", 4, 40, 4, 4, 0.2, nullptr, nullptr, kAtEnd,
         "the response is outside 2 % of the final value at the end of the time range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " to " + std::to_string(c.end));
        view.settings = AnalysisSettings{};
        view.settings.timeEnd = c.end;
        view.settings.timeCount = c.count;
        view.settings.filtA = c.a;
        view.settings.filtK1 = c.k1;
        view.settings.filtK2 = c.k2;
        ASSERT_EQ(filt(std::string(c.program) + " PROBE F(s);"), RUN_CLEAN);
        const StepReadings& r = view.readings.step;
        EXPECT_STREQ(r.finalValue.whyEmpty(), c.noFinalValue);
        EXPECT_STREQ(r.overshoot.whyEmpty(), c.noOvershoot);
        EXPECT_STREQ(r.peakTime.whyEmpty(), c.noPeakTime);
        EXPECT_STREQ(r.settlingTime.whyEmpty(), c.noSettling);
        if (c.noFinalValue != nullptr) {
            EXPECT_STREQ(r.riseTime.whyEmpty(), c.noFinalValue);
        }
        if (c.noOvershoot == nullptr) {
            ASSERT_TRUE(r.overshoot);
            EXPECT_EQ(*r.overshoot, 0.0);
        }
    }
}
