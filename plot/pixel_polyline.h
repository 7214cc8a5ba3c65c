// A curve's polyline reduced to what the pixels can show: a point is left out
// when the line from the last kept point to a later one passes within a
// fraction of a pixel of it, so the drawing looks the same with far fewer
// segments to stroke. Points that are not finite (a gap in the curve) are
// kept, and so are both ends.
#pragma once
#include <QPointF>
#include <QVector>
#include <qcustomplot.h>

// A quarter of a pixel: below what antialiasing shows.
constexpr double kPixelTolerance = 0.25;

QVector<QPointF> thinnedToPixels(const QVector<QPointF>& line, double tolerance);

// A graph whose line is drawn thinned; its data, marks and readout keep every point.
class PixelGraph : public QCPGraph {
public:
    PixelGraph(QCPAxis* keyAxis, QCPAxis* valueAxis) : QCPGraph(keyAxis, valueAxis) {}

    // Marks only the points further than gap pixels from both neighbours; 0: every mark.
    void setSparseMarkGap(double gap) { sparseMarkGap_ = gap; }

protected:
    void drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const override;
    void drawScatterPlot(QCPPainter* painter, const QVector<QPointF>& scatters,
                         const QCPScatterStyle& style) const override;

private:
    double sparseMarkGap_ = 0;
};

// The points further than gap from both of their neighbours along the curve.
QVector<QPointF> sparsePoints(const QVector<QPointF>& points, double gap);
