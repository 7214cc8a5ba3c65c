/*
 * Checks the titles, ticks, ranges and curve values that drawModernGraph puts on a QCustomPlot for
 * the fixture's Bode and time runs. Each test builds a run from plot_fixture and changes a few
 * display settings. It then draws into a fresh plot, usually resized to 600 by 400 so that tick
 * labels come from a real layout, and reads back the axes, labels and graph data. The Bode numbers
 * follow from the fixture's loop 1/(s (s+1)^2) swept over 0.01..100 rad/s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <qcustomplot.h>

#include "plot/modern_graph.h"
#include "plot_fixture.h"
#include "plot_inspection.h"

namespace {

struct Titles {
    QString bottom;
    QString left;
};

// Reads both titles of one panel: the frequency or time title below and the level title on the
// left.
Titles titlesOf(QCPAxisRect* rect)
{
    return {rect->axis(QCPAxis::atBottom)->label(), rect->axis(QCPAxis::atLeft)->label()};
}

TEST(BodeGraph, TwoPanelsShareTheFrequencyAxisWithTitlesInTheShownUnits)
{
    struct Case {
        int radianUnits;
        int linearGain;
        Titles gain;
        Titles phase;
    };
    // The gain panel's bottom title is empty in every case: the two panels share one frequency
    // axis, and only the phase panel below names it.
    const Case cases[] = {
        {1, 0, {"", "ゲイン [dB]"}, {"角周波数 [rad/s]", "位相 [rad]"}},
        {0, 0, {"", "ゲイン [dB]"}, {"周波数 [Hz]", "位相 [deg]"}},
        {0, 1, {"", "ゲイン"}, {"周波数 [Hz]", "位相 [deg]"}},
    };
    for (const Case& c : cases) {
        auto view = thirdOrderBodeRun();
        view->bode.radianUnits = c.radianUnits;
        view->bode.linearGain = c.linearGain;
        QCustomPlot plot;
        plot.resize(600, 400);
        drawModernGraph(plot, *view, PlotLook{});
        ASSERT_EQ(plot.axisRectCount(), 2);
        EXPECT_EQ(titlesOf(plot.axisRect(0)).bottom, c.gain.bottom);
        EXPECT_EQ(titlesOf(plot.axisRect(0)).left, c.gain.left);
        EXPECT_EQ(titlesOf(plot.axisRect(1)).bottom, c.phase.bottom);
        EXPECT_EQ(titlesOf(plot.axisRect(1)).left, c.phase.left);
        // Both panels' bottom ranges must be equal, not merely close, since they are one shared
        // axis.
        EXPECT_EQ(plot.axisRect(0)->axis(QCPAxis::atBottom)->range(), plot.axisRect(1)->axis(QCPAxis::atBottom)->range());
        expectAxesCoverTheCurves(plot);
    }
}

// The digits after a Katakana word are drawn in the graph's own font, as the
// same digits on their own are: the title's width is the sum of its parts.
TEST(BodeGraph, DigitsAfterKatakanaKeepTheGraphsFont)
{
    auto view = thirdOrderBodeRun();
    QCustomPlot plot;
    plot.resize(600, 400);
    drawModernGraph(plot, *view, PlotLook{});
    // The font of the gain panel's title, as drawn with the default look.
    const QFontMetricsF metrics(plot.axisRect(0)->axis(QCPAxis::atLeft)->labelFont());
    const QString word = QString::fromUtf8("ゲイン");
    const QString digits = QStringLiteral(" 0.22368 [dB]");
    // Half a pixel of slack allows for rounding in the summed advances.
    EXPECT_NEAR(metrics.horizontalAdvance(word + digits),
                metrics.horizontalAdvance(word) + metrics.horizontalAdvance(digits), 0.5);
}

TEST(BodeGraph, OnePanelWhenOnlyOneCurveIsShown)
{
    auto view = thirdOrderBodeRun();
    // With the gain hidden, the phase panel is the only one and carries the frequency title
    // itself, in the fixture's default radian units.
    view->bode.showGain = 0;
    QCustomPlot plot;
    drawModernGraph(plot, *view, PlotLook{});
    ASSERT_EQ(plot.axisRectCount(), 1);
    EXPECT_EQ(titlesOf(plot.axisRect(0)).left, "位相 [rad]");
    EXPECT_EQ(titlesOf(plot.axisRect(0)).bottom, "角周波数 [rad/s]");
}

TEST(BodeGraph, TicksReadAsDecadesDecibelsAndEighthsOfATurn)
{
    auto view = thirdOrderBodeRun();
    view->bode.radianUnits = 0;
    view->bode.linearGain = 0;
    QCustomPlot plot;
    plot.resize(600, 400);
    drawModernGraph(plot, *view, PlotLook{});
    QCPAxisRect* gain = plot.axisRect(0);
    QCPAxisRect* phase = plot.axisRect(1);
    // 0.01..100 rad/s is 0.00159..15.9 Hz.
    EXPECT_EQ(tickLabelsOf(plot, phase->axis(QCPAxis::atBottom)), (QStringList{"10⁻²", "10⁻¹", "10⁰", "10¹"}));
    EXPECT_EQ(tickLabelsOf(plot, phase->axis(QCPAxis::atLeft)),
              (QStringList{"−270", "−225", "−180", "−135", "−90"}));
    // The gain runs from +40 dB to just below -120 dB: the axis ends half a
    // 40-dB step below, not a whole step.
    const QStringList gainLabels = tickLabelsOf(plot, gain->axis(QCPAxis::atLeft));
    // Labels step by 40 dB from -120 to 40; the fixture's gain is 100 (40 dB) at 0.01 rad/s and
    // about 1e-6 (-120 dB) at 100 rad/s.
    EXPECT_EQ(gainLabels, (QStringList{"−120", "−80", "−40", "0", "40"}));
    EXPECT_EQ(gain->axis(QCPAxis::atLeft)->range(), QCPRange(-140, 40));
    // The phase is unwrapped: it falls steadily from -90 to -270 degrees.
    const QCPGraph* phaseCurve = plot.graph(1);
    // The phase of 1/(s (s+1)^2) is -90 - 2·atan(ω) degrees: at 0.01 rad/s that is -90 - 2·0.573 =
    // -91.15, at 100 rad/s -90 - 2·89.43 = -268.85.
    EXPECT_NEAR(phaseCurve->data()->begin()->value, -91.15, 0.01);
    EXPECT_NEAR((phaseCurve->data()->end() - 1)->value, -268.85, 0.01);
}

TEST(BodeGraph, RadianPhaseReadsInQuartersOfPi)
{
    auto view = thirdOrderBodeRun();
    QCustomPlot plot;
    plot.resize(600, 400);
    drawModernGraph(plot, *view, PlotLook{});
    // These are the radian form of the 45-degree ticks in the previous test: -3π/2 is -270 degrees
    // and -π/2 is -90.
    EXPECT_EQ(tickLabelsOf(plot, plot.axisRect(1)->axis(QCPAxis::atLeft)),
              (QStringList{"−3π/2", "−5π/4", "−π", "−3π/4", "−π/2"}));
}

TEST(TimeGraph, RoundTicksAZeroLineAndAxesEndingOnLabelledTicks)
{
    auto view = dampedTimeRun();
    QCustomPlot plot;
    plot.resize(600, 400);
    drawModernGraph(plot, *view, PlotLook{});
    ASSERT_EQ(plot.axisRectCount(), 1);
    QCPAxis* time = plot.axisRect(0)->axis(QCPAxis::atBottom);
    QCPAxis* level = plot.axisRect(0)->axis(QCPAxis::atLeft);
    EXPECT_EQ(time->label(), "時間 [s]");
    EXPECT_EQ(level->label(), "振幅");
    // The data's 0.1..9.9 s between the round ends 0 and 10, both labelled.
    EXPECT_DOUBLE_EQ(time->range().lower, 0);
    EXPECT_DOUBLE_EQ(time->range().upper, 10);
    EXPECT_EQ(tickLabelsOf(plot, time), (QStringList{"0", "2", "4", "6", "8", "10"}));
    EXPECT_EQ(tickLabelsOf(plot, level), (QStringList{"−0.4", "−0.2", "0.0", "0.2", "0.4", "0.6", "0.8"}));
    // The zero line has a pen, so level 0 stands out inside the -0.4..0.8 range.
    EXPECT_NE(level->grid()->zeroLinePen().style(), Qt::NoPen);
    expectAxesCoverTheCurves(plot);
}

TEST(TimeGraph, AFlatRunStillGetsAnAxisAroundIt)
{
    // Three points all at level 5 give a data range of zero height, which the axis must widen to a
    // nonzero size that also takes in 0.
    auto view = dampedTimeRun(3);
    for (int i = 0; i < 3; ++i)
        view->timePoints[i].level = 5;
    QCustomPlot plot;
    drawModernGraph(plot, *view, PlotLook{});
    const QCPRange range = plot.axisRect(0)->axis(QCPAxis::atLeft)->range();
    EXPECT_TRUE(range.contains(5) && range.contains(0) && range.size() > 0);
}

}  // namespace
