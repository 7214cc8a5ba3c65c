#include "plot/pixel_polyline.h"

#include <cmath>

#include "common/numeric/angles.h"

namespace {

bool isFinite(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// The directions from an anchor that pass within the tolerance of every
// point seen since it, as an interval of angles. A point whose own
// direction falls outside ends the run: the point before it is kept.
class DirectionWindow {
public:
    void restart(const QPointF& anchor)
    {
        anchor_ = anchor;
        empty_ = true;
    }

    // false when no line from the anchor passes near p and every point before it.
    bool admits(const QPointF& p, double tolerance)
    {
        const QPointF d = p - anchor_;
        const double distance = std::hypot(d.x(), d.y());
        if (distance <= tolerance)
            return true;
        const double direction = std::atan2(d.y(), d.x());
        if (!empty_ && !within(direction))
            return false;
        const double spread = std::asin(tolerance / distance);
        narrow(direction - spread, direction + spread);
        return true;
    }

private:
    bool within(double angle) const
    {
        const double offset = std::remainder(angle - low_, kTwoPi);
        return offset >= 0 && offset <= high_ - low_;
    }

    void narrow(double low, double high)
    {
        if (empty_) {
            low_ = low;
            high_ = high;
            empty_ = false;
            return;
        }
        // Both intervals are shorter than a half turn; align the new one with the old.
        const double shift = std::remainder(low - low_, kTwoPi) - (low - low_);
        low_ = std::max(low_, low + shift);
        high_ = std::min(high_, high + shift);
    }

    QPointF anchor_;
    double low_ = 0;
    double high_ = 0;
    bool empty_ = true;
};

}  // namespace

QVector<QPointF> thinnedToPixels(const QVector<QPointF>& line, double tolerance)
{
    if (line.size() < 3)
        return line;
    QVector<QPointF> kept;
    kept.reserve(line.size());
    DirectionWindow window;
    kept.append(line.front());
    window.restart(line.front());
    for (int i = 1; i < line.size(); ++i) {
        const QPointF& p = line[i];
        if (!isFinite(p) || !isFinite(kept.back())) {
            // The line ends at the last point before a gap and starts again at the first after it.
            if (!isFinite(p) && kept.back() != line[i - 1])
                kept.append(line[i - 1]);
            kept.append(p);
            window.restart(p);
            continue;
        }
        if (window.admits(p, tolerance))
            continue;
        kept.append(line[i - 1]);
        window.restart(line[i - 1]);
        window.admits(p, tolerance);
    }
    // The last point, unless it already came as a gap or the first point after one.
    if (isFinite(line.back()) && kept.back() != line.back())
        kept.append(line.back());
    return kept;
}

void PixelGraph::drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const
{
    QCPGraph::drawLinePlot(painter, thinnedToPixels(lines, kPixelTolerance));
}

void PixelGraph::drawScatterPlot(QCPPainter* painter, const QVector<QPointF>& scatters,
                                 const QCPScatterStyle& style) const
{
    QCPGraph::drawScatterPlot(painter, sparseMarkGap_ > 0 ? sparsePoints(scatters, sparseMarkGap_) : scatters, style);
}

QVector<QPointF> sparsePoints(const QVector<QPointF>& points, double gap)
{
    auto apart = [&points, gap](qsizetype a, qsizetype b) {
        return b < 0 || b >= points.size() || QLineF(points[a], points[b]).length() > gap;
    };
    QVector<QPointF> sparse;
    for (qsizetype i = 0; i < points.size(); ++i)
        if (apart(i, i - 1) && apart(i, i + 1))
            sparse.append(points[i]);
    return sparse;
}
