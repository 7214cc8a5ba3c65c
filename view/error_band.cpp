/*
 * Draws the FILT error band by walking the points once: each run of points with known errors
 * becomes one tinted polygon between level - error and level + error, and each point with an
 * unknown error becomes a full-height column, all clipped to the plot rectangle.
 */
#include "view/error_band.h"

#include <cmath>

#include "view/graph_scales.h"
#include "view/plot_point.h"

namespace {

// Light enough that the grid and the curve read through it.
constexpr int kBandAlpha = 64;

QPoint pixel(double x, double y) { return QPoint(truncateToPixel(x), truncateToPixel(y)); }

bool pointDrawable(const TimePoint& point) { return std::isfinite(point.t) && std::isfinite(point.level); }

class BandPainter {
public:
    BandPainter(DrawingSurface& surface, const ViewData& view)
        : surface_(surface), view_(view), scale_(view.filt, view.plotRect)
    {
    }

    // The band around points first .. end - 1, whose errors are all known.
    void stretch(int first, int end)
    {
        // Fewer than two points enclose no area, so a known point standing alone between unknown
        // ones is covered only by their columns.
        if (end - first < 2)
            return;
        // Upper corners go left to right and lower ones back, so the outline never crosses: for
        // points 0 to 2 the order is +0, +1, +2, -2, -1, -0.
        QPolygon band;
        for (int i = first; i < end; ++i)
            band << corner(i, +1);
        for (int i = end - 1; i >= first; --i)
            band << corner(i, -1);
        surface_.fillPolygon(band, view_.filt.curveColor, kBandAlpha);
    }

    // A point whose error is unknown: the band spans the whole height there,
    // from halfway to the point before to halfway to the point after.
    void unknownAt(int i, int count)
    {
        const double t = view_.timePoints[i].t;
        // With points at t = 1, 2 and 4, the column of point 1 runs from 1.5 to 3; the first and
        // last columns stop at their own point.
        const double before = i > 0 ? (view_.timePoints[i - 1].t + t) / 2 : t;
        const double after = i + 1 < count ? (view_.timePoints[i + 1].t + t) / 2 : t;
        const GraphRect& plot = view_.plotRect;
        const int left = truncateToPixel(scale_.x(before));
        // At least one pixel wide, so a column squeezed between close points still shows.
        const int right = std::max(truncateToPixel(scale_.x(after)), left + 1);
        QPolygon column;
        column << QPoint(left, plot.top) << QPoint(right, plot.top) << QPoint(right, plot.bottom)
               << QPoint(left, plot.bottom);
        surface_.fillPolygon(column, view_.filt.curveColor, kBandAlpha);
    }

private:
    QPoint corner(int i, int side) const
    {
        const TimePoint& point = view_.timePoints[i];
        return pixel(scale_.x(point.t), scale_.y(point.level + side * view_.levelErrors[i]));
    }

    DrawingSurface& surface_;
    const ViewData& view_;
    const TimeScale scale_;
};

}  // namespace

void drawErrorBand(DrawingSurface& surface, const ViewData& view)
{
    const int count = validPointCount(view);
    if (!levelErrorsShown(view) || count < 2)
        return;
    // One non-finite time or level anywhere drops the whole band.
    for (int i = 0; i < count; ++i)
        if (!pointDrawable(view.timePoints[i]))
            return;
    surface.intersectClip(view.plotRect);
    BandPainter painter(surface, view);
    int first = 0;
    // Running to count inclusive flushes the last stretch: errors known at 0, 1, 3 and 4 but
    // unknown at 2, with count 5, give stretch(0, 2), a column at 2, then stretch(3, 5).
    for (int i = 0; i <= count; ++i) {
        if (i < count && std::isfinite(view.levelErrors[i]))
            continue;
        painter.stretch(first, i);
        if (i < count)
            painter.unknownAt(i, count);
        first = i + 1;
    }
    surface.removeClip();
}
