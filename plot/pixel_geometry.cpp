#include "plot/pixel_geometry.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <qcustomplot.h>

namespace {

bool segmentMeets(const QPointF& a, const QPointF& b, const QRectF& box)
{
    if (box.contains(a) || box.contains(b))
        return true;
    if (std::max(a.x(), b.x()) < box.left() || std::min(a.x(), b.x()) > box.right() ||
        std::max(a.y(), b.y()) < box.top() || std::min(a.y(), b.y()) > box.bottom())
        return false;
    const QLineF segment(a, b);
    const QLineF edges[] = {QLineF(box.topLeft(), box.topRight()), QLineF(box.topRight(), box.bottomRight()),
                            QLineF(box.bottomRight(), box.bottomLeft()), QLineF(box.bottomLeft(), box.topLeft())};
    for (const QLineF& edge : edges)
        if (segment.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

}  // namespace

PixelCurve::PixelCurve(const QCPGraph& graph) : joined_(graph.lineStyle() != QCPGraph::lsNone)
{
    const QCPAxis* key = graph.keyAxis();
    const QCPAxis* value = graph.valueAxis();
    pieces_.emplace_back();
    for (const QCPGraphData& point : *graph.data()) {
        const bool drawable = std::isfinite(point.value) && std::isfinite(point.key) &&
                              (key->scaleType() == QCPAxis::stLinear || point.key > 0);
        if (!drawable) {
            if (!pieces_.back().empty())
                pieces_.emplace_back();
            continue;
        }
        pieces_.back().emplace_back(key->coordToPixel(point.key), value->coordToPixel(point.value));
    }
}

bool PixelCurve::meets(const QRectF& box) const
{
    for (const std::vector<QPointF>& piece : pieces_) {
        for (size_t i = 0; i < piece.size(); ++i) {
            if (box.contains(piece[i]))
                return true;
            if (joined_ && i > 0 && segmentMeets(piece[i - 1], piece[i], box))
                return true;
        }
    }
    return false;
}

bool anyCurveMeets(const std::vector<PixelCurve>& curves, const QRectF& box)
{
    for (const PixelCurve& curve : curves)
        if (curve.meets(box))
            return true;
    return false;
}
