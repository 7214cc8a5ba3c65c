#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QtEndian>
#include <qcustomplot.h>

#include "plot/modern_graph.h"
#include "plot/plot_export.h"
#include "plot_fixture.h"

namespace {

// The PDF's content streams, inflated: Qt compresses them with zlib.
QByteArray pdfContent(const QByteArray& pdf)
{
    QByteArray content;
    static const QRegularExpression stream("stream\\r?\\n");
    qsizetype at = 0;
    while ((at = pdf.indexOf("FlateDecode", at)) >= 0) {
        const QRegularExpressionMatch start = stream.match(QString::fromLatin1(pdf), at);
        const qsizetype from = start.capturedEnd();
        const qsizetype to = pdf.indexOf("endstream", from);
        QByteArray zlib(4, '\0');
        qToBigEndian<quint32>(1u << 24, zlib.data());  // room enough for any stream here
        content += qUncompress(zlib + pdf.mid(from, to - from));
        at = to;
    }
    return content;
}

TEST(PlotExport, PdfPageInPointsWithTextInPoints)
{
    auto view = thirdOrderBodeRun();
    QByteArray pdf;
    QString reason;
    // 160 x 100 mm: about 453.5 x 283.5 points, with 9-point text.
    ASSERT_TRUE(encodeModernGraph("g.pdf", *view, QSizeF(453, 283), pdf, reason)) << reason.toStdString();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 453.000000 283.000000]"));
    const QByteArray content = pdfContent(pdf);
    static const QRegularExpression fontSize("/F\\d+ ([0-9.]+) Tf");
    const QRegularExpressionMatch match = fontSize.match(QString::fromLatin1(content));
    ASSERT_TRUE(match.hasMatch());
    EXPECT_DOUBLE_EQ(match.captured(1).toDouble(), 9);
}

TEST(PlotExport, TextGrowsWithThePictureToReadTheSameInAReport)
{
    EXPECT_DOUBLE_EQ(lookForSize(QSizeF(400, 300)).fontPixels, 9);
    EXPECT_NEAR(lookForSize(QSizeF(1200, 800)).fontPixels, 23.8, 0.1);
    // A wide, low picture grows its text only as far as its height allows.
    EXPECT_NEAR(lookForSize(QSizeF(2000, 300)).fontPixels, 9 * 300 / (100 / 25.4 * 72), 0.1);
}

TEST(PlotExport, RasterPicturesHaveTheAskedSize)
{
    auto view = dampedTimeRun();
    for (const char* name : {"g.png", "g.jpg", "g.bmp", "g.tif"}) {
        QByteArray bytes;
        QString reason;
        ASSERT_TRUE(encodeModernGraph(name, *view, QSizeF(1200, 800), bytes, reason)) << name;
        EXPECT_EQ(QImage::fromData(bytes).size(), QSize(1200, 800)) << name;
    }
    QByteArray bytes;
    QString reason;
    EXPECT_FALSE(encodeModernGraph("g.txt", *view, QSizeF(400, 300), bytes, reason));
    EXPECT_FALSE(reason.isEmpty());
}

// Every drawn line of the SVG as its points, in picture coordinates: the
// generator writes each group's transform as a translation here.
QList<QPointF> polylinePoints(const QString& svg)
{
    QList<QPointF> points;
    static const QRegularExpression group(
        "<g [^>]*transform=\"matrix\\(1,0,0,1,([^,]+),([^)]+)\\)\"[^>]*>(.*?)</g>",
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression polyline("<polyline[^>]*points=\"([^\"]*)\"");
    for (const QRegularExpressionMatch& inGroup : group.globalMatch(svg)) {
        const QPointF shift(inGroup.captured(1).toDouble(), inGroup.captured(2).toDouble());
        for (const QRegularExpressionMatch& match : polyline.globalMatch(inGroup.captured(3))) {
            for (const QString& pair : match.captured(1).split(' ', Qt::SkipEmptyParts)) {
                const QStringList xy = pair.split(',');
                points.append(QPointF(xy[0].toDouble(), xy[1].toDouble()) + shift);
            }
        }
    }
    return points;
}

TEST(PlotExport, SvgCarriesItsTextAndDrawsNothingOutsideTheAxes)
{
    auto view = dampedTimeRun();
    view->filt.showMarkers = 0;
    QCustomPlot plot;
    plot.resize(600, 400);
    drawModernGraph(plot, *view, lookForSize(QSizeF(600, 400)));
    // A zoomed view: most of the curve lies outside the axes.
    QCPAxisRect* rect = plot.axisRect(0);
    rect->axis(QCPAxis::atBottom)->setRange(2, 5);
    rect->axis(QCPAxis::atLeft)->setRange(-0.1, 0.3);
    plot.replot();
    const QRectF axes = QRectF(rect->rect()).adjusted(-1, -1, 1, 1);
    QByteArray bytes;
    QString reason;
    ASSERT_TRUE(encodePlot(plot, PlotFormat::Svg, QSizeF(600, 400), bytes, reason));
    const QString svg = QString::fromUtf8(bytes);
    // Qt writes a title in runs of one script each.
    EXPECT_TRUE(svg.contains(">時間</text>"));
    EXPECT_TRUE(svg.contains("振幅"));
    EXPECT_TRUE(svg.contains("<svg width=\"211.667mm\" height=\"141.111mm\"")) << svg.left(400).toStdString();
    const QList<QPointF> points = polylinePoints(svg);
    ASSERT_FALSE(points.isEmpty());
    const auto outside = std::count_if(points.begin(), points.end(), [&](const QPointF& p) { return !axes.contains(p); });
    EXPECT_EQ(outside, 0);
    // The plot on screen keeps its whole curve.
    EXPECT_EQ(plot.graph(0)->dataCount(), view->pointCount);
}

}  // namespace
