#include "plot/thinned_curve.h"

#include <cmath>
#include <limits>

namespace {

// How far, in pixels, a point left out may lie from the last point drawn.
constexpr double kPointTolerance = 0.25;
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

}  // namespace

std::vector<size_t> pointsToDraw(const std::vector<QPointF>& pixels, const QRectF& area)
{
    std::vector<size_t> drawn;
    PassedCells cells(area);
    double along = 0;
    bool lineGoesOn = false;  // the next point may join the line drawn to the last one
    bool leavingOut = false;  // within a stretch of the line left out
    size_t lastDrawn = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const QPointF& p = pixels[i];
        if (!drawable(p) || (!lineGoesOn && !leavingOut)) {
            drawn.push_back(i);
            lastDrawn = i;
            lineGoesOn = drawable(p);
            leavingOut = false;
            continue;
        }
        along += distance(pixels[i - 1], p);
        if (cells.passedBefore(pixels[i - 1], p, along)) {
            // The line drawn ends where the stretch left out starts.
            if (!leavingOut && lastDrawn != i - 1)
                drawn.push_back(i - 1);
            leavingOut = true;
            continue;
        }
        if (leavingOut) {
            drawn.insert(drawn.end(), {kPenLifted, i - 1});
            lastDrawn = i - 1;
            leavingOut = false;
        }
        cells.pass(pixels[i - 1], p, along);
        if (i + 1 == pixels.size() || distance(p, pixels[lastDrawn]) > kPointTolerance) {
            drawn.push_back(i);
            lastDrawn = i;
        }
    }
    return drawn;
}

void ThinnedCurve::draw(QCPPainter* painter)
{
    const QSharedPointer<QCPCurveDataContainer> all = mDataContainer;
    const QRect area = keyAxis()->axisRect()->rect();
    // Fewer points than the area's rim has pixels cost less to draw than to thin.
    if (all->size() <= 2 * (area.width() + area.height())) {
        QCPCurve::draw(painter);
        return;
    }
    std::vector<QPointF> pixels;
    pixels.reserve(all->size());
    for (const QCPCurveData& point : *all)
        pixels.emplace_back(keyAxis()->coordToPixel(point.key), valueAxis()->coordToPixel(point.value));
    QVector<QCPCurveData> drawn;
    for (size_t i : pointsToDraw(pixels, area)) {
        if (i == kPenLifted)
            drawn.push_back(QCPCurveData(drawn.back().t, qQNaN(), qQNaN()));
        else
            drawn.push_back(*(all->constBegin() + static_cast<int>(i)));
    }
    mDataContainer = QSharedPointer<QCPCurveDataContainer>::create();
    mDataContainer->add(drawn, true);
    QCPCurve::draw(painter);
    mDataContainer = all;
}
