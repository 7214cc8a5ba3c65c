/*
 * Draws the graph that a window shows again, into a fresh off-screen QCustomPlot, for export, the
 * clipboard and printing. Each path goes through drawShownGraph: it sizes the picture, redraws it
 * from data through the GraphDrawing, and then copies every axis range from the shown plot, so the
 * picture keeps the zoom and pan. pictureLook scales text and pens by the ratio of widths, so a
 * larger picture is laid out as the screen is.
 */
#include "plot/shown_graph.h"

#include <QMimeData>
#include <algorithm>
#include <cmath>
#include <qcustomplot.h>

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kMetresPerInch = 0.0254;
const char kSvgMimeType[] = "image/svg+xml";

// The axes of both plots come from the same data, so they pair up in order.
void takeShownRanges(QCustomPlot& picture, const QCustomPlot& shown)
{
    // Axis rects are paired by index up to the shorter list. An axis with no counterpart of its
    // type in the shown plot keeps the range the drawing gave it.
    const QList<QCPAxisRect*> from = shown.axisRects();
    const QList<QCPAxisRect*> to = picture.axisRects();
    for (qsizetype i = 0; i < std::min(from.size(), to.size()); ++i) {
        for (QCPAxis* axis : to[i]->axes()) {
            if (const QCPAxis* source = from[i]->axis(axis->axisType()))
                axis->setRange(source->range());
        }
    }
}

void drawShownGraph(QCustomPlot& picture, const QCustomPlot& shown, const GraphDrawing& draw, const PlotLook& look,
                    QSize size)
{
    picture.resize(size);
    draw(picture, look);
    // Ranges are copied after drawing because the drawing sets ranges of its own, as
    // drawSPlaneGraph does through setRanges.
    takeShownRanges(picture, shown);
}

}  // namespace

PlotLook pictureLook(const PlotLook& screen, double shownWidth, double width)
{
    // For example, a graph shown 800 px wide, pictured 1600 px wide, gives a scale of 2. A shown
    // width of zero leaves the look unchanged.
    const double scale = shownWidth > 0 ? width / shownWidth : 1;
    PlotLook look = screen;
    look.fontPixels *= scale;
    look.penScale *= scale;
    return look;
}

bool encodeShownGraph(const QCustomPlot& shown, const GraphDrawing& draw, const PlotLook& screen, PlotFormat format,
                      QSizeF size, QByteArray& bytes, QString& reason)
{
    QCustomPlot picture;
    drawShownGraph(picture, shown, draw, pictureLook(screen, shown.width(), size.width()), size.toSize());
    return encodePlot(picture, format, size, bytes, reason);
}

QMimeData* shownGraphMimeData(const QCustomPlot& shown, const GraphDrawing& draw, const PlotLook& screen)
{
    const QSize size = shown.size();
    QCustomPlot picture;
    drawShownGraph(picture, shown, draw, screen, size);
    const int dpi = shown.logicalDpiX();
    auto* mime = new QMimeData;
    QImage image = picture.toPixmap(size.width(), size.height()).toImage();
    // Dots per metre is dpi / 0.0254; for example, 96 dpi gives 3780.
    image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / kMetresPerInch)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dpi / kMetresPerInch)));
    mime->setImageData(image);
    QByteArray svg;
    QString reason;
    // The image is always offered; SVG is added only when it encodes.
    if (encodeSvgAtResolution(picture, size, dpi, svg, reason))
        mime->setData(QLatin1String(kSvgMimeType), svg);
    return mime;
}

void paintShownGraph(const QCustomPlot& shown, const GraphDrawing& draw, const PlotLook& screen, QCPPainter& painter,
                     const QRectF& area, int dpi)
{
    // The picture is laid out in points and scaled back to device pixels. For example, at 300 dpi
    // an area 3000 px wide is 720 pt, and the painter's scale of 1/0.24 maps those 720 pt onto the
    // 3000 px.
    const double pointsPerPixel = kPointsPerInch / dpi;
    const QSizeF areaPoints = area.size() * pointsPerPixel;
    const QSize picturePoints = QSizeF(shown.size()).scaled(areaPoints, Qt::KeepAspectRatio).toSize();
    QCustomPlot picture;
    drawShownGraph(picture, shown, draw, pictureLook(screen, shown.width(), picturePoints.width()), picturePoints);
    painter.save();
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    painter.translate(area.topLeft());
    painter.scale(1 / pointsPerPixel, 1 / pointsPerPixel);
    picture.toPainter(&painter, picturePoints.width(), picturePoints.height());
    painter.restore();
}
