// The modern graph as a report takes it: the phase followed between the
// points, one colour a curve in every panel, a compact legend, axes tight to
// the data with enough ticks, thin lines and marks only where points lie apart.
#include <gtest/gtest.h>

#include <QMimeData>
#include <cmath>
#include <memory>
#include <qcustomplot.h>

#include "common/numeric/angles.h"
#include "plot/bode_graph.h"
#include "plot/graph_parts.h"
#include "plot/modern_graph.h"
#include "plot/pixel_polyline.h"
#include "plot/shown_graph.h"
#include "plot/time_graph.h"
#include "plot_fixture.h"
#include "plot_inspection.h"

namespace {

// e^(-s/2) / (s (s + 2)) at 80 points from 0.01 to 100 rad/s, with the phase
// the run follows between them: -16.9 pi at the end.
std::unique_ptr<ViewData> delayLoopRun()
{
    auto view = std::make_unique<ViewData>();
    view->graphMode = GRAPH_BODE;
    view->pointCount = 80;
    view->bode.linearFreqAxis = 0;
    view->bode.linearGain = 0;
    for (int i = 0; i < 80; ++i) {
        const double omega = 0.01 * std::pow(1e4, i / 79.0);
        const std::complex<double> s(0, omega);
        const std::complex<double> value = std::exp(-0.5 * s) / (s * (s + 2.0));
        view->frequencyPoints[i] = FrequencyPoint{omega, q_complex(value.real(), value.imag())};
        view->sweepPhase.radians.push_back(-kPi / 2 - std::atan(omega / 2) - omega / 2);
    }
    view->sweepPhase.coarseSteps = 12;
    return view;
}

QStringList noteTexts(QCustomPlot& plot)
{
    QStringList texts;
    for (QCPTextElement* note : plot.findChildren<QCPTextElement*>())
        texts << note->text();
    return texts;
}

}  // namespace

TEST(FollowedPhase, TheCurveKeepsTheSweepsPointsAtTheFollowedPhaseAndNotesACoarseSweep)
{
    struct Case {
        int radianUnits;
        int phaseUnit;
        double perRadian;
        QString title;
    };
    const Case cases[] = {
        {1, PHASE_UNIT_PAIRED, 1, "位相 [rad]"},
        {1, PHASE_UNIT_DEGREES, 180 / kPi, "位相 [deg]"},
        {0, PHASE_UNIT_RADIANS, 1, "位相 [rad]"},
    };
    for (const Case& c : cases) {
        auto view = delayLoopRun();
        view->bode.radianUnits = c.radianUnits;
        view->bode.phaseUnit = c.phaseUnit;
        QCustomPlot plot;
        replotAt(plot, QSize(600, 400));
        drawModernGraph(plot, *view, PlotLook{});
        QCPAxisRect* phase = plot.axisRect(1);
        EXPECT_EQ(phase->axis(QCPAxis::atLeft)->label(), c.title);
        const QCPGraph* curve = phase->graphs().front();
        ASSERT_EQ(curve->data()->size(), 80);
        int i = 0;
        for (const QCPGraphData& point : *curve->data())
            EXPECT_NEAR(point.value, view->sweepPhase.radians[size_t(i++)] * c.perRadian, 1e-9);
        EXPECT_LE(phase->axis(QCPAxis::atLeft)->range().lower, -16.9 * kPi * c.perRadian);
        EXPECT_EQ(noteTexts(plot).size(), 1);
        expectAxesCoverTheCurves(plot);
    }
    // A sweep fine enough has no note.
    auto fine = delayLoopRun();
    fine->sweepPhase.coarseSteps = 0;
    QCustomPlot plot;
    drawModernGraph(plot, *fine, PlotLook{});
    EXPECT_TRUE(noteTexts(plot).isEmpty());
}

// Each curve of a family has one colour in the gain and the phase panel, the
// colour its legend shows.
TEST(FamilyLooks, EachCurveKeepsOneColourInEveryPanel)
{
    auto view = thirdOrderBodeRun();
    std::vector<NamedBodeCurves> family;
    for (const char* name : {"a", "b", "c"})
        family.push_back({{name, {}, false}, bodeCurves(*view)});
    QCustomPlot plot;
    BodeGraph::draw(plot, family, *view, PlotLook{});
    ASSERT_EQ(plot.axisRectCount(), 2);
    const QList<QCPGraph*> gain = plot.axisRect(0)->graphs();
    const QList<QCPGraph*> phase = plot.axisRect(1)->graphs();
    ASSERT_EQ(gain.size(), 3);
    ASSERT_EQ(phase.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QCPGraph* inPhase = *std::find_if(phase.begin(), phase.end(),
                                                [&](QCPGraph* g) { return g->name() == gain[i]->name(); });
        EXPECT_EQ(inPhase->pen().color(), gain[i]->pen().color()) << gain[i]->name().toStdString();
        EXPECT_EQ(inPhase->pen().style(), gain[i]->pen().style());
    }
}

