/*
 * Tests that Nyquist and Nichols loop plots drawn into a QCustomPlot keep their geometry: equal
 * axis scales, the whole curve in view, a dashed conjugate mirror, arrows along increasing
 * frequency, constant closed-loop gain contours, and labels that neither collide nor leave the
 * panel. Most tests sample a delay loop with delayLoopCurve and draw it with NyquistGraph::draw,
 * NicholsGraph::draw or drawLoopGraph. They then find plottables by name through curveNamed and
 * read their points with pointsOf. Checks on axis ranges or pixel positions come after replotAt
 * has laid the plot out at a given size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <qcustomplot.h>

#include "plot/cursor_readout.h"
#include "plot/loop_graph.h"
#include "plot/loop_graph_parts.h"
#include "plot/nichols_graph.h"
#include "plot/nyquist_graph.h"
#include "plot/pixel_geometry.h"
#include "plot_inspection.h"

namespace {

// K e^(-s) / (s + 1) sampled over 0.01..100 rad/s, its phase unwrapped: a
// spiral into the origin that passes -180 degrees many times.
NyquistCurve delayLoopCurve(double k = 2, int count = 600)
{
    NyquistCurve curve;
    for (int i = 0; i < count; ++i) {
        // Logarithmic spacing: i = 0 gives 0.01, i = count - 1 gives 0.01 * 1e4 = 100, and the
        // middle sample gives 1 rad/s. count must be at least 2, or the exponent divides by zero.
        const double omega = 0.01 * std::pow(1e4, i / double(count - 1));
        const std::complex<double> s(0, omega);
        // The open-loop value k e^(-s) / (s + 1) at s = j omega.
        const std::complex<double> value = k * std::exp(-s) / (s + 1.0);
        // The phase is the continuous -omega - atan(omega), not arg(value), which would wrap into
        // (-pi, pi]. At 100 rad/s it is about -101.6 rad.
        curve.samples.push_back(
            FrequencySample{omega, q_complex(value.real(), value.imag()), q_complex(), -omega - std::atan(omega)});
    }
    return curve;
}

QCPCurve* curveNamed(QCustomPlot& plot, const QString& name)
{
    // Returns the first plottable with that name. The result is nullptr if none matches, or if
    // that first match is not a QCPCurve, since qobject_cast then fails.
    for (int i = 0; i < plot.plottableCount(); ++i)
        if (plot.plottable(i)->name() == name)
            return qobject_cast<QCPCurve*>(plot.plottable(i));
    return nullptr;
}

std::vector<QPointF> pointsOf(const QCPCurve& curve)
{
    std::vector<QPointF> points;
    // For a QCPCurve, key and value are x and y, read in the curve's stored order.
    for (const QCPCurveData& point : *curve.data())
        points.emplace_back(point.key, point.value);
    return points;
}

double unitsPerPixel(QCPAxis* axis)
{
    // Axis units per pixel: the range size over its pixel length. fabs is needed because the
    // vertical axis maps upper to a smaller pixel row. For example, 4 units over 400 pixels gives
    // 0.01.
    return axis->range().size() / std::fabs(axis->coordToPixel(axis->range().upper) -
                                             axis->coordToPixel(axis->range().lower));
}

void expectEqualScales(QCustomPlot& plot)
{
    QCPAxisRect* panel = plot.axisRect(0);
    // A ratio within 1% of one means a unit of real part spans as many pixels as a unit of
    // imaginary part, so circles look round.
    EXPECT_NEAR(unitsPerPixel(panel->axis(QCPAxis::atBottom)) / unitsPerPixel(panel->axis(QCPAxis::atLeft)), 1,
                0.01);
}

bool contains(QCPAxisRect* panel, QPointF point)
{
    // True only if the point lies inside both the horizontal and the vertical axis range.
    return panel->axis(QCPAxis::atBottom)->range().contains(point.x()) &&
           panel->axis(QCPAxis::atLeft)->range().contains(point.y());
}

void drawNyquist(QCustomPlot& plot, const NyquistCurve& curve, bool circles = false)
{
    // A 2-pixel blue line with no point marks. circles turns on the constant closed-loop gain
    // circles, as the M-circle test shows.
    NyquistGraph::draw(plot, curve, NyquistGraphOptions{CurveLook{0x0000FF, 2, PointMarks::None, true}, circles}, PlotLook{});
}

TEST(NyquistGraph, KeepsEqualScalesAndTheWholeCurveAtEveryShape)
{
    QCustomPlot plot;
    drawNyquist(plot, delayLoopCurve());
    QCPAxisRect* panel = plot.axisRect(0);
    // Wide, tall, square and very wide panels. The equal scales must be bought by widening one
    // range, never by cutting off the curve.
    for (QSize size : {QSize(800, 300), QSize(300, 800), QSize(500, 500), QSize(1200, 400)}) {
        replotAt(plot, size);
        // The widths differ across these sizes, so the trace names the failing shape.
        SCOPED_TRACE(size.width());
        expectEqualScales(plot);
        for (const QPointF& point : pointsOf(*curveNamed(plot, positiveFrequencyName())))
            ASSERT_TRUE(contains(panel, point)) << point.x() << " " << point.y();
    }
}

TEST(NyquistGraph, ZoomAboutMinusOneStaysThereWithEqualScalesWhenResized)
{
    QCustomPlot plot;
    drawNyquist(plot, delayLoopCurve());
    // The zoom is applied after a first layout at 600x400. The resizes that follow must keep it,
    // both very wide and very tall.
    replotAt(plot, QSize(600, 400));
    NyquistGraph::zoomAboutMinusOne(plot);
    QCPAxisRect* panel = plot.axisRect(0);
    for (QSize size : {QSize(900, 300), QSize(300, 900)}) {
        replotAt(plot, size);
        expectEqualScales(plot);
        // These points are opposite corners of the box about -1, x from -2.4 to 0.4 and y from
        // -1.4 to 1.4, so the whole box must stay in view.
        EXPECT_TRUE(contains(panel, QPointF(-2.4, 1.4)));
        EXPECT_TRUE(contains(panel, QPointF(0.4, -1.4)));
        // The zoomed region is 3 units on a side: the narrower axis still shows about that.
        EXPECT_LT(std::min(panel->axis(QCPAxis::atBottom)->range().size(), panel->axis(QCPAxis::atLeft)->range().size()),
                  3.5);
    }
}

TEST(NyquistGraph, MirrorIsDashedConjugateWithTheCriticalPointAndUnitCircle)
{
    QCustomPlot plot;
    drawNyquist(plot, delayLoopCurve());
    replotAt(plot, QSize(600, 400));
    QCPCurve* positive = curveNamed(plot, positiveFrequencyName());
    QCPCurve* mirror = curveNamed(plot, mirrorCurveName());
    QCPCurve* critical = curveNamed(plot, criticalPointName());
    QCPCurve* unit = curveNamed(plot, unitCircleName());
    ASSERT_TRUE(positive && mirror && critical && unit);
    EXPECT_EQ(positive->pen().style(), Qt::SolidLine);
    EXPECT_EQ(mirror->pen().style(), Qt::DashLine);
    const std::vector<QPointF> up = pointsOf(*positive);
    const std::vector<QPointF> down = pointsOf(*mirror);
    // The mirror has one point per positive-frequency point, in the same order, and each is its
    // exact conjugate.
    ASSERT_EQ(up.size(), down.size());
    for (size_t i = 0; i < up.size(); ++i) {
        EXPECT_EQ(down[i].x(), up[i].x());
        EXPECT_EQ(down[i].y(), -up[i].y());
    }
    // The critical point is the single point (-1, 0) and is drawn with a scatter marker.
    EXPECT_EQ(pointsOf(*critical), std::vector<QPointF>{QPointF(-1, 0)});
    EXPECT_NE(critical->scatterStyle().shape(), QCPScatterStyle::ssNone);
    // Every unit-circle point lies at radius 1 to within rounding.
    for (const QPointF& point : pointsOf(*unit))
        EXPECT_NEAR(std::hypot(point.x(), point.y()), 1, 1e-12);
    EXPECT_EQ(plot.axisRect(0)->axis(QCPAxis::atBottom)->label(), "実部");
    EXPECT_EQ(plot.axisRect(0)->axis(QCPAxis::atLeft)->label(), "虚部");
}

// Where a point lies along a traced curve: the index of its nearest point.
size_t nearestIndex(const std::vector<QPointF>& points, QPointF at)
{
    // A linear scan. The strict comparison keeps the first of equally near points, and an empty
    // list yields 0.
    size_t best = 0;
    for (size_t i = 0; i < points.size(); ++i)
        if (QLineF(points[i], at).length() < QLineF(points[best], at).length())
            best = i;
    return best;
}

TEST(NyquistGraph, ArrowsPointTowardsIncreasingOmegaOnBothHalves)
{
    QCustomPlot plot;
    drawNyquist(plot, delayLoopCurve());
    const std::vector<QPointF> up = pointsOf(*curveNamed(plot, positiveFrequencyName()));
    const std::vector<QPointF> down = pointsOf(*curveNamed(plot, mirrorCurveName()));
    int onPositive = 0;
    int onMirror = 0;
    // Without circles, every item is taken to be an arrow line. Any other item fails the
    // assertion.
    for (int i = 0; i < plot.itemCount(); ++i) {
        auto* arrow = qobject_cast<QCPItemLine*>(plot.item(i));
        ASSERT_TRUE(arrow);
        const QPointF start = arrow->start->coords();
        const QPointF end = arrow->end->coords();
        EXPECT_NE(arrow->head().style(), QCPLineEnding::esNone);
        // On the mirror the samples run from -omega's end towards 0.
        const bool positive = QLineF(up[nearestIndex(up, start)], start).length() == 0;
        const std::vector<QPointF>& along = positive ? up : down;
        // forwards means the arrow's end lies later in the sample order than its start. It must be
        // true on the positive half and false on the mirror.
        const bool forwards = nearestIndex(along, end) > nearestIndex(along, start);
        EXPECT_EQ(forwards, positive);
        ++(positive ? onPositive : onMirror);
    }
    EXPECT_GT(onPositive, 0);
    // Every arrow on the positive half has a partner on the mirror.
    EXPECT_EQ(onPositive, onMirror);
}

TEST(NyquistGraph, ClosedLoopCirclesOnlyWhenAskedEachOfConstantClosedLoopGain)
{
    const QString threeDb = QStringLiteral("M = 3 dB");
    QCustomPlot plain;
    drawNyquist(plain, delayLoopCurve());
    // Without circles, no M-circle is drawn.
    EXPECT_EQ(curveNamed(plain, threeDb), nullptr);

    QCustomPlot plot;
    drawNyquist(plot, delayLoopCurve(), true);
    // Closed-loop gain |L / (1 + L)| in dB. For example, L = 1 gives 20 log10(0.5), about -6.02
    // dB.
    const auto closedLoopDb = [](QPointF point) {
        const std::complex<double> open(point.x(), point.y());
        return 20 * std::log10(std::abs(open / (1.0 + open)));
    };
    for (double gainDb : closedLoopCircleGains()) {
        // Circle names use QString::arg's default number format for the gain.
        QCPCurve* circle = curveNamed(plot, QStringLiteral("M = %1 dB").arg(gainDb));
        ASSERT_TRUE(circle) << gainDb;
        for (const QPointF& point : pointsOf(*circle))
            EXPECT_NEAR(closedLoopDb(point), gainDb, 1e-9);
    }

    // Each circle's label stands on it, in view about -1 and clear of the others.
    NyquistGraph::zoomAboutMinusOne(plot);
    replotAt(plot, QSize(600, 600));
    std::vector<QRectF> boxes;
    for (double gainDb : closedLoopCircleGains()) {
        QCPItemText* label = nullptr;
        for (int i = 0; i < plot.itemCount(); ++i)
            if (auto* text = qobject_cast<QCPItemText*>(plot.item(i)); text && text->text() == readoutNumber(gainDb) + " dB")
                label = text;
        ASSERT_TRUE(label) << gainDb;
        const QPointF at = label->position->coords();
        // The label's anchor lies on its own circle, in view after the zoom.
        EXPECT_NEAR(closedLoopDb(at), gainDb, 1e-9);
        EXPECT_TRUE(contains(plot.axisRect(0), at)) << gainDb;
        const QRectF box(label->topLeft->pixelPosition(), label->bottomRight->pixelPosition());
        // Each label is checked against all earlier ones, so no two pixel boxes overlap.
        for (const QRectF& other : boxes)
            EXPECT_FALSE(box.intersects(other)) << gainDb;
        boxes.push_back(box);
    }
}

TEST(NicholsGraph, GainAgainstUnwrappedPhaseWithTheCriticalPointsInView)
{
    const NyquistCurve curve = delayLoopCurve(2, 400);
    QCustomPlot plot;
    NicholsGraph::draw(plot, curve, CurveLook{0x0000FF, 2, PointMarks::None, true}, PlotLook{},
                       NicholsPhaseView::Unwrapped);
    replotAt(plot, QSize(700, 500));
    QCPAxisRect* panel = plot.axisRect(0);
    EXPECT_EQ(panel->axis(QCPAxis::atBottom)->label(), "位相 [deg]");
    EXPECT_EQ(panel->axis(QCPAxis::atLeft)->label(), "ゲイン [dB]");
    const std::vector<QPointF> points = pointsOf(*curveNamed(plot, nicholsCurveName()));
    ASSERT_EQ(points.size(), curve.samples.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const FrequencySample& s = curve.samples[i];
        // x is the unwrapped phase in degrees, so it carries on past -180 instead of jumping back.
        EXPECT_NEAR(points[i].x(), s.phase * 180 / M_PI, 1e-9);
        // y is the gain in dB. A modulus of 2 gives about 6.02 dB.
        EXPECT_NEAR(points[i].y(), 20 * std::log10(modulus(s.value)), 1e-9);
        EXPECT_TRUE(contains(panel, points[i]));
    }
    // The phase falls to about -5800 degrees: every -180 + 360 k in view is marked.
    std::vector<double> marked;
    // Critical-point marks are found by a name that starts with a minus sign character rather than
    // a hyphen.
    for (int i = 0; i < plot.plottableCount(); ++i)
        if (plot.plottable(i)->name().startsWith(QStringLiteral("−180°")))
            for (const QPointF& point : pointsOf(*qobject_cast<QCPCurve*>(plot.plottable(i)))) {
                EXPECT_EQ(point.y(), 0);
                // Each mark sits at -180 + 360 k degrees with zero gain. For example, -540 gives
                // fmod(-720, 360) = 0.
                EXPECT_EQ(std::fmod(point.x() - 180, 360), 0);
                marked.push_back(point.x());
            }
    const QCPRange phases = panel->axis(QCPAxis::atBottom)->range();
    // This counts the k with -180 + 360 k inside the range. Over -720..0 it gives floor(0.5) -
    // ceil(-1.5) + 1 = 2: the marks at -180 and -540.
    EXPECT_EQ(marked.size(), static_cast<size_t>(std::floor((phases.upper + 180) / 360) -
                                                 std::ceil((phases.lower + 180) / 360) + 1));
    EXPECT_TRUE(std::count(marked.begin(), marked.end(), -180.0));
}

TEST(NicholsGraph, GridContoursHoldTheirClosedLoopGainAndAreLabelled)
{
    QCustomPlot plot;
    // The default phase view, with a lower gain and fewer samples.
    NicholsGraph::draw(plot, delayLoopCurve(1, 200), CurveLook{0x0000FF, 2, PointMarks::None, true}, PlotLook{});
    QStringList labels;
    for (int i = 0; i < plot.itemCount(); ++i)
        if (auto* text = qobject_cast<QCPItemText*>(plot.item(i)))
            labels << text->text();
    for (double gainDb : nicholsGridGains()) {
        const QString name = nicholsContourName(gainDb);
        // Each grid gain has one label whose text equals its contour's name.
        EXPECT_EQ(labels.count(name), 1) << gainDb;
        QCPCurve* contour = curveNamed(plot, name);
        ASSERT_TRUE(contour) << gainDb;
        for (const QPointF& point : pointsOf(*contour)) {
            // Non-finite points break the contour and are skipped.
            if (!std::isfinite(point.y()))
                continue;
            // Rebuilds L from gain in dB and phase in degrees. For example, 0 dB at -90 degrees
            // gives L = -j and |L / (1 + L)| = 1 / sqrt(2), about -3.01 dB.
            const std::complex<double> open = std::polar(std::pow(10.0, point.y() / 20), point.x() * M_PI / 180);
            EXPECT_NEAR(20 * std::log10(std::abs(open / (1.0 + open))), gainDb, 1e-6);
        }
    }
    // The label for -3 dB uses the same minus sign character as the marks.
    EXPECT_TRUE(labels.contains(QStringLiteral("−3 dB")));
}

}  // namespace

// e^(-T s)/(s + 1) over 0.01..1000 rad/s winds through T * 1000 / (2 pi)
// turns of phase: hundreds, thousands or millions. The grid costs the same
// for all of them, drawn once over the view rather than once a turn, and
// every contour stays named and labelled once.
TEST(NicholsGraph, TheGridOfALongDelayCostsTheSameWhateverItsTurns)
{
    for (double delay : {2.0, 100.0, 1e7}) {
        SCOPED_TRACE(delay);
        NyquistCurve curve;
        for (int i = 0; i < 2000; ++i) {
            // 2000 samples from 0.01 to 0.01 * 1e5 = 1000 rad/s. With delay 1e7, the phase reaches
            // about -1e10 rad.
            const double omega = 0.01 * std::pow(1e5, i / 1999.0);
            const std::complex<double> value = std::exp(std::complex<double>(0, -delay * omega)) /
                                               std::complex<double>(1, omega);
            curve.samples.push_back(FrequencySample{omega, q_complex(value.real(), value.imag()), q_complex(),
                                                    -delay * omega - std::atan(omega)});
        }
        QCustomPlot plot;
        // Unwrapped: the grid over every turn, which the automatic view would wrap into one.
        NicholsGraph::draw(plot, curve, CurveLook{0x0000FF, 2, PointMarks::None, true}, PlotLook{},
                           NicholsPhaseView::Unwrapped);
        replotAt(plot, QSize(700, 500));
        size_t gridPoints = 0;
        // Sums the data points of every plottable except the loop curve, each taken to be a
        // QCPCurve.
        for (int i = 0; i < plot.plottableCount(); ++i)
            if (plot.plottable(i)->name() != nicholsCurveName())
                gridPoints += qobject_cast<QCPCurve*>(plot.plottable(i))->data()->size();
        // These bounds hold for all three delays, so the grid's size cannot grow with the number
        // of turns.
        EXPECT_LT(gridPoints, 200000u);
        EXPECT_LT(plot.plottableCount(), 20);
        QStringList labels;
        for (int i = 0; i < plot.itemCount(); ++i)
            if (auto* text = qobject_cast<QCPItemText*>(plot.item(i)))
                labels << text->text();
        for (double gainDb : nicholsGridGains()) {
            EXPECT_TRUE(curveNamed(plot, nicholsContourName(gainDb))) << gainDb;
            EXPECT_EQ(labels.count(nicholsContourName(gainDb)), 1) << gainDb;
        }
    }
}

TEST(LoopGraph, FamilyCurvesStandApartWithALegendThatHidesNone)
{
    const NyquistCurve low = delayLoopCurve(1);
    const NyquistCurve high = delayLoopCurve(2.5);
    // Two labelled curves: a family, so a legend is expected.
    const std::vector<NamedLoopCurve> family = {{CurveLabel{"K = 1", std::nullopt, false}, &low},
                                                {CurveLabel{"K = 2.5", std::nullopt, false}, &high}};
    for (LoopGraphKind kind : {LoopGraphKind::Nyquist, LoopGraphKind::Nichols}) {
        QCustomPlot plot;
        drawLoopGraph(plot, family, LoopGraphRequest{kind, BodeDisplaySettings{}, false}, PlotLook{});
        replotAt(plot, QSize(600, 450));
        // The legend lists exactly the two names, in the order given.
        EXPECT_EQ(legendNames(plot), QStringList({"K = 1", "K = 2.5"}));
        QCPCurve* first = curveNamed(plot, "K = 1");
        QCPCurve* second = curveNamed(plot, "K = 2.5");
        ASSERT_TRUE(first && second);
        // Curves in a family differ in both colour and dash pattern.
        EXPECT_NE(first->pen().color(), second->pen().color());
        EXPECT_NE(first->pen().style(), second->pen().style());
        const QRectF legend = legendsOf(plot).front()->outerRect();
        for (int i = 0; i < plot.plottableCount(); ++i) {
            const auto* curve = qobject_cast<QCPCurve*>(plot.plottable(i));
            // Curves drawn in the guide pen's colour, such as grids and guides, may pass under the
            // legend. Every other curve must avoid it.
            if (curve && curve->pen().color() != guidePen().color()) {
                EXPECT_FALSE(curveMeets(*curve, legend)) << curve->name().toStdString();
            }
        }

        QCustomPlot single;
        // A lone curve with an empty label gets no legend entries.
        drawLoopGraph(single, {{CurveLabel(), &low}}, LoopGraphRequest{kind, BodeDisplaySettings{}, false}, PlotLook{});
        EXPECT_TRUE(legendNames(single).isEmpty());
    }
}

// In a family each mirror is its own curve made lighter, in that curve's
// pattern, so that no mirror looks like another curve.
TEST(LoopGraph, FamilyMirrorsAreLighterInTheirCurvesPattern)
{
    const NyquistCurve low = delayLoopCurve(1);
    const NyquistCurve high = delayLoopCurve(2.5);
    QCustomPlot plot;
    drawLoopGraph(plot,
                  {{CurveLabel{"K = 1", std::nullopt, false}, &low}, {CurveLabel{"K = 2.5", std::nullopt, false}, &high}},
                  LoopGraphRequest{LoopGraphKind::Nyquist, BodeDisplaySettings{}, false}, PlotLook{});
    std::vector<QPen> curves;
    std::vector<QPen> mirrors;
    // Pens are collected in plottable order, so the i-th mirror is paired with the i-th named
    // curve.
    for (int i = 0; i < plot.plottableCount(); ++i) {
        const auto* curve = qobject_cast<QCPCurve*>(plot.plottable(i));
        if (curve && curve->name().startsWith("K = "))
            curves.push_back(curve->pen());
        if (curve && curve->name() == mirrorCurveName())
            mirrors.push_back(curve->pen());
    }
    ASSERT_EQ(curves.size(), 2u);
    ASSERT_EQ(mirrors.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(mirrors[i].style(), curves[i].style());
        // A mirror is lighter than its curve but keeps its hue and dash style.
        EXPECT_GT(mirrors[i].color().lightness(), curves[i].color().lightness());
        EXPECT_EQ(mirrors[i].color().hue(), curves[i].color().hue());
    }
}

// A delay turns the phase through some sixteen turns: the automatic view
// wraps it into -360..0 degrees, with one turn of contours over the curve,
// one critical point, and labels that stand clear of each other and the curve.
TEST(NicholsGraph, ACurveOfManyTurnsIsWrappedIntoOneTurn)
{
    const NyquistCurve curve = delayLoopCurve(2, 400);
    QCustomPlot plot;
    NicholsGraph::draw(plot, curve, CurveLook{0x0000FF, 2, PointMarks::None, true}, PlotLook{});
    for (QSize size : {QSize(700, 500), QSize(420, 320)}) {
        // Replotted twice at each size, so the checks apply to the layout after a repeated pass at
        // that size.
        replotAt(plot, size);
        replotAt(plot, size);
        QCPAxisRect* panel = plot.axisRect(0);
        // The wrapped view spans exactly one turn, -360 to 0 degrees.
        EXPECT_EQ(panel->axis(QCPAxis::atBottom)->range(), QCPRange(-360, 0));
        QCPCurve* loop = curveNamed(plot, nicholsCurveName());
        for (const QPointF& point : pointsOf(*loop)) {
            // Non-finite x values mark breaks in the line and are skipped.
            if (std::isfinite(point.x())) {
                EXPECT_TRUE(point.x() >= -360 && point.x() <= 0) << point.x();
            }
        }
        int marks = 0;
        for (int i = 0; i < plot.plottableCount(); ++i) {
            auto* drawn = qobject_cast<QCPCurve*>(plot.plottable(i));
            // The bool adds one for each critical-point mark. Exactly one must be present in the
            // wrapped view.
            marks += drawn->name().startsWith(QStringLiteral("−180°"));
            // Only contours are checked: names ending in " dB" that are not critical-point marks.
            if (!drawn->name().endsWith(" dB") || drawn->name().startsWith(QStringLiteral("−180°")))
                continue;
            for (const QPointF& point : pointsOf(*drawn)) {
                if (std::isfinite(point.y())) {
                    EXPECT_TRUE(point.x() >= -360 && point.x() <= 0) << point.x();
                }
            }
        }
        EXPECT_EQ(marks, 1);
        std::vector<QRectF> shown;
        for (int i = 0; i < plot.itemCount(); ++i) {
            auto* label = qobject_cast<QCPItemText*>(plot.item(i));
            if (!label || !label->visible())
                continue;
            const QPointF at = label->position->pixelPosition();
            const QSizeF extent = QFontMetricsF(label->font()).size(0, label->text());
            // The box is built from the text's pixel position, taken as its lower-left corner, and
            // the font's text size.
            const QRectF box(QPointF(at.x(), at.y() - extent.height()), extent);
            // Each visible label must fit inside the panel, keep off the loop curve, and not
            // overlap any label before it.
            EXPECT_TRUE(QRectF(panel->rect()).contains(box)) << label->text().toStdString();
            EXPECT_FALSE(curveMeets(*loop, box)) << label->text().toStdString();
            for (const QRectF& other : shown)
                EXPECT_FALSE(other.intersects(box)) << label->text().toStdString();
            shown.push_back(box);
        }
        // At least five labels must stay visible, even at the smaller size.
        EXPECT_GE(shown.size(), 5u) << size.width();
    }
}
