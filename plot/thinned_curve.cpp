#include "plot/thinned_curve.h"

#include <cmath>

namespace {

bool drawable(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

}  // namespace

std::vector<size_t> pointsToDraw(const std::vector<QPointF>& pixels, double tolerance)
{
    std::vector<size_t> kept;
    bool keepNext = true;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const QPointF& p = pixels[i];
        const bool farEnough =
            !drawable(p) || keepNext || i + 1 == pixels.size() ||
            std::hypot(p.x() - pixels[kept.back()].x(), p.y() - pixels[kept.back()].y()) > tolerance;
        if (farEnough)
            kept.push_back(i);
        keepNext = !drawable(p);
    }
    return kept;
}

void ThinnedCurve::draw(QCPPainter* painter)
{
    const QSharedPointer<QCPCurveDataContainer> all = mDataContainer;
    std::vector<QPointF> pixels;
    pixels.reserve(all->size());
    for (const QCPCurveData& point : *all)
        pixels.emplace_back(keyAxis()->coordToPixel(point.key), valueAxis()->coordToPixel(point.value));
    const std::vector<size_t> kept = pointsToDraw(pixels, kThinningTolerance);
    QVector<QCPCurveData> drawn;
    drawn.reserve(static_cast<int>(kept.size()));
    for (size_t i : kept)
        drawn.push_back(*(all->constBegin() + static_cast<int>(i)));
    mDataContainer = QSharedPointer<QCPCurveDataContainer>::create();
    mDataContainer->add(drawn, true);
    QCPCurve::draw(painter);
    mDataContainer = all;
}
