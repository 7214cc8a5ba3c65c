/*
 * Tests whether a drawn graph or curve passes through a box in pixels, such as a label's
 * rectangle. Each point is mapped to pixels through its plottable's axes. A point inside the box,
 * or a segment between consecutive mapped points that crosses it, counts as meeting. A non-finite
 * point, or a non-positive key on a logarithmic key axis, has no pixel and breaks the line there.
 */
#include "plot/pixel_geometry.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <qcustomplot.h>

namespace {

bool segmentMeets(const QPointF& a, const QPointF& b, const QRectF& box)
{
    if (box.contains(a) || box.contains(b))
        return true;
    // Both ends lie outside, and the segment's bounding box lies clear of the box, so it cannot
    // meet it.
    if (std::max(a.x(), b.x()) < box.left() || std::min(a.x(), b.x()) > box.right() ||
        std::max(a.y(), b.y()) < box.top() || std::min(a.y(), b.y()) > box.bottom())
        return false;
    const QLineF segment(a, b);
    const QLineF edges[] = {QLineF(box.topLeft(), box.topRight()), QLineF(box.topRight(), box.bottomRight()),
                            QLineF(box.bottomRight(), box.bottomLeft()), QLineF(box.bottomLeft(), box.topLeft())};
    // With both ends outside, a segment can only meet the box by crossing one of its edges.
    for (const QLineF& edge : edges)
        if (segment.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

std::optional<QPointF> pixelOf(const QCPGraph& graph, const QCPGraphData& point)
{
    const QCPAxis* key = graph.keyAxis();
    if (!std::isfinite(point.value) || !std::isfinite(point.key) ||
        (key->scaleType() == QCPAxis::stLogarithmic && point.key <= 0))
        return std::nullopt;
    return QPointF(key->coordToPixel(point.key), graph.valueAxis()->coordToPixel(point.value));
}

}  // namespace

bool graphMeets(const QCPGraph& graph, const QRectF& box)
{
    const QCPAxis* key = graph.keyAxis();
    // On a reversed key axis, left maps to the larger key; the min and max below cover both
    // orders.
    const double first = key->pixelToCoord(box.left());
    const double last = key->pixelToCoord(box.right());
    const auto& data = *graph.data();
    // One point beyond each end of the stretch, for the segments that cross into it.
    auto point = data.findBegin(std::min(first, last), true);
    const auto end = data.findEnd(std::max(first, last), true);
    // Without a line style, only a point inside the box counts.
    const bool joined = graph.lineStyle() != QCPGraph::lsNone;
    std::optional<QPointF> previous;
    for (; point != end; ++point) {
        const std::optional<QPointF> pixel = pixelOf(graph, *point);
        if (pixel && (box.contains(*pixel) || (joined && previous && segmentMeets(*previous, *pixel, box))))
            return true;
        // A point with no pixel resets previous, so no segment is drawn across it.
        previous = pixel;
    }
    return false;
}

bool anyGraphMeets(const QList<QCPGraph*>& graphs, const QRectF& box)
{
    return std::any_of(graphs.begin(), graphs.end(), [&](const QCPGraph* graph) { return graphMeets(*graph, box); });
}

bool curveMeets(const QCPCurve& curve, const QRectF& box)
{
    std::optional<QPointF> previous;
    // A curve's points are not ordered by key, so each one is checked.
    for (const QCPCurveData& point : *curve.data()) {
        std::optional<QPointF> pixel;
        if (std::isfinite(point.key) && std::isfinite(point.value))
            pixel = QPointF(curve.keyAxis()->coordToPixel(point.key), curve.valueAxis()->coordToPixel(point.value));
        if (pixel && (box.contains(*pixel) || (previous && segmentMeets(*previous, *pixel, box))))
            return true;
        previous = pixel;
    }
    return false;
}
