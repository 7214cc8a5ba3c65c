// A curve traced through far more points than the picture has pixels, such as
// a delay loop's spiral of tens of thousands of samples winding hundreds of
// times about the origin: drawn through only the points that show, so that
// drawing costs what the picture can show. A point is left out when it lies
// within a fraction of a pixel of the line drawn so far, and a stretch of the
// line when it only passes again over pixels the line passed earlier (the
// inner turns of a spiral, packed closer than a pixel). Its data keep every
// point, for the readout.
#pragma once
#include <QPointF>
#include <QRectF>
#include <cstddef>
#include <qcustomplot.h>
#include <vector>

class ThinnedCurve : public QCPCurve {
public:
    using QCPCurve::QCPCurve;

protected:
    // Draws through the points kept at the axes' present scale, which a zoom changes.
    void draw(QCPPainter* painter) override;
};

// In the list of points to draw: the line stops here and starts again at the next point.
constexpr size_t kPenLifted = static_cast<size_t>(-1);

// The indices of the points to draw, in pixels, with kPenLifted where a
// stretch of the line is left out. area: the part of the picture the curve
// shows in; outside it nothing is left out for lying on the line drawn.
std::vector<size_t> pointsToDraw(const std::vector<QPointF>& pixels, const QRectF& area);