// Twenty curves fill every corner: the legend stands beside the panels, in
// columns no taller than the picture, and the panels keep their shared axis.
TEST(FamilyLooks, ManyCurvesGetALegendBesideThePanels)
{
    auto view = thirdOrderBodeRun();
    view->bode.linearGain = 0;
    std::vector<NamedBodeCurves> family;
    for (int i = 0; i < 20; ++i) {
        BodeCurves curves = bodeCurves(*view);
        for (double& gain : curves.gain.y)
            gain += 8.0 * i;
        for (double& phase : curves.phase.y)
            phase -= 0.1 * i;
        family.push_back({{QStringLiteral("K = %1").arg(i + 1), {}, false}, curves});
    }
    for (QSize size : {QSize(900, 600), QSize(500, 320)}) {
        QCustomPlot plot;
        BodeGraph::draw(plot, family, *view, PlotLook{});
        replotAt(plot, size);
        replotAt(plot, size);
        ASSERT_EQ(legendsOf(plot).size(), 1);
        const QRect legend = legendsOf(plot).front()->outerRect();
        EXPECT_TRUE(plot.viewport().contains(legend)) << size.width();
        for (int i = 0; i < plot.axisRectCount(); ++i)
            EXPECT_LE(plot.axisRect(i)->outerRect().right(), legend.left()) << size.width();
        EXPECT_EQ(plot.axisRect(0)->rect().left(), plot.axisRect(1)->rect().left());
        EXPECT_EQ(plot.axisRect(0)->rect().right(), plot.axisRect(1)->rect().right());
        EXPECT_GT(plot.axisRect(0)->rect().width(), size.width() / 2);
    }
}

// Whatever the gain's span, its axis reads 5 to 9 round decibel ticks.
TEST(ReportAxes, DecibelAxesGetFiveToNineTicks)
{
    for (double span : {7.0, 18.0, 45.0, 95.0, 130.0, 230.0, 250.0, 401.0, 777.0, 1500.0}) {
        auto view = thirdOrderBodeRun();
        view->bode.linearGain = 0;
        view->bode.showPhase = 0;
        // The gain falls linearly in dB over the span.
        for (int i = 0; i < view->pointCount; ++i) {
            const double db = 3 - span * i / (view->pointCount - 1);
            view->frequencyPoints[i].value = q_complex(std::pow(10.0, db / 20), 0);
        }
        QCustomPlot plot;
        replotAt(plot, QSize(600, 500));
        drawModernGraph(plot, *view, PlotLook{});
        const QStringList labels = tickLabelsOf(plot, plot.axisRect(0)->axis(QCPAxis::atLeft));
        EXPECT_GE(labels.size(), 5) << span << ": " << labels.join(' ').toStdString();
        EXPECT_LE(labels.size(), 9) << span << ": " << labels.join(' ').toStdString();
    }
}

// A response of 0 to 1.53 with a little ripple below zero: the level axis
// ends on ticks a few per cent beyond the data, and the ripple within the
// error estimate leaves it at 0; the time axis ends on labelled ticks.
TEST(ReportAxes, TimeAxesAreTightToTheDataAndLabelledAtBothEnds)
{
    struct Case {
        bool estimate;
        QCPRange level;
    };
    for (const Case& c : {Case{false, QCPRange(0, 1.6)}, Case{true, QCPRange(0, 1.6)}}) {
        auto view = dampedTimeRun(99);
        for (int i = 0; i < 99; ++i) {
            const double t = view->timePoints[i].t;
            view->timePoints[i].level = t < 0.35 ? -1e-4 : 1.53 * (1 - std::exp(-t));
        }
        view->timePoints[98].level = 1.53;
        if (c.estimate) {
            view->errorEstimateTaken = 1;
            view->settings.filtErrorEstimate = 1;
            for (int i = 0; i < 99; ++i)
                view->levelErrors[i] = 2e-4;
        }
        QCustomPlot plot;
        replotAt(plot, QSize(600, 400));
        drawModernGraph(plot, *view, PlotLook{});
        QCPAxis* time = plot.axisRect(0)->axis(QCPAxis::atBottom);
        QCPAxis* level = plot.axisRect(0)->axis(QCPAxis::atLeft);
        EXPECT_DOUBLE_EQ(level->range().lower, c.level.lower) << c.estimate;
        EXPECT_DOUBLE_EQ(level->range().upper, c.level.upper) << c.estimate;
        const QStringList times = tickLabelsOf(plot, time);
        EXPECT_EQ(times.front(), "0");
        EXPECT_EQ(times.back(), "10");
        EXPECT_DOUBLE_EQ(time->range().lower, 0);
        EXPECT_DOUBLE_EQ(time->range().upper, 10);
    }
}

