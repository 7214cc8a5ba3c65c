#include "view/label_placement.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLabelGap = 4;
// Rows of labels from each edge of the graph inwards.
constexpr int kRowsPerEdge = 3;
// Room kept between a label and a curve, for the curve's width.
constexpr int kClearance = 2;
// What a place would cover, the worse the larger.
enum Cover { COVERS_NOTHING, COVERS_A_CURVE, COVERS_A_LABEL };

// Whether the segment from a to b passes through box (Liang-Barsky clipping).
bool segmentMeetsBox(const PlotPoint& a, const PlotPoint& b, const QRect& box)
{
    double from = 0, to = 1;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double edges[4][2] = {{-dx, a.x - box.left()},
                                {dx, box.right() + 1 - a.x},
                                {-dy, a.y - box.top()},
                                {dy, box.bottom() + 1 - a.y}};
    for (const auto& edge : edges) {
        const double p = edge[0];
        const double q = edge[1];
        if (p == 0) {
            if (q < 0)
                return false;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
        if (from > to)
            return false;
    }
    return true;
}

}  // namespace

LabelPlacement::LabelPlacement(const GraphRect& plot, std::vector<std::vector<PlotPoint>> curves)
    : plot_(plot), curves_(std::move(curves))
{
}

QRect LabelPlacement::place(int x, int width, int height)
{
    // Right of x, left of it, or over it where neither side has room.
    const int rightOfX = x + kLabelGap;
    const int leftOfX = x - kLabelGap - width;
    const int overX = std::max(plot_.left + kLabelGap, std::min(x - width / 2, plot_.right - kLabelGap - width));
    std::vector<int> lefts;
    for (const int left : {rightOfX, leftOfX})
        if (left >= plot_.left && left + width <= plot_.right)
            lefts.push_back(left);
    if (lefts.empty())
        lefts.push_back(overX);
    QRect best;
    int bestCost = COVERS_A_LABEL + 1;
    for (int row = 0; row < kRowsPerEdge && bestCost > 0; ++row) {
        const int offset = kLabelGap + row * (height + kLabelGap);
        for (const int top : {plot_.top + offset, plot_.bottom - offset - height}) {
            for (const int left : lefts) {
                const QRect box(left, top, width, height);
                const int cost = costOf(box);
                if (cost < bestCost) {
                    best = box;
                    bestCost = cost;
                }
            }
        }
    }
    placed_.push_back(best);
    return best;
}

int LabelPlacement::costOf(const QRect& box) const
{
    const QRect kept = box.adjusted(-kClearance, -kClearance, kClearance, kClearance);
    for (const QRect& label : placed_)
        if (label.intersects(kept))
            return COVERS_A_LABEL;
    for (const std::vector<PlotPoint>& curve : curves_)
        for (size_t i = 1; i < curve.size(); ++i)
            if (isFinitePoint(curve[i - 1]) && isFinitePoint(curve[i]) && segmentMeetsBox(curve[i - 1], curve[i], kept))
                return COVERS_A_CURVE;
    return COVERS_NOTHING;
}
