/*
 * Checks what BodeGraph::draw, TimeGraph::draw and drawModernGraph add beside the curves: legends,
 * pens of several curves, the shaded error band and its columns, point marks and their spacing,
 * the look's font family, and the reference lines and labels of margin readings. Helpers build a
 * family of shifted Bode curves or a time run with error estimates, and tests read graphs and
 * items back from the plot. Checks on pixel positions first call replot or replotAt, because
 * positions depend on the layout at a given size. Several tests draw twice into one plot to check
 * that a redraw replaces what came before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <qcustomplot.h>

#include "plot/bode_graph.h"
#include "plot/modern_graph.h"
#include "plot/time_graph.h"
#include "plot_fixture.h"
#include "plot_inspection.h"

namespace {

// The run's curves and another family member with the gain times k: the
// further curves reach beyond the run's own range.
std::vector<NamedBodeCurves> bodeFamily(const ViewData& view, const std::vector<CurveLabel>& labels)
{
    std::vector<NamedBodeCurves> family;
    for (size_t i = 0; i < labels.size(); ++i) {
        // Member i is the run's curves with the gain raised by 30·i dB, the phase lowered by 100·i
        // degrees and the frequencies scaled by 1 + i: for i = 2 a sweep ending at 100 ends at
        // 300.
        BodeCurves curves = bodeCurves(view);
        for (double& gain : curves.gain.y)
            gain += 30.0 * i;
        for (double& phase : curves.phase.y)
            phase -= 100.0 * i;
        for (double& frequency : curves.gain.x)
            frequency *= 1 + i;
        // Both curves of a member share the scaled frequencies.
        curves.phase.x = curves.gain.x;
        family.push_back({labels[i], curves});
    }
    return family;
}

// The FILT run with an error estimate the settings ask to show.
std::unique_ptr<ViewData> timeRunWithErrors()
{
    auto view = dampedTimeRun();
    // Both flags are set: the run has taken the estimate, and the settings ask to show it.
    view->errorEstimateTaken = 1;
    view->settings.filtErrorEstimate = 1;
    // An error of 0.3 at each point makes a band 0.6 high, which ErrorBand checks.
    for (int i = 0; i < view->pointCount; ++i)
        view->levelErrors[i] = 0.3;
    return view;
}

QPen penOf(QCustomPlot& plot, const QString& name)
{
    for (int i = 0; i < plot.graphCount(); ++i)
        if (plot.graph(i)->name() == name)
            return plot.graph(i)->pen();
    // A missing curve fails the test, but an empty pen comes back so the remaining checks still
    // run.
    ADD_FAILURE() << name.toStdString();
    return QPen();
}

TEST(GraphLegend, NamesEveryCurveAndTheBandOnlyWhenThereIsMoreThanOne)
{
    auto bode = thirdOrderBodeRun();
    // The third label carries the previous run's name with the flag set.
    const std::vector<CurveLabel> three = {{"K=1", {}, false}, {"K=2", {}, false}, {previousRunName(), {}, true}};
    struct Case {
        const char* name;
        std::function<void(QCustomPlot&)> draw;
        QStringList legend;
    };
    // A single curve gets no legend and two or more do; a time curve gets one only with its error
    // band beside it.
    const Case cases[] = {
        {"one Bode curve", [&](QCustomPlot& plot) { drawModernGraph(plot, *bode, PlotLook{}); }, {}},
        {"two Bode curves",
         [&](QCustomPlot& plot) { BodeGraph::draw(plot, bodeFamily(*bode, {three[0], three[1]}), *bode, PlotLook{}); },
         {"K=1", "K=2"}},
        {"three Bode curves", [&](QCustomPlot& plot) { BodeGraph::draw(plot, bodeFamily(*bode, three), *bode, PlotLook{}); },
         {"K=1", "K=2", "前回"}},
        {"one time curve", [&](QCustomPlot& plot) { drawModernGraph(plot, *dampedTimeRun(), PlotLook{}); }, {}},
        {"time curve and band", [&](QCustomPlot& plot) { drawModernGraph(plot, *timeRunWithErrors(), PlotLook{}); },
         {"応答", "誤差帯"}},
    };
    for (const Case& c : cases) {
        QCustomPlot plot;
        plot.resize(800, 500);
        c.draw(plot);
        // Replots before reading the legend, which the layout fills in.
        plot.replot();
        EXPECT_EQ(legendNames(plot), c.legend) << c.name;
        // A redraw replaces the legend instead of adding a second one.
        c.draw(plot);
        EXPECT_LE(legendsOf(plot).size(), 1) << c.name;
    }
}

TEST(GraphLegend, CurvesStayApartInColourAndDashAndThePreviousRunIsLighter)
{
    auto bode = thirdOrderBodeRun();
    QCustomPlot plot;
    BodeGraph::draw(plot, bodeFamily(*bode, {{"a", {}, false}, {"b", {}, false}, {"c", {}, false}, {"前回", bode->bode.gainColor, true}}),
                    *bode, PlotLook{});
    // The first curve must take the gain pane's colour from the settings.
    const Colorref paneColor = bode->bode.gainColor;
    const QColor paneQColor(redOf(paneColor), greenOf(paneColor), blueOf(paneColor));
    const QPen first = penOf(plot, "a");
    EXPECT_EQ(first.color(), paneQColor);
    EXPECT_EQ(first.style(), Qt::SolidLine);
    const QPen second = penOf(plot, "b");
    const QPen third = penOf(plot, "c");
    EXPECT_NE(second.color(), first.color());
    EXPECT_NE(third.color(), second.color());
    // The second curve is dashed, and the third's dash differs from the second's.
    EXPECT_NE(second.style(), Qt::SolidLine);
    EXPECT_NE(third.style(), second.style());
    // The previous run in the first curve's colour, lighter and thinner.
    EXPECT_GT(penOf(plot, "前回").color().lightness(), first.color().lightness());
    EXPECT_LT(penOf(plot, "前回").widthF(), first.widthF());
}

TEST(GraphLegend, HidesNoCurve)
{
    // The run falls from the top left corner to the bottom right one, its
    // mirror rises into the top right corner: only the bottom left one is free,
    // and none is in a small picture.
    auto bode = thirdOrderBodeRun();
    bode->bode.linearGain = 0;
    BodeCurves mirror = bodeCurves(*bode);
    // The negated gain rises as the run falls, filling the top right corner.
    for (double& gain : mirror.gain.y)
        gain = -gain;
    const std::vector<NamedBodeCurves> family = {{{"run", {}, false}, bodeCurves(*bode)}, {{"mirror", {}, false}, mirror}};
    struct Case {
        QSize size;
        bool inPanel;
    };
    // At 800 by 500 the legend fits the free corner inside the panel; at 180 by 140 there is none,
    // and it must sit outside.
    for (const Case& c : {Case{QSize(800, 500), true}, Case{QSize(180, 140), false}}) {
        const QSize size = c.size;
        QCustomPlot plot;
        BodeGraph::draw(plot, family, *bode, PlotLook{});
        replotAt(plot, size);
        ASSERT_EQ(legendsOf(plot).size(), 1);
        const QRectF legendBox = legendsOf(plot).front()->outerRect();
        EXPECT_EQ(plot.axisRect(0)->rect().contains(legendBox.toRect()), c.inPanel) << size.width();
        for (int i = 0; i < plot.graphCount(); ++i)
            EXPECT_FALSE(curveCrosses(*plot.graph(i), legendBox)) << size.width() << " curve " << i;
    }
}

TEST(SeveralCurves, AxesCoverEveryCurve)
{
    auto bode = thirdOrderBodeRun();
    QCustomPlot plot;
    BodeGraph::draw(plot, bodeFamily(*bode, {{"a", {}, false}, {"b", {}, false}, {"c", {}, true}}), *bode, PlotLook{});
    expectAxesCoverTheCurves(plot);
    // The third curve's sweep ends three times further up than the run's.
    EXPECT_GE(plot.axisRect(0)->axis(QCPAxis::atBottom)->range().upper, 300);

    auto time = timeRunWithErrors();
    Curve doubled = timeCurve(*time);
    for (double& level : doubled.y)
        level *= 2;
    // Drawn into the same plot as the Bode family; the legend must then list only the two time
    // curves and the band.
    TimeGraph::draw(plot, {{{"a", {}, false}, timeCurve(*time)}, {{"b", {}, false}, doubled}}, *time, PlotLook{});
    expectAxesCoverTheCurves(plot);
    EXPECT_EQ(legendNames(plot), (QStringList{"a", "b", "誤差帯"}));
}

TEST(ErrorBand, ShadesLevelPlusMinusErrorAroundTheCurve)
{
    auto view = timeRunWithErrors();
    QCustomPlot plot;
    drawModernGraph(plot, *view, PlotLook{});
    QCPGraph* band = nullptr;
    for (int i = 0; i < plot.graphCount(); ++i)
        if (plot.graph(i)->name() == "誤差帯")
            band = plot.graph(i);
    ASSERT_NE(band, nullptr);
    ASSERT_NE(band->channelFillGraph(), nullptr);
    EXPECT_NE(band->brush().style(), Qt::NoBrush);
    // Upper minus lower edge at the first point: 0.3 above plus 0.3 below.
    EXPECT_NEAR(band->data()->begin()->value - band->channelFillGraph()->data()->begin()->value, 0.6, 1e-12);
    expectAxesCoverTheCurves(plot);
    // Known errors need no columns.
    EXPECT_EQ(plot.itemCount(), 0);
}

TEST(ErrorBand, AnUnknownErrorFillsThePanelsHeightAroundItsPoints)
{
    // Points 10..12 (t = 1.1..1.3 s) and the last one have no estimate.
    auto view = timeRunWithErrors();
    // Points 10..12 form one run of unknown errors and the last point another, so two columns are
    // expected.
    for (int i : {10, 11, 12, view->pointCount - 1})
        view->levelErrors[i] = INFINITY;
    QCustomPlot plot;
    drawModernGraph(plot, *view, PlotLook{});
    ASSERT_EQ(plot.itemCount(), 2);
    struct Span {
        double from;
        double to;
    };
    // Each column spans the panel's height, ratio 0 to 1, and must be visible only when its span
    // has positive width.
    auto expectColumns = [&](const std::vector<Span>& spans) {
        plot.replot();
        for (size_t i = 0; i < spans.size(); ++i) {
            auto* column = qobject_cast<QCPItemRect*>(plot.item(static_cast<int>(i)));
            ASSERT_NE(column, nullptr);
            EXPECT_EQ(column->visible(), spans[i].to > spans[i].from) << i;
            if (!column->visible())
                continue;
            EXPECT_NEAR(column->topLeft->coords().x(), spans[i].from, 1e-12);
            EXPECT_NEAR(column->bottomRight->coords().x(), spans[i].to, 1e-12);
            EXPECT_EQ(column->topLeft->typeY(), QCPItemPosition::ptAxisRectRatio);
            EXPECT_EQ(column->topLeft->coords().y(), 0);
            EXPECT_EQ(column->bottomRight->coords().y(), 1);
        }
    };
    // Points 10..12 sit at 1.1..1.3 s; the column reaches halfway to the neighbours at 1.0 and 1.4
    // s, so 1.05..1.35. The last point, 9.9 s, has only a left neighbour, giving 9.85..9.9.
    expectColumns({{1.05, 1.35}, {9.85, 9.9}});
    // Panned, the columns end at the axis: SVG pictures have no clip paths.
    plot.axisRect(0)->axis(QCPAxis::atBottom)->setRange(1.2, 5);
    // With the axis at 1.2..5, the first column is cut to 1.2..1.35, and the second lies beyond
    // the axis, which {0, 0} expects to be hidden.
    expectColumns({{1.2, 1.35}, {0, 0}});

    // No longer asked for: neither the band nor its columns.
    view->settings.filtErrorEstimate = 0;
    drawModernGraph(plot, *view, PlotLook{});
    // Only the curve is left.
    EXPECT_EQ(plot.graphCount(), 1);
    EXPECT_EQ(plot.itemCount(), 0);
}

TEST(PointMarks, MarksAlongALineKeepTheirDistanceAtEverySizeAndMarksAloneStayOnEveryPoint)
{
    struct Case {
        int count;
        int lines;
        int width;  // of the picture, in pixels
        double maxMarkSize;
    };
    // A report-column picture (450 pixels or points) of 80 points is where
    // marks merged into a band; marks alone are the curve: every point keeps one.
    const Case cases[] = {{80, 1, 450, 5}, {80, 1, 1400, 5}, {2047, 1, 1400, 5}, {2047, 0, 450, 3}};
    for (const Case& c : cases) {
        auto view = dampedTimeRun(c.count);
        view->filt.showLines = c.lines;
        view->filt.showMarkers = kMarkersOnEveryPoint;
        QCustomPlot plot;
        // Height is two thirds of the width.
        plot.resize(c.width, c.width * 2 / 3);
        drawModernGraph(plot, *view, PlotLook{});
        plot.replot();
        const QCPGraph* curve = plot.graph(0);
        EXPECT_EQ(curve->lineStyle() != QCPGraph::lsNone, c.lines != 0);
        EXPECT_NE(curve->scatterStyle().shape(), QCPScatterStyle::ssNone);
        EXPECT_LE(curve->scatterStyle().size(), c.maxMarkSize) << c.count;
        // With marks alone, none may be skipped.
        if (!c.lines) {
            EXPECT_EQ(curve->scatterSkip(), 0);
            continue;
        }
        // With skip s, one point in s + 1 is marked: 80 points with skip 1 give ceil(80 / 2) = 40
        // marks.
        const double marks = std::ceil(double(c.count) / (curve->scatterSkip() + 1));
        // The mean gap between marks across the panel must lie between 2.5 and 8 mark sizes.
        const double gap = curve->keyAxis()->axisRect()->width() / marks;
        EXPECT_GE(gap, 2.5 * curve->scatterStyle().size()) << c.count << " at " << c.width;
        EXPECT_LE(gap, 8 * curve->scatterStyle().size()) << c.count << " at " << c.width;
    }
}

TEST(GraphFont, TheLooksFamilyReachesEveryText)
{
    auto view = thirdOrderBodeRun();
    view->bode.radianUnits = 0;
    view->bode.showReadings = 1;
    // Readings are shown so that text items exist for the font check.
    view->readings = marginReadings();
    QCustomPlot plot;
    PlotLook look;
    look.fontFamily = "DejaVu Serif";
    BodeGraph::draw(plot, bodeFamily(*view, {{"a", {}, false}, {"b", {}, false}}), *view, look);
    plot.replot();
    for (QCPAxisRect* rect : plot.axisRects()) {
        for (QCPAxis* axis : rect->axes()) {
            // Hidden axes are skipped.
            if (!axis->visible())
                continue;
            EXPECT_EQ(axis->tickLabelFont().family(), "DejaVu Serif");
            EXPECT_EQ(axis->labelFont().family(), "DejaVu Serif");
        }
    }
    EXPECT_EQ(legendsOf(plot).front()->font().family(), "DejaVu Serif");
    int texts = 0;
    for (int i = 0; i < plot.itemCount(); ++i) {
        if (auto* text = qobject_cast<QCPItemText*>(plot.item(i))) {
            EXPECT_EQ(text->font().family(), "DejaVu Serif");
            ++texts;
        }
    }
    // At least one label must have been checked.
    EXPECT_GT(texts, 0);
}

// Each label's box, in pixels after a replot at size, in the panel of its mark.
void expectLabelsClearOfCurves(QCustomPlot& plot, QSize size)
{
    replotAt(plot, size);
    for (int i = 0; i < plot.itemCount(); ++i) {
        auto* text = qobject_cast<QCPItemText*>(plot.item(i));
        if (!text)
            continue;
        // The label's box in pixels must lie inside its panel and off each curve drawn in that
        // panel.
        const QRectF box(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition());
        EXPECT_TRUE(text->clipAxisRect()->rect().contains(box.toAlignedRect())) << text->text().toStdString();
        for (QCPGraph* graph : text->clipAxisRect()->graphs())
            EXPECT_FALSE(curveCrosses(*graph, box)) << text->text().toStdString() << " at " << size.width();
    }
}

// Every point of every shown mark lies in the panel it belongs to: SVG
// pictures have no clip paths.
void expectMarksWithinPanels(QCustomPlot& plot)
{
    int hidden = 0;
    for (int i = 0; i < plot.itemCount(); ++i) {
        QCPAbstractItem* mark = plot.item(i);
        hidden += mark->visible() ? 0 : 1;
        if (!mark->visible())
            continue;
        // One pixel of slack on each side for rounding.
        const QRectF panel = QRectF(mark->clipAxisRect()->rect()).adjusted(-1, -1, 1, 1);
        for (QCPItemPosition* position : mark->positions())
            EXPECT_TRUE(panel.contains(position->pixelPosition())) << i;
    }
    // At least one mark must be hidden, so the check shows that marks beyond the range are hidden
    // rather than drawn outside.
    EXPECT_GT(hidden, 0);
}

struct ReferenceLine {
    QCPAxisRect* panel;
    double level;
};

std::vector<ReferenceLine> horizontalLines(QCustomPlot& plot)
{
    std::vector<ReferenceLine> lines;
    for (int i = 0; i < plot.itemCount(); ++i) {
        auto* line = qobject_cast<QCPItemLine*>(plot.item(i));
        // A start x given as a ratio of the panel marks a line across the panel's width:
        // horizontal, with its y as the level.
        if (line && line->start->typeX() == QCPItemPosition::ptAxisRectRatio)
            lines.push_back({line->clipAxisRect(), line->start->coords().y()});
    }
    return lines;
}

int verticalLineCount(QCustomPlot& plot)
{
    int count = 0;
    for (int i = 0; i < plot.itemCount(); ++i) {
        auto* line = qobject_cast<QCPItemLine*>(plot.item(i));
        // Likewise, a y given as a ratio marks a line across the panel's height.
        count += line && line->start->typeY() == QCPItemPosition::ptAxisRectRatio ? 1 : 0;
    }
    return count;
}

QStringList labelTexts(QCustomPlot& plot)
{
    QStringList texts;
    for (int i = 0; i < plot.itemCount(); ++i)
        if (auto* text = qobject_cast<QCPItemText*>(plot.item(i)))
            texts << text->text();
    return texts;
}

TEST(ReadingsMarks, ReferenceLinesAndLabelledMarginsInTheShownUnits)
{
    struct Case {
        int radianUnits;
        double marginSign;  // negative margins, as of a loop unstable when closed
        double phaseReference;
        QStringList labels;
    };
    // In hertz, 1 rad/s is 0.159 Hz, 0.5 rad/s is 0.0796 Hz, 0.05 rad/s is 0.00796 Hz and 0.682
    // rad/s is 0.109 Hz; 0.374 rad is 21.4 degrees.
    const Case cases[] = {
        {0, 1, -180, {"GM 6.02 dB (0.159 Hz)", "BW 0.0796 Hz", "Peak 26 dB (0.00796 Hz)", "PM 21.4 deg (0.109 Hz)"}},
        {1, 1, -M_PI,
         {"GM 6.02 dB (1 rad/s)", "BW 0.5 rad/s", "Peak 26 dB (0.05 rad/s)", "PM 0.374 rad (0.682 rad/s)"}},
        {1, -1, -M_PI,
         {"GM −6.02 dB (1 rad/s)", "BW 0.5 rad/s", "Peak 26 dB (0.05 rad/s)", "PM −0.374 rad (0.682 rad/s)"}},
    };
    for (const Case& c : cases) {
        auto view = thirdOrderBodeRun(400);
        view->bode.radianUnits = c.radianUnits;
        view->bode.linearGain = 0;
        view->bode.showReadings = 1;
        view->readings = marginReadings();
        *view->readings.bode.gainMargin *= c.marginSign;
        *view->readings.bode.phaseMargin *= c.marginSign;
        QCustomPlot plot;
        plot.resize(800, 500);
        drawModernGraph(plot, *view, PlotLook{});
        EXPECT_EQ(labelTexts(plot), c.labels);
        const std::vector<ReferenceLine> lines = horizontalLines(plot);
        // Two horizontal references: 0 dB in the gain panel, and -180 degrees or -π in the phase
        // panel.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].panel, plot.axisRect(0));
        EXPECT_DOUBLE_EQ(lines[0].level, 0);
        EXPECT_EQ(lines[1].panel, plot.axisRect(1));
        EXPECT_NEAR(lines[1].level, c.phaseReference, 1e-12);
        // Each crossover through both panels, and the bandwidth in the gain panel.
        EXPECT_EQ(verticalLineCount(plot), 2 * 2 + 1);
        // Labels are placed for the size the plot is drawn at, so three sizes are checked.
        for (QSize size : {QSize(800, 500), QSize(1400, 900), QSize(500, 350)})
            expectLabelsClearOfCurves(plot, size);
        // Zoomed in past the peak, the labels find new places at the next
        // drawing and no mark strays beyond its panel.
        for (QCPAxisRect* panel : plot.axisRects())
            panel->axis(QCPAxis::atBottom)->setRange(c.radianUnits ? QCPRange(0.3, 3) : QCPRange(0.05, 0.5));
        expectLabelsClearOfCurves(plot, QSize(800, 500));
        expectMarksWithinPanels(plot);
    }
}

TEST(ReadingsMarks, ThePhaseReferenceFollowsTheUnwrappedCurve)
{
    // Started a turn higher, the curve crosses +180 degrees instead.
    auto view = thirdOrderBodeRun();
    view->bode.radianUnits = 0;
    view->bode.showReadings = 1;
    view->bode.phaseRange = 1;
    view->readings = marginReadings();
    BodeCurves curves = bodeCurves(*view);
    // Each phase is raised by one turn, 360 degrees.
    for (double& phase : curves.phase.y)
        phase += 360;
    QCustomPlot plot;
    BodeGraph::draw(plot, {{CurveLabel{}, curves}}, *view, PlotLook{});
    // The last horizontal line is the phase panel's reference.
    EXPECT_DOUBLE_EQ(horizontalLines(plot).back().level, 180);
}

TEST(ReadingsMarks, NoneUnlessAskedForAndTaken)
{
    auto view = thirdOrderBodeRun();
    view->readings = marginReadings();
    QCustomPlot plot;
    drawModernGraph(plot, *view, PlotLook{});
    // Readings are taken but not asked for, so there are no items.
    EXPECT_EQ(plot.itemCount(), 0);
    view->bode.showReadings = 1;
    view->readings.state = READINGS_NONE;
    // Asked for, but no readings taken: still no items.
    drawModernGraph(plot, *view, PlotLook{});
    EXPECT_EQ(plot.itemCount(), 0);
}

}  // namespace