// Lines about 1 pt at 160 mm; marks only on points a few millimetres apart,
// unless every point is asked for or the lines are off.
TEST(ReportLooks, ThinLinesAndMarksWherePointsLieApart)
{
    const QSizeF page = QSizeF(160, 100) / 25.4 * 72;
    const PlotLook report = lookForSize(page);
    EXPECT_NEAR(report.penScale * BodeDisplaySettings{}.lineWidth, 1, 0.01);
    EXPECT_NEAR(lookForSize(2 * page).penScale, 2 * report.penScale, 1e-9);

    const QVector<QPointF> points = {{0, 0}, {2, 0}, {4, 0}, {20, 0}, {40, 0}, {42, 0}};
    EXPECT_EQ(sparsePoints(points, 5), (QVector<QPointF>{{20, 0}}));
    EXPECT_EQ(sparsePoints(points, 1), points);

    struct Case {
        int showMarkers;
        int showLines;
        QCPScatterStyle::ScatterShape shape;
    };
    const Case cases[] = {
        {0, 1, QCPScatterStyle::ssNone},
        {1, 1, QCPScatterStyle::ssDisc},
        {kMarkersOnEveryPoint, 1, QCPScatterStyle::ssDisc},
        {1, 0, QCPScatterStyle::ssDisc},
    };
    for (const Case& c : cases) {
        auto view = dampedTimeRun();
        view->filt.showMarkers = c.showMarkers;
        view->filt.showLines = c.showLines;
        QCustomPlot plot;
        drawModernGraph(plot, *view, report);
        QCPGraph* curve = plot.graph(0);
        EXPECT_EQ(curve->scatterStyle().shape(), c.shape) << c.showMarkers;
        EXPECT_NEAR(curve->pen().widthF(), 1, 0.01);
    }
}

namespace {

// Where an axis draws each tick label, in pixels, as QCustomPlot places them
// outside the panel: centred on the tick, beyond the ticks and the padding.
std::vector<QRectF> tickLabelBoxes(QCPAxis* axis)
{
    std::vector<QRectF> boxes;
    if (!axis->visible() || !axis->tickLabels())
        return boxes;
    const QFontMetricsF metrics(axis->tickLabelFont());
    const QRect panel = axis->axisRect()->rect();
    const double gap = axis->offset() + axis->tickLengthOut() + axis->tickLabelPadding();
    for (qsizetype i = 0; i < axis->tickVector().size(); ++i) {
        const QSizeF size = metrics.boundingRect(QRectF(), Qt::TextDontClip, axis->tickVectorLabels()[i]).size();
        const double at = axis->coordToPixel(axis->tickVector()[i]);
        if (axis->axisType() == QCPAxis::atBottom)
            boxes.emplace_back(at - size.width() / 2, panel.bottom() + gap, size.width(), size.height());
        else
            boxes.emplace_back(panel.left() - gap - size.width(), at - size.height() / 2, size.width(), size.height());
    }
    return boxes;
}

// Every tick label lies inside the picture, where QCustomPlot draws it, and
// no two labels of any axes overlap.
void expectEveryLabelShownApart(QCustomPlot& plot, const std::string& what)
{
    std::vector<QRectF> boxes;
    for (int r = 0; r < plot.axisRectCount(); ++r)
        for (QCPAxis* axis : plot.axisRect(r)->axes()) {
            const std::vector<QRectF> own = tickLabelBoxes(axis);
            boxes.insert(boxes.end(), own.begin(), own.end());
        }
    ASSERT_FALSE(boxes.empty()) << what;
    const QRectF picture(plot.viewport());
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(picture.contains(boxes[i])) << what << " label " << i;
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].intersects(boxes[j])) << what << " labels " << i << " and " << j;
    }
}

}  // namespace

// The delay loop's Bode graph and a time response, at the sizes of raster
// pictures and of PDF and SVG pages (in points, with their text): every
// decade and every other tick keeps its label, and none overlaps another.
TEST(ReportAxes, EveryTickLabelShowsAndNoneOverlapsAtEverySize)
{
    const QSize sizes[] = {QSize(400, 300), QSize(454, 283), QSize(800, 600), QSize(1200, 800), QSize(2000, 1200),
                           QSize(2000, 300)};
    for (QSize size : sizes) {
        for (bool time : {false, true}) {
            auto view = time ? dampedTimeRun() : delayLoopRun();
            QCustomPlot plot;
            drawModernGraph(plot, *view, lookForSize(size));
            replotAt(plot, size);
            replotAt(plot, size);
            const std::string what = std::to_string(size.width()) + "x" + std::to_string(size.height()) +
                                     (time ? " time" : " bode");
            expectEveryLabelShownApart(plot, what);
            if (!time) {
                EXPECT_EQ(plot.axisRect(1)->axis(QCPAxis::atBottom)->tickVectorLabels().size(), 5) << what;
            }
        }
    }
}

