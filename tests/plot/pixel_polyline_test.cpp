#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <qcustomplot.h>

#include "plot/pixel_polyline.h"
#include "plot/thinned_curve.h"

namespace {

double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// How far the farthest finite point of line lies from the finite segments of thinned.
double farthestLeftOut(const QVector<QPointF>& line, const QVector<QPointF>& thinned)
{
    double farthest = 0;
    for (const QPointF& p : line) {
        if (!std::isfinite(p.y()))
            continue;
        double nearest = INFINITY;
        for (int i = 0; i + 1 < thinned.size(); ++i)
            if (std::isfinite(thinned[i].y()) && std::isfinite(thinned[i + 1].y()))
                nearest = std::min(nearest, distanceToSegment(p, thinned[i], thinned[i + 1]));
        farthest = std::max(farthest, nearest);
    }
    return farthest;
}

QVector<QPointF> sampled(int count, const std::function<QPointF(double)>& at)
{
    QVector<QPointF> line;
    for (int i = 0; i < count; ++i)
        line.append(at(i / double(count - 1)));
    return line;
}

QImage pictureOf(QCustomPlot& plot, const QSize& size)
{
    plot.resize(size);
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    QCPPainter painter(&picture);
    plot.toPainter(&painter, size.width(), size.height());
    return picture;
}

// The thinned drawing against the plain one: the same picture to within the
// antialiasing of a few edge pixels.
void expectSamePicture(const QImage& plain, const QImage& thinned)
{
    int differing = 0;
    int inked = 0;
    for (int row = 0; row < plain.height(); ++row)
        for (int column = 0; column < plain.width(); ++column) {
            const QColor a = plain.pixelColor(column, row);
            const QColor b = thinned.pixelColor(column, row);
            inked += a != Qt::white;
            differing += std::abs(a.green() - b.green()) > 96;
        }
    EXPECT_GT(inked, 3000);
    EXPECT_LT(differing, inked / 100) << differing << " of " << inked;
}

// A delay's spiral: 150 turns, the inner ones packed far closer than a pixel.
QVector<QPointF> spiral(int count, double radius, QPointF centre)
{
    return sampled(count, [=](double t) {
        const double turn = 150 * t;
        return centre + radius / (1 + turn) * QPointF(std::cos(2 * M_PI * turn), std::sin(2 * M_PI * turn));
    });
}

}  // namespace

TEST(PixelPolyline, EveryPointStaysWithinTheToleranceOfTheThinnedLine)
{
    struct Case {
        const char* name;
        QVector<QPointF> line;
        int maxKept;
    };
    const Case cases[] = {
        // A smooth curve with two points to a pixel, as a 2000-point sweep across a window.
        {"smooth", sampled(2000, [](double t) { return QPointF(1000 * t, 300 + 200 * std::sin(6 * t)); }), 400},
        // A resonance: flat, a narrow peak, flat again.
        {"peak", sampled(2000, [](double t) { return QPointF(1000 * t, 300 - 250 / (1 + std::pow((t - 0.5) / 0.004, 2))); }),
         600},
        // A corner and a reversal: both must survive.
        {"corner", {{0, 0}, {10, 0}, {20, 0}, {20, 10}, {20, 20}, {10, 20}, {0, 20}}, 5},
        // A corner just before the end.
        {"last corner", {{0, 0}, {10, 0}, {20, 0}, {20, 10}}, 3},
        // Noise at a tenth of a pixel is not shown.
        {"noise", sampled(1000, [](double t) { return QPointF(500 * t, 100 + 0.1 * std::sin(4000 * t)); }), 3},
    };
    for (const Case& c : cases) {
        const QVector<QPointF> thinned = thinnedToPixels(c.line, 0.25);
        EXPECT_LE(farthestLeftOut(c.line, thinned), 0.25 + 1e-9) << c.name;
        EXPECT_LE(thinned.size(), c.maxKept) << c.name;
        EXPECT_EQ(thinned.front(), c.line.front()) << c.name;
        EXPECT_EQ(thinned.back(), c.line.back()) << c.name;
    }
}

