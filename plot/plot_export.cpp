/*
 * Turns a plot into the bytes of a picture file. encodePlot hides the screen-only layer, picks an
 * encoder by format, then shows the layer again. Raster formats render a pixmap and pass it to
 * QImageWriter. PDF and SVG paint through a vectorized QCPPainter at 72 dpi. Before painting, SVG
 * swaps each graph's data for a copy cut to the axes, and afterwards it puts the original
 * containers back by graph index.
 */
#include "plot/plot_export.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>
#include <qcustomplot.h>

#include "plot/curve_clip.h"

namespace {

struct FormatName {
    const char* extension;
    PlotFormat format;
};

// One format can have several extensions: jpg and jpeg both give Jpeg, and tif and tiff both give
// Tiff.
constexpr FormatName kFormats[] = {
    {"png", PlotFormat::Png}, {"jpg", PlotFormat::Jpeg}, {"jpeg", PlotFormat::Jpeg}, {"bmp", PlotFormat::Bmp},
    {"tif", PlotFormat::Tiff}, {"tiff", PlotFormat::Tiff}, {"pdf", PlotFormat::Pdf}, {"svg", PlotFormat::Svg},
};

// Png, and any format not listed, falls back to "png", although encodeAs sends only raster formats
// here.
const char* imageWriterFormat(PlotFormat format)
{
    switch (format) {
    case PlotFormat::Jpeg:
        return "jpg";
    case PlotFormat::Bmp:
        return "bmp";
    case PlotFormat::Tiff:
        return "tif";
    default:
        return "png";
    }
}

constexpr int kVectorDpi = 72;

// Renders off screen at exactly size pixels. If the writer fails, reason takes the writer's own
// error text.
bool encodeRaster(QCustomPlot& plot, PlotFormat format, QSize size, QByteArray& bytes, QString& reason)
{
    const QImage image = plot.toPixmap(size.width(), size.height()).toImage();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, imageWriterFormat(format));
    if (writer.write(image))
        return true;
    reason = writer.errorString();
    return false;
}

// Draws the plot on a vector device whose unit is the point.
bool paintVector(QCustomPlot& plot, QPaintDevice& device, QSize size, QString& reason)
{
    QCPPainter painter;
    if (!painter.begin(&device)) {
        reason = QStringLiteral("the drawing could not start");
        return false;
    }
    // Each call sets one flag, so both are on. Without caching, no cached pixmaps such as tick
    // labels end up in the vector output.
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    plot.toPainter(&painter, size.width(), size.height());
    painter.end();
    return true;
}

// The single page is exactly size points with no margins, so the plot fills it. ExactMatch keeps
// the custom size instead of snapping it to a standard paper size.
bool encodePdf(QCustomPlot& plot, QSize size, QByteArray& bytes, QString& reason)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kVectorDpi);
    writer.setCreator(QStringLiteral("Brenno"));
    writer.setPageSize(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    return paintVector(plot, writer, size, reason);
}

// Clipping works on the drawn scale, so segments stay straight. On a logarithmic axis, 100 becomes
// 2, and fromAxis turns 2 back into 100.
double toAxis(const QCPAxis* axis, double value)
{
    return axis->scaleType() == QCPAxis::stLogarithmic ? std::log10(value) : value;
}

double fromAxis(const QCPAxis* axis, double value)
{
    return axis->scaleType() == QCPAxis::stLogarithmic ? std::pow(10.0, value) : value;
}

