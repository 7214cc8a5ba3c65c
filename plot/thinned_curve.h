// A curve traced through far more points than the picture has pixels, such as
// a delay loop's spiral of tens of thousands of samples: drawn through only
// the points that move the line by a visible part of a pixel, so that drawing
// costs what the picture can show. Its data keep every point, for the readout.
#pragma once
#include <QPointF>
#include <qcustomplot.h>
#include <vector>

class ThinnedCurve : public QCPCurve {
public:
    using QCPCurve::QCPCurve;

protected:
    // Draws through the points kept at the axes' present scale, which a zoom changes.
    void draw(QCPPainter* painter) override;
};

// How far, in pixels, a point dropped may lie from the last point drawn.
constexpr double kThinningTolerance = 0.25;

// The indices of the points to draw: the first and the last, each point
// farther than tolerance from the point kept before it, and every point that
// cannot be drawn (a break in the line) with the point after it.
std::vector<size_t> pointsToDraw(const std::vector<QPointF>& pixels, double tolerance);
