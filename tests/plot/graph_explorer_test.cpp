/*
 * Drives GraphExplorer with Qt mouse, wheel, key and leave events sent to a QCustomPlot, and
 * checks how zooming, panning and resetting move the axes and what text the readoutChanged signal
 * carries. ExploredGraph draws a Bode, time or loop graph and tells the explorer it was drawn. It
 * then replots so the panels have pixel geometry and records the readout the explorer sends. Tests
 * convert between pixels and coordinates through the axes before and after each gesture, so their
 * expectations hold for whatever ranges the graph starts with. The last test checks readoutNumber
 * and readoutLine directly.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>
#include <complex>
#include <functional>
#include <qcustomplot.h>

#include "analysis/family/family_run.h"
#include "plot/cursor_readout.h"
#include "plot/graph_explorer.h"
#include "plot/loop_graph.h"
#include "plot/modern_graph.h"
#include "plot/plot_export.h"
#include "plot_fixture.h"

namespace {

// A graph at a fixed size with an explorer attached, and the last readout it sent.
struct ExploredGraph {
    // The graph is drawn into the plot before graphDrawn hands the same view to the explorer, and
    // listen comes last.
    explicit ExploredGraph(const ViewData& view)
    {
        plot.resize(640, 480);
        drawModernGraph(plot, view, PlotLook{});
        explorer.graphDrawn(view);
        listen();
    }
    // The loop variant draws with default Bode settings and informs the explorer through
    // loopGraphDrawn instead of graphDrawn.
    ExploredGraph(const std::vector<NamedLoopCurve>& curves, LoopGraphKind kind)
    {
        plot.resize(640, 480);
        drawLoopGraph(plot, curves, LoopGraphRequest{kind, BodeDisplaySettings{}, false}, PlotLook{});
        explorer.loopGraphDrawn(curves, kind);
        listen();
    }
    void listen()
    {
        // The replot lays out the axis rects, so middleOf and the pixel conversions work on real
        // pixels.
        plot.replot();
        // Keeps only the latest text; tests read it right after each event, since sendEvent
        // delivers synchronously.
        QObject::connect(&explorer, &GraphExplorer::readoutChanged, [this](const QString& text) { readout = text; });
    }

    QCPAxis* key(int panel) { return plot.axisRect(panel)->axis(QCPAxis::atBottom); }
    QCPAxis* value(int panel) { return plot.axisRect(panel)->axis(QCPAxis::atLeft); }
    // The centre of the panel's rectangle in widget pixels, a point inside the curves' area.
    QPointF middleOf(int panel) { return QRectF(plot.axisRect(panel)->rect()).center(); }

    void mouse(QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The global position is mapped from the plot, so the event's local and global coordinates
        // agree.
        QMouseEvent event(type, pos, plot.mapToGlobal(pos), button, held, modifiers);
        QCoreApplication::sendEvent(&plot, &event);
    }
    void moveTo(QPointF pos) { mouse(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton); }
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
        // The halfway move gives the explorer motion between the press and the final position, as
        // a real drag has.
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, modifiers);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    void wheel(QPointF pos, int notches)
    {
        // 120 angle units make one wheel notch; positive notches zoom in, as the first test's
        // shrinking spans show.
        QWheelEvent event(pos, plot.mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&plot, &event);
    }
    void pressKey(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&plot, &event);
    }

    // Declared before explorer, so explorer{plot} is built on an existing plot; members are
    // destroyed in reverse order, so the explorer goes first.
    QCustomPlot plot;
    GraphExplorer explorer{plot};
    QString readout;
};

// The ratio of a range's ends on a logarithmic axis, its size on a linear one.
double spanOf(const QCPAxis* axis)
{
    const QCPRange range = axis->range();
    // A wheel zoom scales a logarithmic axis by a factor, so the ratio of its ends shrinks just as
    // a linear axis' size does.
    return axis->scaleType() == QCPAxis::stLogarithmic ? range.upper / range.lower : range.size();
}

void expectSameRange(const QCPRange& actual, const QCPRange& expected)
{
    // The tolerance is relative to the range's size, so one check suits frequencies near 0.01 and
    // levels near 100.
    EXPECT_NEAR(actual.lower, expected.lower, 1e-9 * std::fabs(expected.size()));
    EXPECT_NEAR(actual.upper, expected.upper, 1e-9 * std::fabs(expected.size()));
}

TEST(GraphExplorer, WheelZoomKeepsTheValueUnderTheCursorOnLogarithmicAndLinearAxes)
{
    auto bode = thirdOrderBodeRun();
    auto time = dampedTimeRun();
    for (const ViewData* view : {bode.get(), time.get()}) {
        ExploredGraph graph(*view);
        // The point is off the centre, so a zoom about the panel's centre rather than the cursor
        // would shift the coordinates under it and fail.
        const QPointF cursor = graph.middleOf(0) + QPointF(57, -31);
        const double keyBefore = graph.key(0)->pixelToCoord(cursor.x());
        const double valueBefore = graph.value(0)->pixelToCoord(cursor.y());
        const double keySpan = spanOf(graph.key(0));
        const double valueSpan = spanOf(graph.value(0));

        graph.wheel(cursor, 2);

        EXPECT_LT(spanOf(graph.key(0)), keySpan);
        EXPECT_LT(spanOf(graph.value(0)), valueSpan);
        EXPECT_NEAR(graph.key(0)->pixelToCoord(cursor.x()), keyBefore, 1e-9 * std::fabs(keyBefore));
        EXPECT_NEAR(graph.value(0)->pixelToCoord(cursor.y()), valueBefore, 1e-9 * std::fabs(valueBefore));

        // Over the level axis' labels only the levels zoom.
        const QCPRange keys = graph.key(0)->range();
        const double levelSpan = spanOf(graph.value(0));
        // Twenty pixels left of the panel lies over the left axis' tick labels, not inside the
        // panel.
        graph.wheel({graph.plot.axisRect(0)->rect().left() - 20.0, cursor.y()}, 1);
        EXPECT_EQ(graph.key(0)->range(), keys);
        EXPECT_LT(spanOf(graph.value(0)), levelSpan);
    }
}

TEST(GraphExplorer, BodePanelsMoveTheirFrequencyAxesTogether)
{
    auto view = thirdOrderBodeRun();
    ExploredGraph graph(*view);
    const QCPRange phaseLevels = graph.value(1)->range();

    // A zoom in the gain panel: both frequency ranges must match afterwards, while the phase
    // levels stay as they were.
    graph.wheel(graph.middleOf(0), 1);
    expectSameRange(graph.key(1)->range(), graph.key(0)->range());
    EXPECT_EQ(graph.value(1)->range(), phaseLevels);
    const QCPRange gainLevels = graph.value(0)->range();

    // A pan in the phase panel: the frequency under the cursor follows it, in both panels.
    const QPointF from = graph.middleOf(1);
    const QPointF to = from + QPointF(-80, 20);
    const double grabbed = graph.key(1)->pixelToCoord(from.x());
    // The drag goes 80 pixels left and 20 down, so the phase levels move too, but the gain panel's
    // levels must not.
    graph.drag(from, to);
    EXPECT_NEAR(graph.key(1)->pixelToCoord(to.x()), grabbed, 1e-9 * grabbed);
    expectSameRange(graph.key(0)->range(), graph.key(1)->range());
    EXPECT_NE(graph.value(1)->range(), phaseLevels);
    EXPECT_EQ(graph.value(0)->range(), gainLevels);
}

TEST(GraphExplorer, ShiftDragZoomsIntoTheBoxAndASlipZoomsNothing)
{
    auto view = thirdOrderBodeRun();
    ExploredGraph graph(*view);
    const QPointF corner = graph.middleOf(0) - QPointF(60, 20);
    // A drag of 3 by 30 pixels makes too narrow a box, and it must leave both ranges unchanged.
    const QPointF slip = corner + QPointF(3, 30);
    const QCPRange keys = graph.key(0)->range();
    const QCPRange levels = graph.value(0)->range();
    graph.drag(corner, slip, Qt::ShiftModifier);
    EXPECT_EQ(graph.key(0)->range(), keys);
    EXPECT_EQ(graph.value(0)->range(), levels);

    const QPointF opposite = corner + QPointF(90, 40);
    const QCPRange boxKeys(graph.key(0)->pixelToCoord(corner.x()), graph.key(0)->pixelToCoord(opposite.x()));
    // Screen y grows downwards, so the box's lower level comes from the lower corner, opposite,
    // and its upper level from corner.
    const QCPRange boxLevels(graph.value(0)->pixelToCoord(opposite.y()), graph.value(0)->pixelToCoord(corner.y()));
    graph.drag(corner, opposite, Qt::ShiftModifier);
    expectSameRange(graph.key(0)->range(), boxKeys);
    expectSameRange(graph.value(0)->range(), boxLevels);
    // The phase panel's frequency range follows the box as well.
    expectSameRange(graph.key(1)->range(), boxKeys);
}

TEST(GraphExplorer, HomeKeyAndDoubleClickGoBackToTheDrawnRanges)
{
    auto view = thirdOrderBodeRun();
    for (bool doubleClick : {false, true}) {
        ExploredGraph graph(*view);
        std::vector<QCPRange> drawn;
        // The drawn ranges are stored in the order key, value for panel 0, then for panel 1.
        for (int panel : {0, 1})
            drawn.insert(drawn.end(), {graph.key(panel)->range(), graph.value(panel)->range()});

        // Three notches of zoom in the gain panel and a pan in the phase panel, so both panels
        // have moved before the reset.
        graph.wheel(graph.middleOf(0), 3);
        graph.drag(graph.middleOf(1), graph.middleOf(1) + QPointF(40, 40));
        if (doubleClick)
            graph.mouse(QEvent::MouseButtonDblClick, graph.middleOf(1), Qt::LeftButton, Qt::LeftButton);
        else
            graph.pressKey(Qt::Key_Home);

        std::vector<QCPRange> now;
        for (int panel : {0, 1})
            now.insert(now.end(), {graph.key(panel)->range(), graph.value(panel)->range()});
        EXPECT_EQ(now, drawn) << (doubleClick ? "double-click" : "Home");
    }
}

// The fixture's sweep holds 1 rad/s, where 1/(s (s+1)^2) is -0.5: a gain of
// 0.5 (-6.0206 dB) at a phase of -180 degrees.
TEST(GraphExplorer, ReadoutShowsFrequencyGainAndPhaseOfThePointUnderTheCursorInEitherPanel)
{
    struct Case {
        int radianUnits;
        int linearGain;
        int panel;
        QString readout;
    };
    const Case cases[] = {
        {1, 1, 0, "角周波数 1 rad/s   ゲイン 0.5   位相 −3.1416 rad"},
        {1, 1, 1, "角周波数 1 rad/s   ゲイン 0.5   位相 −3.1416 rad"},
        {0, 0, 1, "周波数 0.15915 Hz   ゲイン −6.0206 dB   位相 −180 deg"},
    };
    for (const Case& c : cases) {
        // 121 points over 0.01..100 rad/s give 30 per decade, so point 60 lies exactly at 1 rad/s.
        auto view = thirdOrderBodeRun(121);
        view->bode.radianUnits = c.radianUnits;
        view->bode.linearGain = c.linearGain;
        ExploredGraph graph(*view);
        // In hertz the same point is 1/(2π) = 0.15915 Hz, the value the third case reads.
        const double oneRadian = c.radianUnits ? 1 : 1 / (2 * M_PI);
        // A pixel off the point: the nearest point along the frequency axis is read.
        const QPointF cursor(graph.key(c.panel)->coordToPixel(oneRadian) + 1, graph.middleOf(c.panel).y());
        graph.moveTo(cursor);
        // A gain of 0.5 is 20·log10(0.5) = -6.0206 dB, and -180 degrees is -π = -3.1416 rad, both
        // at five significant digits.
        EXPECT_EQ(graph.readout, c.readout);
    }
}

TEST(GraphExplorer, ReadoutShowsTimeAndLevelAndEmptiesOffTheCurves)
{
    auto view = dampedTimeRun();
    ExploredGraph graph(*view);
    graph.moveTo({graph.key(0)->coordToPixel(1.0), graph.middleOf(0).y()});
    EXPECT_EQ(graph.readout, "時間 1 s   振幅 0.63346");

    // (2, 2) is in the plot's corner, outside the panel, so the readout empties.
    graph.moveTo({2, 2});
    EXPECT_EQ(graph.readout, "");

    graph.moveTo(graph.middleOf(0));
    ASSERT_FALSE(graph.readout.isEmpty());
    // A Leave event, as when the mouse leaves the widget, empties it as well.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&graph.plot, &leave);
    EXPECT_EQ(graph.readout, "");
}

// The run with curves beside it, the run's values scaled by each factor, as a
// family varying K shows them; the run itself is the first, K = 1.
std::unique_ptr<ViewData> scaledFamily(std::unique_ptr<ViewData> view, const std::vector<double>& factors)
{
    // Each factor adds one curve; the factor 1 repeats the run itself.
    for (double factor : factors) {
        CurveResult curve;
        curve.legend = "K = " + QString::number(factor).toStdString();
        curve.settings = view->settings;
        for (int i = 0; i < validPointCount(*view); ++i) {
            const q_complex value = view->frequencyPoints[i].value;
            const TimePoint& moment = view->timePoints[i];
            // Only the data of the graph's mode is scaled into the curve.
            if (view->graphMode == GRAPH_BODE)
                curve.frequencyPoints.push_back(
                    {view->frequencyPoints[i].omega, q_complex(factor * value.re, factor * value.im)});
            else
                curve.timePoints.push_back({moment.t, factor * moment.level});
        }
        view->curves.push_back(curve);
    }
    return view;
}

// At 1 rad/s the Bode family's gains are -6.0206, 13.979 and 33.979 dB, its
// phases all -180 degrees; at 1 s the time family's levels are 0.63346 times K.
TEST(GraphExplorer, ReadoutReadsTheCurveNearestTheCursorAndNamesIt)
{
    auto bode = scaledFamily(thirdOrderBodeRun(121), {1, 10, 100});
    bode->bode.linearGain = 0;
    auto time = scaledFamily(dampedTimeRun(), {1, 2, 3});
    auto previous = dampedTimeRun();
    // The levels are negated only after keepAsPreviousRun, and the cases expect the previous run
    // at +0.63346 and the current one at -0.63346.
    keepAsPreviousRun(*previous);
    for (int i = 0; i < validPointCount(*previous); ++i)
        previous->timePoints[i].level *= -1;
    struct Case {
        const char* name;
        const ViewData* view;
        int panel;
        double level;  // at 1 rad/s or 1 s, where the cursor is, a few pixels off the curve it reads
        QString readout;
    };
    // K = 10 adds 20·log10(10) = 20 dB, so -6.0206 becomes 13.979, and K = 100 adds 40 dB for
    // 33.979; K = 3 scales 0.63346 to 1.9004. In the phase panel all three curves lie at -π,
    // equally near, and the first, K = 1, is named.
    const Case cases[] = {
        {"the last of three", bode.get(), 0, 33.979, "角周波数 1 rad/s   ゲイン 33.979 dB   位相 −3.1416 rad   (K = 100)"},
        {"the middle of three", bode.get(), 0, 13.979, "角周波数 1 rad/s   ゲイン 13.979 dB   位相 −3.1416 rad   (K = 10)"},
        {"the first of curves as near", bode.get(), 1, -M_PI, "角周波数 1 rad/s   ゲイン −6.0206 dB   位相 −3.1416 rad   (K = 1)"},
        {"a time curve", time.get(), 0, 3 * 0.63346, "時間 1 s   振幅 1.9004   (K = 3)"},
        {"the previous run", previous.get(), 0, 0.63346, "時間 1 s   振幅 0.63346   (前回)"},
        {"the run beside the previous one", previous.get(), 0, -0.63346, "時間 1 s   振幅 −0.63346   (応答)"},
    };
    for (const Case& c : cases) {
        ExploredGraph graph(*c.view);
        // One pixel right of the point and three above the curve's level, so the readout must pick
        // a curve by nearness rather than by an exact hit.
        graph.moveTo({graph.key(c.panel)->coordToPixel(1) + 1, graph.value(c.panel)->coordToPixel(c.level) - 3});
        EXPECT_EQ(graph.readout, c.readout) << c.name;
    }
}

// K/(s+1) over 0.01..100 rad/s: a circle through K and 0, at 1 rad/s on (K/2, -K/2).
NyquistCurve firstOrderLoop(double k)
{
    NyquistCurve curve;
    // 81 samples, 20 per decade from 10^-2 to 10^2: sample 40 is omega = 1, where K/(1 + j) = K(1
    // - j)/2 = (K/2, -K/2).
    for (int i = 0; i <= 80; ++i) {
        const double omega = std::pow(10.0, i / 20.0 - 2);
        const std::complex<double> value = k / (std::complex<double>(0, omega) + 1.0);
        curve.samples.push_back({omega, q_complex(value.real(), value.imag()), q_complex(), std::arg(value)});
    }
    return curve;
}

TEST(GraphExplorer, LoopReadoutReadsTheNearestOfSeveralCurves)
{
    const NyquistCurve loops[] = {firstOrderLoop(1), firstOrderLoop(2), firstOrderLoop(3)};
    std::vector<NamedLoopCurve> family;
    for (int k = 1; k <= 3; ++k)
        family.push_back({CurveLabel{QStringLiteral("K = %1").arg(k), std::nullopt, false}, &loops[k - 1]});
    ExploredGraph graph(family, LoopGraphKind::Nyquist);
    const QString real = graph.key(0)->label();
    const QString imaginary = graph.value(0)->label();
    for (int k = 1; k <= 3; ++k) {
        // A couple of pixels off each circle's 1 rad/s point, where the readout must choose among
        // three circles.
        graph.moveTo({graph.key(0)->coordToPixel(k / 2.0) + 2, graph.value(0)->coordToPixel(-k / 2.0) - 1});
        EXPECT_EQ(graph.readout, QStringLiteral("角周波数 1 rad/s   %1   %2   (K = %3)")
                                     .arg(readoutLine(real, k / 2.0), readoutLine(imaginary, -k / 2.0))
                                     .arg(k));
    }

    // With only the K = 3 curve, the readout carries no curve name.
    ExploredGraph single({family.back()}, LoopGraphKind::Nyquist);
    single.moveTo({single.key(0)->coordToPixel(1.5), single.value(0)->coordToPixel(-1.5)});
    EXPECT_EQ(single.readout, "角周波数 1 rad/s   " + readoutLine(real, 1.5) + "   " + readoutLine(imaginary, -1.5));
    // The dashed mirror above the real axis is the curve at negative omega. Its
    // top is the panel's edge, and the cursor reads it right there.
    single.moveTo({single.key(0)->coordToPixel(1.5), single.value(0)->coordToPixel(1.5)});
    // The mirror point is the conjugate (1.5, +1.5), read at omega = -1.
    EXPECT_EQ(single.readout, "角周波数 −1 rad/s   " + readoutLine(real, 1.5) + "   " + readoutLine(imaginary, 1.5));
}

// The graph moves under a cursor that stays where the gesture left it: once
// the graph is drawn again, the readout reads what is under the cursor then,
// as a move of the mouse to the same place would. (A wheel zoom keeps the
// value under the cursor where it is.)
TEST(GraphExplorer, ReadoutFollowsAPanOrZoomUnderTheCursor)
{
    auto view = dampedTimeRun();
    struct Case {
        const char* name;
        std::function<void(ExploredGraph&, QPointF from, QPointF to)> gesture;
    };
    const Case cases[] = {
        {"pan", [](ExploredGraph& graph, QPointF from, QPointF to) { graph.drag(from, to); }},
        {"box zoom", [](ExploredGraph& graph, QPointF from, QPointF to) { graph.drag(from, to, Qt::ShiftModifier); }},
    };
    for (const Case& c : cases) {
        ExploredGraph graph(*view);
        const QRectF panel = graph.plot.axisRect(0)->rect();
        // From the upper-left quarter point to the lower-right one, so both gestures stay inside
        // the panel.
        const QPointF from = panel.center() - QPointF(panel.width() / 4, panel.height() / 4);
        const QPointF to = panel.center() + QPointF(panel.width() / 4, panel.height() / 4);
        c.gesture(graph, from, to);
        // Lets posted events run, so the redraw that follows the gesture happens before the
        // readout is taken.
        QCoreApplication::processEvents();
        const QString afterGesture = graph.readout;
        // A move to the same place must give the same text the gesture left.
        graph.moveTo(to);
        EXPECT_FALSE(graph.readout.isEmpty()) << c.name;
        EXPECT_EQ(afterGesture, graph.readout) << c.name;
    }
}

// The window exports the plot on screen: the picture must not carry the
// cursor's marks, and the screen keeps them.
TEST(GraphExplorer, ExportedPicturesLeaveTheCursorMarksOut)
{
    auto view = dampedTimeRun();
    ExploredGraph graph(*view);
    QByteArray clean;
    QString reason;
    // The reference picture, taken with no cursor over the graph.
    ASSERT_TRUE(encodePlot(graph.plot, PlotFormat::Png, QSizeF(640, 480), clean, reason)) << reason.toStdString();

    graph.moveTo(graph.middleOf(0));
    ASSERT_FALSE(graph.readout.isEmpty());
    QByteArray withCursor;
    ASSERT_TRUE(encodePlot(graph.plot, PlotFormat::Png, QSizeF(640, 480), withCursor, reason));
    // The cursor's marks stay out of the picture, yet the screen-only layer is still visible
    // afterwards.
    EXPECT_EQ(QImage::fromData(withCursor), QImage::fromData(clean));
    EXPECT_TRUE(graph.plot.layer(QString::fromLatin1(kScreenOnlyLayer))->visible());
}

// A graph drawn again under a readout: the marks go without a replot of the
// explorer's own, and the screen then shows what a graph drawn afresh shows.
TEST(GraphExplorer, GraphDrawnAgainDropsTheReadoutWithoutAReplotOfItsOwn)
{
    auto view = thirdOrderBodeRun(121);
    ExploredGraph fresh(*view);
    // A graph drawn without any cursor, to compare with at the end.
    const QImage expected = fresh.plot.grab().toImage();

    ExploredGraph graph(*view);
    graph.moveTo(graph.middleOf(0));
    ASSERT_FALSE(graph.readout.isEmpty());
    int replots = 0;
    // Counts replots from here on, so the check below sees only those the redraw causes.
    QObject::connect(&graph.plot, &QCustomPlot::afterReplot, [&replots] { ++replots; });
    drawModernGraph(graph.plot, *view, PlotLook{});
    graph.explorer.graphDrawn(*view);
    // graphDrawn must drop the readout and its marks without replotting; the replot below is the
    // test's own.
    EXPECT_EQ(replots, 0);
    EXPECT_TRUE(graph.readout.isEmpty());
    graph.plot.replot();
    EXPECT_EQ(graph.plot.grab().toImage(), expected);
}

TEST(CursorReadout, NumbersAndLinesReadLikeTheAxes)
{
    // -0.0 reads as 0, values keep five significant digits, large ones switch to exponent form,
    // and NaN reads as a dash.
    const std::pair<double, QString> numbers[] = {
        {-0.0, "0"}, {-6.020599913, "−6.0206"}, {0.1591549, "0.15915"}, {123456.0, "1.2346e+05"}, {NAN, "—"},
    };
    for (const auto& [value, text] : numbers)
        EXPECT_EQ(readoutNumber(value), text) << value;
    // The unit in brackets moves behind the number; a title without brackets simply gets the
    // number.
    EXPECT_EQ(readoutLine("ゲイン [dB]", -6.020599913), "ゲイン −6.0206 dB");
    EXPECT_EQ(readoutLine("振幅", 0.5), "振幅 0.5");
}

}  // namespace
