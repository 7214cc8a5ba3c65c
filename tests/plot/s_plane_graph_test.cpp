/*
 * Tests drawing the s-plane graph: a pole-zero map and a root locus are drawn into a QCustomPlot
 * at several sizes, then read back by finding plottables by name and walking the text items. The
 * checks cover equal pixel scales on both axes, one mark per distinct pole or zero, multiplicity
 * and damping-guide labels, and crossing labels that stay inside the panel without overlapping.
 * Each plot is drawn first and then replotted twice at its size, and only after that are pixel
 * positions read. The readout and label strings are checked on their own.
 */
#include "plot/s_plane_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <qcustomplot.h>

#include "plot_inspection.h"

namespace {

// Returns the first plottable with this name, cast to a curve; null when no plottable has the name
// or the match is not a QCPCurve.
QCPCurve* curveNamed(QCustomPlot& plot, const QString& name)
{
    for (int i = 0; i < plot.plottableCount(); ++i)
        if (plot.plottable(i)->name() == name)
            return qobject_cast<QCPCurve*>(plot.plottable(i));
    return nullptr;
}

std::vector<QCPItemText*> textsOf(QCustomPlot& plot)
{
    std::vector<QCPItemText*> texts;
    for (int i = 0; i < plot.itemCount(); ++i)
        if (auto* text = qobject_cast<QCPItemText*>(plot.item(i)))
            texts.push_back(text);
    return texts;
}

// Pixels between coordinates 0 and 1, so comparing two axes' results checks that a unit spans the
// same length on both.
double pixelsPerUnit(QCPAxis* axis) { return std::abs(axis->coordToPixel(1) - axis->coordToPixel(0)); }

// A branch straight up the line Re s = re from Im s = 0 to 30 as K goes from 0 to 30.
LocusBranch straightBranch(double re)
{
    LocusBranch branch;
    // Makes 31 points for K = 0 to 30; the real part also moves 0.1 per step, so K = 30 lands at
    // re + 3 + 30j.
    for (int k = 0; k <= 30; ++k)
        branch.points.push_back({double(k), SValue(re + 0.1 * k, k)});
    return branch;
}

// Crossings as a delay loop's come, a pair for each, two of them too close to be labelled both.
RootLocus delayLikeLocus()
{
    RootLocus locus;
    locus.branches = {straightBranch(-2), straightBranch(-1)};
    // Six frequencies, each pushed with its negative, give the 12 crossings counted below; 2.0288
    // and 2.2 lie close enough that their labels compete for space.
    for (double omega : {2.0288, 2.2, 7.9787, 14.2074, 20.469, 26.7409}) {
        locus.crossings.push_back({std::hypot(1, omega), omega, 0, true, true});
        locus.crossings.push_back({std::hypot(1, omega), -omega, 1, true, true});
    }
    locus.openLoop.poles = {{SValue(-1, 0), 1}, {SValue(0, 0), 1}};
    return locus;
}

}  // namespace