// Each curve cut to its axes, straight on the axes' scales. Returns the
// curves' own data, which the plot takes back once the picture is drawn.
QVector<QSharedPointer<QCPGraphDataContainer>> clipCurvesToAxes(QCustomPlot& plot)
{
    // The original containers are kept in graph index order, and restoreCurves hands them back by
    // that same index.
    QVector<QSharedPointer<QCPGraphDataContainer>> unclipped;
    for (int i = 0; i < plot.graphCount(); ++i) {
        QCPGraph* graph = plot.graph(i);
        unclipped.append(graph->data());
        const QCPAxis* key = graph->keyAxis();
        const QCPAxis* value = graph->valueAxis();
        Curve curve;
        for (const QCPGraphData& point : *graph->data()) {
            curve.x.push_back(toAxis(key, point.key));
            curve.y.push_back(point.value);
        }
        // Only the key goes through the logarithm. Values and the value range are clipped as they
        // are.
        const ClipBox box{toAxis(key, key->range().lower), toAxis(key, key->range().upper), value->range().lower,
                          value->range().upper};
        Curve clipped = clippedCurve(curve, box);
        for (double& x : clipped.x)
            x = fromAxis(key, x);
        auto data = QSharedPointer<QCPGraphDataContainer>::create();
        for (size_t j = 0; j < clipped.x.size(); ++j)
            data->add(QCPGraphData(clipped.x[j], clipped.y[j]));
        graph->setData(data);
    }
    return unclipped;
}

void restoreCurves(QCustomPlot& plot, const QVector<QSharedPointer<QCPGraphDataContainer>>& unclipped)
{
    for (int i = 0; i < plot.graphCount() && i < unclipped.size(); ++i)
        plot.graph(i)->setData(unclipped[i]);
}

// The curves are restored after painting whether or not painting succeeded. The view box equals
// size, so one SVG unit is one pixel, and dpi gives the physical size.
bool encodeSvg(QCustomPlot& plot, QSize size, int dpi, QByteArray& bytes, QString& reason)
{
    const auto unclipped = clipCurvesToAxes(plot);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(dpi);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QStringLiteral("Brenno"));
    const bool painted = paintVector(plot, generator, size, reason);
    restoreCurves(plot, unclipped);
    return painted;
}

bool encodeAs(QCustomPlot& plot, PlotFormat format, QSize size, QByteArray& bytes, QString& reason)
{
    switch (format) {
    case PlotFormat::Pdf:
        return encodePdf(plot, size, bytes, reason);
    case PlotFormat::Svg:
        return encodeSvg(plot, size, kVectorDpi, bytes, reason);
    default:
        return encodeRaster(plot, format, size, bytes, reason);
    }
}

}  // namespace

// Takes the suffix after the last dot, lower-cased, so "Plot.PNG" gives Png. A name with no suffix
// or an unknown one returns false and leaves format untouched.
bool plotFormatOf(const QString& path, PlotFormat& format)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    for (const FormatName& known : kFormats) {
        if (extension == QLatin1String(known.extension)) {
            format = known.format;
            return true;
        }
    }
    return false;
}

bool isVectorFormat(PlotFormat format)
{
    return format == PlotFormat::Pdf || format == PlotFormat::Svg;
}

bool encodeSvgAtResolution(QCustomPlot& plot, QSize size, int dpi, QByteArray& bytes, QString& reason)
{
    bytes.clear();
    return encodeSvg(plot, size, dpi, bytes, reason);
}

bool encodePlot(QCustomPlot& plot, PlotFormat format, QSizeF size, QByteArray& bytes, QString& reason)
{
    // Each side is rounded to a whole unit. For example, 99.6 x 0.4 becomes 100 x 0, which is
    // empty and is rejected before any drawing.
    const QSize whole = size.toSize();
    if (whole.isEmpty()) {
        reason = QStringLiteral("the picture has no area");
        return false;
    }
    bytes.clear();
    // If the plot has no such layer, this is null and nothing is hidden. The layer is shown again
    // only if it was visible before, whatever the encoding result.
    QCPLayer* screenOnly = plot.layer(QString::fromLatin1(kScreenOnlyLayer));
    const bool screenMarksShown = screenOnly && screenOnly->visible();
    if (screenMarksShown)
        screenOnly->setVisible(false);
    const bool encoded = encodeAs(plot, format, whole, bytes, reason);
    if (screenMarksShown)
        screenOnly->setVisible(true);
    return encoded;
}
