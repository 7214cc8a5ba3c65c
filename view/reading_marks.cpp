/*
 * Draws the Bode readings on the graph through one MarkPainter, which holds the graph's scale and
 * a LabelPlacement seeded with the curves on show. drawReadingMarks returns early unless marks are
 * wanted, readings were taken and there are points. Otherwise it selects a pen, the font and a
 * colour, clips to the plot and asks the painter for each reading in turn. bar and cross each draw
 * their dotted line and label through dottedLine first, and draw nothing more when that line falls
 * outside the plot.
 */
#include "view/reading_marks.h"

#include <algorithm>
#include <cmath>

#include "analysis/bode/point_quantities.h"
#include "analysis/bode/reading_units.h"
#include "common/numeric/angles.h"
#include "view/graph_scales.h"
#include "view/label_placement.h"
#include "view/plot_point.h"

namespace {

// A dotted line is a 2-pixel dash every 5 pixels, so 3 pixels stay blank between dashes. A margin
// bar is 3 pixels wide, and each arm of the peak cross reaches 5 pixels each way from its point.
constexpr int kDotLength = 2;
constexpr int kDotSpacing = 5;
constexpr int kBarWidth = 3;
constexpr int kCrossHalf = 5;

// Linear gain of a decibel value: 20 dB gives 10, and -6 dB gives about 0.501.
double gainOfDecibels(double db) { return std::pow(10.0, db / 20); }

QString quantityText(double value, ReadingQuantity quantity, const BodeDisplaySettings& bode)
{
    return QString::fromStdString(readingText(value, quantity, bode));
}

QString labelText(const char* name, double value, ReadingQuantity quantity, double omega,
                  const BodeDisplaySettings& bode)
{
    return QString::fromStdString(readingAtFrequencyText(name, value, quantity, omega, bode));
}

// The shown curves in canvas pixels, as drawBodeCurves draws them.
std::vector<std::vector<PlotPoint>> curvesOf(const ViewData& view, const BodeScale& scale)
{
    // Both curves are built for every valid point, sharing each point's x, and only then filtered.
    // The list is gain first and then phase, so with only phase shown it holds that one curve.
    std::vector<PlotPoint> gain, phase;
    for (int i = 0; i < validPointCount(view); ++i) {
        const FrequencyPoint& point = view.frequencyPoints[size_t(i)];
        const double x = scale.x(point.omega);
        gain.push_back(PlotPoint{x, scale.gainY(linearGain(point))});
        phase.push_back(PlotPoint{x, scale.phaseY(phaseRadians(point))});
    }
    std::vector<std::vector<PlotPoint>> curves;
    if (view.bode.showGain)
        curves.push_back(std::move(gain));
    if (view.bode.showPhase)
        curves.push_back(std::move(phase));
    return curves;
}

class MarkPainter {
public:
    // scale_ is declared before labels_, so it is already built when curvesOf uses it here. plot_
    // refers into view, which must outlive the painter.
    MarkPainter(DrawingSurface& surface, const ViewData& view)
        : surface_(surface), plot_(view.plotRect), scale_(view.bode, view.plotRect),
          labels_(view.plotRect, curvesOf(view, scale_))
    {
    }

    // A dotted line from the top of the graph to its bottom at omega, with
    // its label in a free place beside it; false when it falls outside.
    bool dottedLine(double omega, Colorref colour, const QString& label)
    {
        // A non-finite x, or one left or right of the plot, refuses the whole mark, so bar and
        // cross then draw nothing either.
        const double x = scale_.x(omega);
        if (!std::isfinite(x) || x < plot_.left || x > plot_.right)
            return false;
        const int px = truncateToPixel(x);
        surface_.selectPen(SurfacePen{1, colour});
        // Each dash is cut at the bottom. With top 10 and bottom 22, dashes run 10–12, 15–17 and
        // 20–22.
        for (int y = plot_.top; y < plot_.bottom; y += kDotSpacing)
            surface_.line(px, y, px, std::min(y + kDotLength, plot_.bottom));
        const TextExtent extent = surface_.textExtent(label);
        const QRect box = labels_.place(px, extent.cx, extent.cy);
        surface_.setTextColor(colour);
        surface_.textOut(box.left(), box.top(), label);
        return true;
    }