namespace {

struct PanelShare {
    double left, top, width, height;
};

std::vector<PanelShare> panelShares(QCustomPlot& plot)
{
    std::vector<PanelShare> shares;
    const QRectF picture(plot.viewport());
    for (int i = 0; i < plot.axisRectCount(); ++i) {
        const QRectF panel(plot.axisRect(i)->rect());
        shares.push_back({panel.left() / picture.width(), panel.top() / picture.height(),
                          panel.width() / picture.width(), panel.height() / picture.height()});
    }
    return shares;
}

GraphDrawing bodeDrawing(const ViewData& view)
{
    return [&view](QCustomPlot& plot, const PlotLook& look) { drawModernGraph(plot, view, look); };
}

}  // namespace

// A picture of the shown graph, larger or smaller, is the screen's layout:
// panels in the same proportions of the picture and the same ticks.
TEST(ShownGraph, PicturesKeepTheScreensLayoutAtEverySize)
{
    auto view = delayLoopRun();
    PlotLook screen;
    screen.fontPixels = 12;
    QCustomPlot shown;
    replotAt(shown, QSize(700, 450));
    drawModernGraph(shown, *view, screen);
    replotAt(shown, QSize(700, 450));
    const std::vector<PanelShare> expected = panelShares(shown);
    for (double scale : {0.5, 1.0, 2.5}) {
        const QSize size = (QSizeF(700, 450) * scale).toSize();
        QCustomPlot picture;
        bodeDrawing(*view)(picture, pictureLook(screen, shown.width(), size.width()));
        replotAt(picture, size);
        replotAt(picture, size);
        const std::vector<PanelShare> shares = panelShares(picture);
        ASSERT_EQ(shares.size(), expected.size());
        for (size_t i = 0; i < shares.size(); ++i) {
            EXPECT_NEAR(shares[i].left, expected[i].left, 0.02) << scale;
            EXPECT_NEAR(shares[i].top, expected[i].top, 0.02) << scale;
            EXPECT_NEAR(shares[i].width, expected[i].width, 0.02) << scale;
            EXPECT_NEAR(shares[i].height, expected[i].height, 0.02) << scale;
        }
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(tickLabelsOf(picture, picture.axisRect(r)->axis(QCPAxis::atLeft)),
                      tickLabelsOf(shown, shown.axisRect(r)->axis(QCPAxis::atLeft)))
                << scale;
    }
}

// The clipboard's picture says its size at the screen's resolution, so that
// a document takes it as large as the screen shows it.
TEST(ShownGraph, TheCopyHasTheShownPhysicalSize)
{
    auto view = delayLoopRun();
    QCustomPlot shown;
    replotAt(shown, QSize(600, 400));
    drawModernGraph(shown, *view, PlotLook{});
    const std::unique_ptr<QMimeData> copied(shownGraphMimeData(shown, bodeDrawing(*view), PlotLook{}));
    const double dpi = shown.logicalDpiX();
    const QImage image = qvariant_cast<QImage>(copied->imageData());
    EXPECT_EQ(image.size(), QSize(600, 400));
    EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, dpi, 0.5);
    const QByteArray svg = copied->data("image/svg+xml");
    const QString widthMm = QString::number(600 / dpi * 25.4, 'g', 6);
    EXPECT_TRUE(svg.contains(QStringLiteral("width=\"%1mm\"").arg(widthMm).toUtf8())) << svg.left(300).toStdString();
}

// The readings' marks belong to the family's first curve, and say so.
TEST(FamilyLooks, ReadingsMarksNameTheirCurve)
{
    auto view = thirdOrderBodeRun();
    view->bode.showReadings = 1;
    view->readings = marginReadings();
    for (size_t count : {size_t(1), size_t(2)}) {
        std::vector<NamedBodeCurves> family;
        for (const char* name : {"K = 1", "K = 2"})
            family.push_back({{name, {}, false}, bodeCurves(*view)});
        family.resize(count);
        QCustomPlot plot;
        BodeGraph::draw(plot, family, *view, PlotLook{});
        QStringList marks;
        for (int i = 0; i < plot.itemCount(); ++i)
            if (auto* text = qobject_cast<QCPItemText*>(plot.item(i)))
                marks << text->text();
        ASSERT_FALSE(marks.isEmpty());
        for (const QString& mark : marks)
            EXPECT_EQ(mark.startsWith("K = 1: "), count > 1) << mark.toStdString();
    }
}
