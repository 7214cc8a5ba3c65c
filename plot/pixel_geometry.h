// The curves as they lie on the picture, in pixels as last laid out, for
// placing the legend and labels where they hide none of them.
#pragma once
#include <QList>
#include <QRectF>

class QCPCurve;
class QCPGraph;

// Whether the graph's line, or a mark where there is no line, passes through
// box. A point that cannot be drawn breaks the line. Only the points around
// the box's stretch of the key axis are looked at.
bool graphMeets(const QCPGraph& graph, const QRectF& box);
bool anyGraphMeets(const QList<QCPGraph*>& graphs, const QRectF& box);
// The same for a curve traced in the order of its points, every point looked at.
bool curveMeets(const QCPCurve& curve, const QRectF& box);
