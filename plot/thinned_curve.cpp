#include "plot/thinned_curve.h"

#include <cmath>
#include <limits>
#include <vector>

#include "plot/pixel_polyline.h"

namespace {

// The cells the line passes through, in pixels: a stretch within cells passed
// before lies within a cell's diagonal (0.7 pixel) of the line drawn there.
constexpr double kCellSize = 0.5;
// The cells the line has just passed, this many pixels of its length back,
// count as not yet drawn over: a line drawn through dense points goes on
// unbroken rather than in pieces.
constexpr double kRecentLength = 2;

bool drawable(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

double distance(const QPointF& a, const QPointF& b) { return std::hypot(b.x() - a.x(), b.y() - a.y()); }

// The cells of the area and how far along the line each was first passed through.
class PassedCells {
public:
    explicit PassedCells(const QRectF& area)
        : area_(area),
          columns_(std::max(1, static_cast<int>(std::ceil(area.width() / kCellSize)))),
          rows_(std::max(1, static_cast<int>(std::ceil(area.height() / kCellSize)))),
          firstPassed_(static_cast<size_t>(columns_) * rows_, std::numeric_limits<float>::infinity())
    {
    }

    // Every cell of the segment was passed through before the line reached along.
    bool passedBefore(const QPointF& a, const QPointF& b, double along) const
    {
        const float before = static_cast<float>(along - kRecentLength);
        return everyCell(a, b, [&](size_t cell) { return cell != kOutside && firstPassed_[cell] < before; });
    }

    void pass(const QPointF& a, const QPointF& b, double along)
    {
        everyCell(a, b, [&](size_t cell) {
            if (cell != kOutside)
                firstPassed_[cell] = std::min(firstPassed_[cell], static_cast<float>(along));
            return true;
        });
    }

private:
    static constexpr size_t kOutside = static_cast<size_t>(-1);

    size_t cellOf(const QPointF& p) const
    {
        const double column = std::floor((p.x() - area_.left()) / kCellSize);
        const double row = std::floor((p.y() - area_.top()) / kCellSize);
        if (column < 0 || row < 0 || column >= columns_ || row >= rows_)
            return kOutside;
        return static_cast<size_t>(row) * columns_ + static_cast<size_t>(column);
    }

    // Visits the cells of points along the segment, a quarter of a cell apart,
    // until visit returns false; true when it never did.
    template <typename Visit>
    bool everyCell(const QPointF& a, const QPointF& b, Visit visit) const
    {
        const int steps = static_cast<int>(std::ceil(distance(a, b) / (kCellSize / 4)));
        for (int i = 0; i <= steps; ++i) {
            const double t = steps == 0 ? 0 : double(i) / steps;
            if (!visit(cellOf(a + (b - a) * t)))
                return false;
        }
        return true;
    }

    QRectF area_;
    int columns_;
    int rows_;
    std::vector<float> firstPassed_;
};

// The line without the stretches that only pass over cells passed before; the
// line drawn ends where such a stretch starts and goes on, after a lifted pen,
// from where it ends.
QVector<QPointF> withoutRetracedStretches(const QVector<QPointF>& line, const QRectF& area)
{
    QVector<QPointF> kept;
    kept.reserve(line.size());
    PassedCells cells(area);
    double along = 0;
    bool leavingOut = false;
    for (int i = 0; i < line.size(); ++i) {
        const QPointF& p = line[i];
        if (i == 0 || !drawable(p) || !drawable(line[i - 1])) {
            kept.append(p);
            leavingOut = false;
            continue;
        }
        along += distance(line[i - 1], p);
        if (cells.passedBefore(line[i - 1], p, along)) {
            leavingOut = true;
            continue;
        }
        if (leavingOut) {
            kept << QPointF(qQNaN(), qQNaN()) << line[i - 1];
            leavingOut = false;
        }
        cells.pass(line[i - 1], p, along);
        kept.append(p);
    }
    return kept;
}

}  // namespace

QVector<QPointF> loopLineToDraw(const QVector<QPointF>& line, const QRectF& area, Qt::PenStyle style)
{
    const QVector<QPointF> fresh = withoutRetracedStretches(line, area);
    // A dash pattern runs along the line's length, which every chord of the
    // pixel polyline shortens: hundreds of turns would shift the dashes away
    // from where the whole curve puts them.
    return style == Qt::SolidLine ? thinnedToPixels(fresh, kPixelTolerance) : fresh;
}

void ThinnedCurve::drawCurveLine(QCPPainter* painter, const QVector<QPointF>& lines) const
{
    const QRect area = keyAxis()->axisRect()->rect();
    // Fewer points than the area's rim has pixels cost less to draw than to thin.
    if (lines.size() <= 2 * (area.width() + area.height())) {
        QCPCurve::drawCurveLine(painter, lines);
        return;
    }
    QCPCurve::drawCurveLine(painter, loopLineToDraw(lines, area, painter->pen().style()));
}