TEST(PixelPolyline, AGapStaysAGap)
{
    QVector<QPointF> line = sampled(100, [](double t) { return QPointF(100 * t, 50 * t); });
    line[50].setY(NAN);
    const QVector<QPointF> thinned = thinnedToPixels(line, 0.25);
    const auto gap = std::find_if(thinned.begin(), thinned.end(), [](const QPointF& p) { return std::isnan(p.y()); });
    ASSERT_NE(gap, thinned.end());
    // The line stops at the point before the gap and starts again at the point after it.
    EXPECT_EQ(*(gap - 1), line[49]);
    EXPECT_EQ(*(gap + 1), line[51]);
}

// The thinned drawing against the plain one: the same picture to within the
// antialiasing of a few edge pixels.
TEST(PixelPolyline, ThePictureMatchesThePlainGraphs)
{
    const QSize size(900, 600);
    QVector<double> x, y;
    for (int i = 0; i < 2000; ++i) {
        const double omega = 0.01 * std::pow(1e4, i / 1999.0);
        x.append(omega);
        y.append(-20 * std::log10(std::hypot(1 - omega * omega, 0.4 * omega)) - 20 * std::log10(omega));
    }
    auto draw = [&](bool thinned) {
        QCustomPlot plot;
        plot.xAxis->setScaleType(QCPAxis::stLogarithmic);
        plot.xAxis->setRange(0.01, 100);
        plot.yAxis->setRange(-100, 60);
        QCPGraph* graph = thinned ? new PixelGraph(plot.xAxis, plot.yAxis) : plot.addGraph(plot.xAxis, plot.yAxis);
        // A solid pen: the plain graph samples a dense curve adaptively, which shifts its dashes.
        graph->setPen(QPen(Qt::red, 2));
        graph->setData(x, y, true);
        return pictureOf(plot, size);
    };
    expectSamePicture(draw(false), draw(true));
}

TEST(ThinnedCurve, DrawsWhatThePixelsShowThroughFewPoints)
{
    const QRectF area(0, 0, 400, 300);
    const QVector<QPointF> dense = spiral(20000, 100, QPointF(200, 150));
    const QVector<QPointF> drawn = loopLineToDraw(dense, area, Qt::SolidLine);
    EXPECT_LT(drawn.size(), dense.size() / 4);
    EXPECT_LT(farthestLeftOut(dense, drawn), 0.75) << "every point within a cell's diagonal of the line drawn";

    // A zigzag that never passes over itself is drawn through every corner, and a point that cannot be drawn breaks the line.
    QVector<QPointF> sparse;
    for (int i = 0; i < 50; ++i)
        sparse.append(QPointF(10 + 7 * i, i % 2 ? 190 : 110));
    sparse[20] = QPointF(NAN, NAN);
    const QVector<QPointF> kept = loopLineToDraw(sparse, area, Qt::SolidLine);
    ASSERT_EQ(kept.size(), sparse.size());
    for (int i = 0; i < sparse.size(); ++i)
        EXPECT_TRUE(i == 20 ? std::isnan(kept[i].y()) : kept[i] == sparse[i]) << i;
}

// Zoomed so that the outer turns leave the axes, where the curve's own
// clipping replaces them by points on the rim; dashed, the dashes stay where
// the plain curve has them.
TEST(ThinnedCurve, ThePictureMatchesThePlainCurve)
{
    const QSize size(600, 450);
    const QVector<QPointF> dense = spiral(20000, 1, QPointF(0, 0));
    auto draw = [&](bool thinned, Qt::PenStyle style) {
        QCustomPlot plot;
        plot.xAxis->setRange(-0.5, 1.1);
        plot.yAxis->setRange(-0.9, 0.9);
        QCPCurve* curve = thinned ? new ThinnedCurve(plot.xAxis, plot.yAxis) : new QCPCurve(plot.xAxis, plot.yAxis);
        curve->setPen(QPen(Qt::red, 2, style));
        QVector<double> t, x, y;
        for (int i = 0; i < dense.size(); ++i) {
            t.append(i);
            x.append(dense[i].x());
            y.append(dense[i].y());
        }
        curve->setData(t, x, y, true);
        return pictureOf(plot, size);
    };
    for (Qt::PenStyle style : {Qt::SolidLine, Qt::DashLine}) {
        SCOPED_TRACE(style);
        expectSamePicture(draw(false, style), draw(true, style));
    }
}
