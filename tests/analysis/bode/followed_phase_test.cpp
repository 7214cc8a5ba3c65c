#include <cmath>

#include "common/numeric/angles.h"
#include "tests/analysis/run_fixture.h"

namespace {

// L(s) = e^(-s/2) / (s (s + 2)): the phase is -pi/2 - arctan(omega/2) - omega/2,
// near -16.9 pi at 100 rad/s, where 80 geometric points from 0.01 lie about
// 11.7 rad/s apart and the delay alone turns by almost a turn between them.
constexpr const char* kDelayLoop = "L(s) = EXP(-0.5*s)/(s*(s+2)); PROBE L(s);";

double delayLoopPhase(double omega) { return -kPi / 2 - std::atan(omega / 2) - omega / 2; }

class SweepPhaseRun : public RunTest {
protected:
    void sweep(double start, double end, int count)
    {
        view.settings.sweepStart = start;
        view.settings.sweepEnd = end;
        view.settings.sweepCount = count;
        view.settings.sweepInOmega = 1;
        view.settings.sweepArithmetic = 0;
    }
};

}  // namespace

TEST_F(SweepPhaseRun, DelayLoopFollowsTheContinuousPhaseAtEveryPoint)
{
    sweep(0.01, 100, 80);
    ASSERT_EQ(bode(kDelayLoop), RUN_CLEAN);
    ASSERT_EQ(view.sweepPhase.radians.size(), 80u);
    for (int i = 0; i < 80; ++i)
        EXPECT_NEAR(view.sweepPhase.radians[size_t(i)], delayLoopPhase(view.frequencyPoints[i].omega), 1e-9) << i;
    EXPECT_NEAR(view.sweepPhase.radians.back() / kPi, -16.91, 0.01);
}

// Above about 50 rad/s, 80 points lie more than 2 pi rad/s apart: the delay
// turns the phase by more than half a turn between them, and the run says so once.
TEST_F(SweepPhaseRun, TooCoarseASweepIsNotedOnce)
{
    struct Case {
        int count;
        bool coarse;
    };
    for (const Case& c : {Case{80, true}, Case{2000, false}}) {
        sweep(0.01, 100, c.count);
        ASSERT_EQ(bode(kDelayLoop), RUN_CLEAN);
        EXPECT_EQ(view.sweepPhase.coarseSteps > 0, c.coarse) << c.count;
        const std::string& output = hooks->compileOutput;
        const size_t note = output.find("note: the phase turns by more than 180 degrees");
        EXPECT_EQ(note != std::string::npos, c.coarse) << output;
        if (c.coarse) {
            EXPECT_EQ(output.find("note: the phase", note + 1), std::string::npos) << output;
        }
    }
}

// A program reading a value an earlier evaluation left cannot be sampled
// after the run: the graph unwraps along the points instead.
TEST_F(SweepPhaseRun, NothingFollowedForAProgramThatIsNotPure)
{
    ASSERT_EQ(bode("L(s) = G(s)*2;\r\nG(s) = 1/(s+1);\r\nPROBE L(s);\r\n"), RUN_CLEAN);
    EXPECT_TRUE(view.sweepPhase.radians.empty());
    ASSERT_EQ(bode("H(s) = 1/(s+1); PROBE H(s);"), RUN_CLEAN);
    EXPECT_EQ(view.sweepPhase.radians.size(), size_t(view.pointCount));
    ASSERT_NE(bode("H(s) = ; PROBE H(s);"), RUN_CLEAN);
    EXPECT_TRUE(view.sweepPhase.radians.empty());
}
