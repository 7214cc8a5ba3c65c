/*
 * Checks that unwrapping removes full-turn jumps, in degrees and in radians, and passes NaN
 * through.
 */
#include "common/numeric/phase_unwrap.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/numeric/angles.h"

namespace {

TEST(PhaseUnwrap, FollowsTheSweepWithoutFullTurnJumps)
{
    const std::vector<double> wrapped = {-90, -170, 175, 100, NAN, 10, -80, 170};
    const std::vector<double> unwrapped = unwrappedPhase(wrapped, 360);
    // Each step of more than half a turn loses a full turn, so 175 after -170 becomes -185, and 10
    // is taken from 100 across the NaN, giving -350.
    const std::vector<double> expected = {-90, -170, -185, -260, NAN, -350, -440, -550};
    ASSERT_EQ(unwrapped.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        if (std::isnan(expected[i]))
            EXPECT_TRUE(std::isnan(unwrapped[i]));
        else
            EXPECT_DOUBLE_EQ(unwrapped[i], expected[i]) << i;
    }
    const std::vector<double> radians = unwrappedPhase({3.0, -3.0}, 2 * kPi);
    EXPECT_NEAR(radians[1], 2 * kPi - 3.0, 1e-12);
}

}  // namespace