    void bar(double omega, double y1, double y2, Colorref colour, const QString& label)
    {
        // Both ends are checked before anything is drawn. The bar is drawn over the dotted line at
        // the same truncated x.
        if (!std::isfinite(y1) || !std::isfinite(y2) || !dottedLine(omega, colour, label))
            return;
        const int x = truncateToPixel(scale_.x(omega));
        surface_.selectPen(SurfacePen{kBarWidth, colour});
        surface_.line(x, truncateToPixel(y1), x, truncateToPixel(y2));
    }

    void cross(double omega, double y, Colorref colour, const QString& label)
    {
        if (!std::isfinite(y) || !dottedLine(omega, colour, label))
            return;
        const int px = truncateToPixel(scale_.x(omega));
        const int py = truncateToPixel(y);
        surface_.selectPen(SurfacePen{2, colour});
        surface_.line(px - kCrossHalf, py - kCrossHalf, px + kCrossHalf, py + kCrossHalf);
        surface_.line(px - kCrossHalf, py + kCrossHalf, px + kCrossHalf, py - kCrossHalf);
    }

    // Lets drawReadingMarks turn values into pixels with the same scale the painter uses.
    const BodeScale& scale() const { return scale_; }

private:
    DrawingSurface& surface_;
    const GraphRect& plot_;
    BodeScale scale_;
    LabelPlacement labels_;
};

}  // namespace

void drawReadingMarks(DrawingSurface& surface, const ViewData& view, const QFont& font)
{
    const BodeDisplaySettings& bode = view.bode;
    const BodeReadings& r = view.readings.bode;
    // With no valid points there are no curves to read, so nothing is drawn.
    if (!bode.showReadings || view.readings.state != READINGS_TAKEN || validPointCount(view) == 0)
        return;
    SurfaceSelection selection(surface, SurfacePen{1, bode.phaseColor}, font, bode.phaseColor);
    // Keeps bars, crosses and labels inside the plot. The clip is removed again at the end.
    surface.intersectClip(view.plotRect);
    MarkPainter marks(surface, view);
    const BodeScale& scale = marks.scale();
    // The margin is in degrees and is turned into radians above -π. A 45° margin spans -180° to
    // -135°.
    if (bode.showPhase && r.gainCrossover && r.phaseMargin)
        marks.bar(*r.gainCrossover, scale.phaseY(-kPi), scale.phaseY(-kPi + *r.phaseMargin * kPi / 180),
                  bode.phaseColor, labelText("PM", *r.phaseMargin, QUANTITY_PHASE, *r.gainCrossover, bode));
    // The bar runs from the gain GM decibels below 0 dB up to gain 1, which is 0 dB. A 6 dB margin
    // starts at about 0.501.
    if (bode.showGain && r.phaseCrossover && r.gainMargin)
        marks.bar(*r.phaseCrossover, scale.gainY(gainOfDecibels(-*r.gainMargin)), scale.gainY(1), bode.gainColor,
                  labelText("GM", *r.gainMargin, QUANTITY_GAIN, *r.phaseCrossover, bode));
    if (bode.showGain && r.bandwidth)
        marks.dottedLine(*r.bandwidth, bode.gainColor, "BW " + quantityText(*r.bandwidth, QUANTITY_FREQUENCY, bode));
    // The peak is stored in decibels. A 3 dB peak is placed at a linear gain of about 1.413.
    if (bode.showGain && r.peakOmega && r.peakGain)
        marks.cross(*r.peakOmega, scale.gainY(gainOfDecibels(*r.peakGain)), bode.gainColor,
                    labelText("Peak", *r.peakGain, QUANTITY_GAIN, *r.peakOmega, bode));
    surface.removeClip();
}