TEST(SPlaneGraph, PoleZeroMapMarksEachOnceWithMultiplicitiesAtEqualScales)
{
    SPlaneGraphContent content;
    content.poles = {{SValue(-1, 0), 2}, {SValue(-0.2, 2), 1}, {SValue(-0.2, -2), 1}, {SValue(-6, 0), 1}};
    content.zeros = {{SValue(-3, 0), 1}, {SValue(-1, 2), 1}, {SValue(-1, -2), 1}};
    content.dampingGuides = true;
    for (QSize size : {QSize(700, 400), QSize(400, 600)}) {
        QCustomPlot plot;
        drawSPlaneGraph(plot, content, PlotLook{});
        replotAt(plot, size);
        replotAt(plot, size);
        QCPAxisRect* panel = plot.axisRect(0);
        // Half a pixel of tolerance allows for rounding in the layout.
        EXPECT_NEAR(pixelsPerUnit(panel->axis(QCPAxis::atBottom)), pixelsPerUnit(panel->axis(QCPAxis::atLeft)), 0.5);
        QCPCurve* poles = curveNamed(plot, poleMarkName());
        QCPCurve* zeros = curveNamed(plot, zeroMarkName());
        ASSERT_TRUE(poles && zeros);
        // Four entries with the double pole at −1 among them give four marks, so a repeated pole
        // is drawn once.
        EXPECT_EQ(poles->dataCount(), 4);
        EXPECT_EQ(zeros->dataCount(), 3);
        for (const ZeroOrPole& m : content.poles) {
            EXPECT_TRUE(panel->axis(QCPAxis::atBottom)->range().contains(m.s.real()));
            EXPECT_TRUE(panel->axis(QCPAxis::atLeft)->range().contains(m.s.imag()));
        }
        int multiplicities = 0;
        for (QCPItemText* text : textsOf(plot))
            multiplicities += text->text() == QStringLiteral("2");
        EXPECT_GE(multiplicities, 1);
        EXPECT_NE(curveNamed(plot, QStringLiteral("ζ = 0.4")), nullptr);
        std::vector<QRectF> guideNames;
        for (QCPItemText* text : textsOf(plot)) {
            if (!text->text().startsWith(QStringLiteral("ζ")))
                continue;
            // The label's box in pixels, from its corners, is compared with every earlier guide
            // name.
            const QRectF box(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition());
            for (const QRectF& other : guideNames)
                EXPECT_FALSE(other.intersects(box)) << text->text().toStdString() << " at " << size.width();
            guideNames.push_back(box);
        }
        EXPECT_EQ(guideNames.size(), dampingGuideRatios().size());
    }
}

TEST(SPlaneGraph, CrossingLabelsStayInsideAndApartAtEverySize)
{
    const RootLocus locus = delayLikeLocus();
    SPlaneGraphContent content;
    content.locus = &locus;
    content.constant = QStringLiteral("K");
    content.region = SRegion{-6, 1, -30, 30};
    for (QSize size : {QSize(400, 300), QSize(700, 500), QSize(1200, 900)}) {
        QCustomPlot plot;
        drawSPlaneGraph(plot, content, PlotLook{});
        replotAt(plot, size);
        replotAt(plot, size);
        const QRectF panel = plot.axisRect(0)->rect();
        std::vector<QRectF> shown;
        for (QCPItemText* label : textsOf(plot)) {
            // Hidden labels are skipped, so only the ones actually drawn are counted and compared.
            if (!label->visible() || !label->text().startsWith(QStringLiteral("K = ")))
                continue;
            const QRectF box(label->topLeft->pixelPosition(), label->bottomRight->pixelPosition());
            EXPECT_TRUE(panel.contains(box)) << label->text().toStdString();
            for (const QRectF& other : shown)
                EXPECT_FALSE(other.intersects(box)) << label->text().toStdString() << " at " << size.width();
            shown.push_back(box);
        }
        // The first crossing, the critical gain, is always labelled; the one next to it only where there is room.
        EXPECT_GE(shown.size(), 4u) << size.width();
        EXPECT_LE(shown.size(), 5u) << size.width();
        // All 12 crossings keep a mark even when their labels are dropped.
        EXPECT_EQ(curveNamed(plot, crossingMarkName())->dataCount(), 12);
        EXPECT_EQ(curveNamed(plot, poleMarkName())->dataCount(), 2);
    }
}

TEST(SPlaneGraph, ReadoutGivesValueDampingAndNaturalFrequency)
{
    // For −3 + 4j, ωn = |s| = 5 and ζ = 3/5 = 0.6; for 1 − 1j, ωn = √2 and ζ = −1/√2, negative in
    // the right half-plane.
    EXPECT_EQ(sPlanePointReading(-3, 4), QStringLiteral("s = −3 + 4j, ζ = 0.6, ωn = 5"));
    EXPECT_EQ(sPlanePointReading(1, -1), QStringLiteral("s = 1 − 1j, ζ = −0.7071, ωn = 1.4142"));
    // The crossing holds ω = −√2, yet the label reads ω = 1.4142.
    EXPECT_EQ(crossingLabel(QStringLiteral("K"), AxisCrossing{6, -std::sqrt(2.0), 0, true, true}),
              QStringLiteral("K = 6, ω = 1.4142"));
}
