/*
 * Cuts a curve's line to a box and returns the pieces that lie inside it, with a NaN level between
 * pieces. Each pair of neighbouring finite points is clipped as one segment by clipSegment, which
 * gives the fractions along the segment where it enters and leaves the box. ClippedLine writes the
 * clipped ends into the output curve. It skips a point equal to the last one written, and it
 * writes at most one break between pieces.
 */
#include "plot/curve_clip.h"

#include <algorithm>
#include <cmath>

namespace {

struct Point {
    double x;
    double y;
};

bool inside(const Point& p, const ClipBox& box)
{
    return p.x >= box.left && p.x <= box.right && p.y >= box.bottom && p.y <= box.top;
}

// Liang-Barsky: the part of the segment a..b inside box, as fractions along it.
bool clipSegment(const Point& a, const Point& b, const ClipBox& box, double& enter, double& leave)
{
    enter = 0;
    leave = 1;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // The four entries are the left, right, bottom and top edges. For a=(0,0), b=(2,0) and a box
    // from x 0 to 1, p is {-2,2,0,0} and q starts {0,1}, so enter stays 0 and leave becomes 0.5.
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - box.left, box.right - a.x, a.y - box.bottom, box.top - a.y};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge is wholly outside it when q is negative.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    // When enter exceeds leave, the segment misses the box.
    return enter <= leave;
}

class ClippedLine {
public:
    explicit ClippedLine(Curve& out) : out_(out) {}
    void add(const Point& p)
    {
        // A segment that ends inside writes b, and the next segment's clipped start is that same
        // point, so it is written only once.
        if (open_ && out_.x.back() == p.x && out_.y.back() == p.y)
            return;
        out_.x.push_back(p.x);
        out_.y.push_back(p.y);
        open_ = true;
    }
    void breakLine()
    {
        if (!open_)
            return;
        // The break keeps the last key: keys stay in order for the plot.
        out_.x.push_back(out_.x.back());
        out_.y.push_back(NAN);
        open_ = false;
    }

private:
    Curve& out_;
    bool open_ = false;
};

}  // namespace

Curve clippedCurve(const Curve& curve, const ClipBox& box)
{
    Curve out;
    ClippedLine line(out);
    const size_t count = std::min(curve.x.size(), curve.y.size());
    for (size_t i = 0; i < count; ++i) {
        const Point b{curve.x[i], curve.y[i]};
        const bool bFinite = std::isfinite(b.x) && std::isfinite(b.y);
        // The first point has no segment before it.
        const bool aFinite = i > 0 && std::isfinite(curve.x[i - 1]) && std::isfinite(curve.y[i - 1]);
        if (!bFinite) {
            line.breakLine();
            continue;
        }
        // After a gap, or at the start, there is no segment to clip, so the point stands alone if
        // it lies inside the box.
        if (!aFinite) {
            if (inside(b, box))
                line.add(b);
            continue;
        }
        const Point a{curve.x[i - 1], curve.y[i - 1]};
        double enter = 0;
        double leave = 1;
        if (!clipSegment(a, b, box, enter, leave)) {
            line.breakLine();
            continue;
        }
        // The segment starts outside the box, so the line drawn so far must not join its entry
        // point.
        if (enter > 0)
            line.breakLine();
        line.add({a.x + enter * (b.x - a.x), a.y + enter * (b.y - a.y)});
        line.add({a.x + leave * (b.x - a.x), a.y + leave * (b.y - a.y)});
        // The segment leaves the box before b, so the next piece starts anew.
        if (leave < 1)
            line.breakLine();
    }
    // Drop a trailing break.
    if (!out.y.empty() && std::isnan(out.y.back())) {
        out.x.pop_back();
        out.y.pop_back();
    }
    return out;
}
