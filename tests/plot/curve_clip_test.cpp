#include "plot/curve_clip.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CurveClip, LinesEndAtTheBoxEdges)
{
    const Curve curve{{0, 1, 2, 3, 4}, {0, 2, 0, -2, 0}};
    const Curve clipped = clippedCurve(curve, ClipBox{0.5, 4, -1, 1.5});
    // In at the left edge, out at the top and back in, out at the bottom and
    // back in; a NaN level breaks the line where it is outside.
    const std::vector<double> x = {0.5, 0.75, 0.75, 1.25, 2, 2.5, 2.5, 3.5, 4};
    const std::vector<double> y = {1, 1.5, NAN, 1.5, 0, -1, NAN, -1, 0};
    ASSERT_EQ(clipped.x.size(), x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        EXPECT_DOUBLE_EQ(clipped.x[i], x[i]) << i;
        if (std::isnan(y[i]))
            EXPECT_TRUE(std::isnan(clipped.y[i])) << i;
        else
            EXPECT_DOUBLE_EQ(clipped.y[i], y[i]) << i;
    }
}

}  // namespace
