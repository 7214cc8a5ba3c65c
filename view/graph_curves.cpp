/*
 * Draws the run's curves into the graph rectangle, one step from each point to the next. Each
 * value is mapped to canvas pixels by BodeScale or TimeScale and truncated. It is then passed with
 * its predecessor to drawCurveStep, which draws the joining line, both end markers and the point's
 * number as the CurveStyle taken from the pane's settings asks. Both entry points set up a
 * SurfaceSelection with the pen, font and text colour, and clip the surface to the plot rectangle
 * around the whole loop, removing the clip afterwards.
 */
#include "view/graph_curves.h"

#include <cmath>

#include "analysis/bode/point_quantities.h"
#include "view/graph_scales.h"
#include "view/plot_point.h"

namespace {

// What each point of a curve carries.
struct CurveStyle {
    int showLines = 0;
    int showMarkers = 0;
    int showNumbers = 0;
    int markerRadius = 0;
};

template <typename Settings>
CurveStyle curveStyle(const Settings& settings)
{
    // The marker radius is two pixels more than the line width: width 1 gives markers of radius 3.
    // The same value shifts each number left and down from its point.
    return CurveStyle{settings.showLines, settings.showMarkers, settings.showNumbers,
                      settings.lineWidth + 2};
}

void drawMarker(DrawingSurface& surface, const PlotPoint& point, int radius, const GraphRect& plot)
{
    // Points that are not finite, or that isNearGraph rejects, get no marker, so truncateToPixel
    // only sees coordinates that passed both tests.
    if (!isFinitePoint(point) || !isNearGraph(point, plot))
        return;
    const int x = truncateToPixel(point.x);
    const int y = truncateToPixel(point.y);
    // The bounding box is 2 * radius wide and high, centred on the truncated point.
    surface.ellipse(GraphRect{x - radius, y - radius, x + radius, y + radius});
}

// The piece of a curve from the previous point to the current one: the line,
// a marker at both ends and the current point's number. Points that are not
// finite are left out, with the line to them.
void drawCurveStep(DrawingSurface& surface, const CurveStyle& style, const GraphRect& plot,
                   PlotPoint previous, PlotPoint current, int number)
{
    if (style.showLines && isFinitePoint(previous) && isFinitePoint(current)) {
        PlotPoint from = previous;
        PlotPoint to = current;
        // clipNearGraph takes the ends by reference, so copies keep previous and current intact
        // for the markers below. A false result draws no line.
        if (clipNearGraph(from, to, plot))
            surface.line(truncateToPixel(from.x), truncateToPixel(from.y), truncateToPixel(to.x),
                         truncateToPixel(to.y));
    }
    if (style.showMarkers) {
        // Inner points are marked twice: once as the current end of one step and once as the
        // previous end of the next.
        drawMarker(surface, previous, style.markerRadius, plot);
        drawMarker(surface, current, style.markerRadius, plot);
    }
    if (style.showNumbers && isFinitePoint(current) && isNearGraph(current, plot))
        surface.textOut(truncateToPixel(current.x) - style.markerRadius,
                        truncateToPixel(current.y) + style.markerRadius, QString::number(number));
}

// One of the two Bode curves while it is drawn.
struct BodeCurve {
    // previous holds the last point given to drawStep for this curve, the start of its next
    // segment. Index 0 sets it before any line is drawn.
    bool shown;
    SurfacePen pen;
    PlotPoint previous;
};

// The truncation of the drawing rules, kept exact for the drawn points.
double truncated(double value) { return std::isfinite(value) ? std::trunc(value) : value; }

}  // namespace

void drawBodeCurves(DrawingSurface& surface, const ViewData& view, const QFont& font)
{
    // With no points nothing is selected or clipped at all.
    const int count = validPointCount(view);
    if (count == 0)
        return;
    const BodeDisplaySettings& bode = view.bode;
    const GraphRect& plot = view.plotRect;
    BodeCurve gain{bode.showGain != 0, SurfacePen{bode.lineWidth, bode.gainColor}, {}};
    BodeCurve phase{bode.showPhase != 0, SurfacePen{bode.lineWidth, bode.phaseColor}, {}};
    // The selection starts with the gain pen and colour. drawStep selects each curve's own pen
    // before it draws.
    SurfaceSelection selection(surface, gain.pen, font, bode.gainColor);
    const BodeScale scale(bode, plot);
    const CurveStyle style = curveStyle(bode);
    // With a linear axis the numbers of both curves keep the gain colour.
    const bool ownNumberColours = !bode.linearFreqAxis;
    // Steps alternate gain then phase for every point, so the pen is selected again on every call.
    // On a log axis the text colour is too.
    auto drawStep = [&](BodeCurve& curve, int index, const PlotPoint& point) {
        if (!curve.shown)
            return;
        if (ownNumberColours)
            surface.setTextColor(curve.pen.colour);
        surface.selectPen(curve.pen);
        // Index 0 only records the start. Numbers are one-based positions: the point at index 2 is
        // labelled 3, and the first point, never a step's end, gets none.
        if (index > 0)
            drawCurveStep(surface, style, plot, curve.previous, point, index + 1);
        // This is recorded even when the point is not finite, so the step after a gap also skips
        // its line.
        curve.previous = point;
    };

    surface.intersectClip(plot);
    for (int i = 0; i < count; ++i) {
        const FrequencyPoint& point = view.frequencyPoints[i];
        // Both curves of a point share this x, computed once.
        const double x = truncated(scale.x(point.omega));
        drawStep(gain, i, PlotPoint{x, truncated(scale.gainY(linearGain(point)))});
        drawStep(phase, i, PlotPoint{x, truncated(scale.phaseY(phaseRadians(point)))});
    }
    surface.removeClip();
}

void drawTimeCurve(DrawingSurface& surface, const ViewData& view, const QFont& font)
{
    const FiltDisplaySettings& filt = view.filt;
    const GraphRect& plot = view.plotRect;
    SurfaceSelection selection(surface, SurfacePen{filt.lineWidth, filt.curveColor}, font,
                               filt.curveColor);
    const CurveStyle style = curveStyle(filt);
    const TimeScale scale(filt, plot);
    auto pixelOf = [&](const TimePoint& point) {
        return PlotPoint{truncated(scale.x(point.t)), truncated(scale.y(point.level))};
    };
    surface.intersectClip(plot);
    const int count = validPointCount(view);
    // Stopping at j + 1 < count keeps timePoints[j + 1] in range, so fewer than two points draw
    // nothing. Step j ends at point j + 1 and labels it j + 1.
    for (int j = 0; j + 1 < count; ++j)
        drawCurveStep(surface, style, plot, pixelOf(view.timePoints[j]), pixelOf(view.timePoints[j + 1]),
                      j + 1);
    surface.removeClip();
}
