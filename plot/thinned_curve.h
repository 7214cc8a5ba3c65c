// A curve traced through far more points than the picture has pixels, such as
// a delay loop's spiral of tens of thousands of samples winding hundreds of
// times about the origin: drawn through only the points that show, so that
// drawing costs what the picture can show. A stretch of the line is left out
// when it only passes again over pixels the line passed earlier (the inner
// turns of a spiral, packed closer than a pixel), and a solid line is thinned
// further as a graph's line is, to the pixel polyline. Its data keep every
// point, for the readout.
#pragma once
#include <QPointF>
#include <QRectF>
#include <QVector>
#include <qcustomplot.h>

class ThinnedCurve : public QCPCurve {
public:
    using QCPCurve::QCPCurve;

protected:
    // Thins the line in pixels, at the axes' present scale, which a zoom changes.
    void drawCurveLine(QCPPainter* painter, const QVector<QPointF>& lines) const override;
};

// The polyline to draw for line, in pixels, drawn with a pen of style, a
// point that is not finite where the pen lifts over a stretch left out.
// area: the part of the picture the curve shows in; outside it no stretch is
// left out.
QVector<QPointF> loopLineToDraw(const QVector<QPointF>& line, const QRectF& area, Qt::PenStyle style);
