#include "plot/shown_graph.h"

#include <QMimeData>
#include <algorithm>
#include <qcustomplot.h>

#include "plot/modern_graph.h"


namespace {

constexpr double kPointsPerInch = 72;
const char kSvgMimeType[] = "image/svg+xml";

// The axes of both plots come from the same data, so they pair up in order.
void takeShownRanges(QCustomPlot& picture, const QCustomPlot& shown)
{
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
    takeShownRanges(picture, shown);
}

}  // namespace

PlotLook pictureLook(const PlotLook& screen, double width)
{
    PlotLook look = screen;
    look.fontPixels = lookForWidth(width).fontPixels;
    return look;
}

bool encodeShownGraph(const QCustomPlot& shown, const GraphDrawing& draw, const PlotLook& screen, PlotFormat format,
                      QSizeF size, QByteArray& bytes, QString& reason)
{
    QCustomPlot picture;
    drawShownGraph(picture, shown, draw, pictureLook(screen, size.width()), size.toSize());
    return encodePlot(picture, format, size, bytes, reason);
}

QMimeData* shownGraphMimeData(const QCustomPlot& shown, const GraphDrawing& draw, const PlotLook& screen)
{
    const QSize size = shown.size();
    QCustomPlot picture;
    drawShownGraph(picture, shown, draw, screen, size);
    auto* mime = new QMimeData;
    mime->setImageData(picture.toPixmap(size.width(), size.height()).toImage());
    QByteArray svg;
    QString reason;
    if (encodePlot(picture, PlotFormat::Svg, QSizeF(size), svg, reason))
        mime->setData(QLatin1String(kSvgMimeType), svg);
    return mime;
}

void paintShownGraph(const QCustomPlot& shown, const GraphDrawing& draw, const PlotLook& screen, QCPPainter& painter,
                     const QRectF& area, int dpi)
{
    const double pointsPerPixel = kPointsPerInch / dpi;
    const QSizeF areaPoints = area.size() * pointsPerPixel;
    const QSize picturePoints = QSizeF(shown.size()).scaled(areaPoints, Qt::KeepAspectRatio).toSize();
    QCustomPlot picture;
    drawShownGraph(picture, shown, draw, pictureLook(screen, picturePoints.width()), picturePoints);
    painter.save();
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    painter.translate(area.topLeft());
    painter.scale(1 / pointsPerPixel, 1 / pointsPerPixel);
    picture.toPainter(&painter, picturePoints.width(), picturePoints.height());
    painter.restore();
}
