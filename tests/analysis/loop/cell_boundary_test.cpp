// A cell's boundary sampled from functions whose zeros and poles are known:
// its winding number, where a lone zero lies, a branch cut that blocks a
// side, and halves whose counts add up to the cell's.
#include "analysis/loop/cell_boundary.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Function = std::function<SValue(SValue)>;

// A side from..to sampled in 4 steps, then halved until smooth (or blocked).
CellSide sampledSide(const Function& f, bool horizontal, double fixed, double from, double to)
{
    // The side starts with no samples; sidePoint and the sample positions all use the same
    // coordinate along the side. With from = -1 and to = 1, the loop below samples at -1, -0.5, 0,
    // 0.5 and 1.
    CellSide side{horizontal, fixed, {}};
    for (int k = 0; k <= 4; ++k) {
        const double at = from + (to - from) * k / 4;
        side.samples.push_back(sampleOf(at, f(side.pointAt(at))));
    }
    // This loop ends only once roughSteps reports no rough step at tolerance 1e-13. Each pass
    // refines just the steps it names, so smooth stretches keep their spacing.
    for (;;) {
        const std::vector<size_t> steps = roughSteps(side, 1e-13);
        if (steps.empty())
            return side;
        std::vector<SValue> values;
        // There is one value per reported index, in the same order, taken at the midpoint between
        // samples k and k + 1. halveSteps receives them as a bare array, so the order must match
        // steps.
        for (size_t k : steps)
            values.push_back(f(side.pointAt(0.5 * (side.samples[k].at + side.samples[k + 1].at))));
        halveSteps(side, steps, values.data());
    }
}

FinderCell sampledCell(const Function& f, const SRegion& b)
{
    // The sides are built as bottom (im0), right (re1), top (im1) and left (re0), each running
    // from its lower coordinate to its upper one. The test below iterates them in that same order.
    return FinderCell{b, sampledSide(f, true, b.im0, b.re0, b.re1), sampledSide(f, false, b.re1, b.im0, b.im1),
                      sampledSide(f, true, b.im1, b.re0, b.re1), sampledSide(f, false, b.re0, b.im0, b.im1)};
}

// The square from -1 to 1 on both axes. It holds every zero and pole the tests place inside, and
// leaves out the pole at s = 3.
const SRegion kSquare{-1, 1, -1, 1};

}  // namespace

TEST(CellBoundary, WindingCountsZerosLessPoles)
{
    struct Case {
        const char* name;
        Function f;
        int net;
    };
    // s^3 - 0.125 has its three roots on the circle of radius 0.5, all inside, while the pole at 3
    // lies outside, so net is 3. exp has no zeros or poles, so it winds 0 times.
    const Case cases[] = {
        {"zero", [](SValue s) { return s - SValue(0.3, 0.2); }, 1},
        {"double pole", [](SValue s) { return 1.0 / ((s - 0.3) * (s - 0.3)); }, -2},
        {"zero and pole", [](SValue s) { return (s - 0.2) / (s + 0.4); }, 0},
        {"three zeros and a pole outside", [](SValue s) { return (s * s * s - 0.125) / (s - 3.0); }, 3},
        {"exponential", [](SValue s) { return std::exp(5.0 * s); }, 0},
    };
    for (const Case& c : cases) {
        const FinderCell cell = sampledCell(c.f, kSquare);
        EXPECT_EQ(windingOf(cell).net, c.net) << c.name;
        // None of these functions has a branch cut, so no side may report being blocked.
        for (const CellSide* side : {&cell.bottom, &cell.right, &cell.top, &cell.left})
            EXPECT_FALSE(side->blocked) << c.name;
    }
}

TEST(CellBoundary, MomentLocatesALoneZeroOrPole)
{
    const SValue zero(0.3, -0.2), pole(-0.45, 0.6);
    // The exp(s) factor adds no zero. The first moment of the count must still land within 0.01 of
    // the single zero.
    const FinderCell zeroCell = sampledCell([&](SValue s) { return (s - zero) * std::exp(s); }, kSquare);
    EXPECT_LT(std::abs(centreOfCount(zeroCell, 1) - zero), 1e-2);
    const FinderCell poleCell = sampledCell([&](SValue s) { return 1.0 / (s - pole); }, kSquare);
    EXPECT_LT(std::abs(centreOfCount(poleCell, -1) - pole), 1e-2);
}

TEST(CellBoundary, BranchCutBlocksTheSideItCrosses)
{
    // The principal sqrt cuts along real s < -0.5. That cut crosses the left side (re = -1) at im
    // = 0, hence blockedAt is near 0. The zero of the function, at s = 3.5, lies outside.
    const Function f = [](SValue s) { return std::sqrt(s + 0.5) - 2.0; };
    const CellSide left = sampledSide(f, false, -1, -1, 1);
    ASSERT_TRUE(left.blocked);
    EXPECT_NEAR(left.blockedAt, 0, 1e-12);
    EXPECT_EQ(troubleOf(left), FinderTrouble::BranchCut);
    EXPECT_FALSE(sampledSide(f, false, 1, -1, 1).blocked) << "the right side does not cross it";
}

TEST(CellBoundary, HalvesCountWhatTheCellCounts)
{
    // The zeros are at -0.5+0.1j and 0.5-0.3j, and the pole is at 0.7. The left half (re < 0.1)
    // holds one zero, so net 1. The right half holds a zero and the pole, so net 0. Together they
    // give 2 - 1 = 1.
    const Function f = [](SValue s) { return (s - SValue(-0.5, 0.1)) * (s - SValue(0.5, -0.3)) / (s - 0.7); };
    const FinderCell cell = sampledCell(f, kSquare);
    const CellSide line = sampledSide(f, false, 0.1, -1, 1);
    std::vector<FinderCell> halves;
    addHalves(cell, line, halves);
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[0].box.re1, 0.1);
    EXPECT_EQ(windingOf(halves[0]).net, 1);
    EXPECT_EQ(windingOf(halves[1]).net, 0);
    EXPECT_EQ(windingOf(cell).net, 1);
}
