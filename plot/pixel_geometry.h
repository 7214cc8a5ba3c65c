// The curves as they lie on the picture, in pixels, for placing the legend
// and labels where they hide none of them.
#pragma once
#include <QRectF>
#include <vector>

class QCPGraph;

// The graph's points in pixels as last laid out; a point that cannot be drawn
// is left out and breaks the line there.
class PixelCurve {
public:
    explicit PixelCurve(const QCPGraph& graph);
    // Whether the line, or a mark where there is no line, passes through box.
    bool meets(const QRectF& box) const;

private:
    std::vector<std::vector<QPointF>> pieces_;
    bool joined_;
};

// Whether any of curves passes through box.
bool anyCurveMeets(const std::vector<PixelCurve>& curves, const QRectF& box);
