#include "plot/cursor_readout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <qcustomplot.h>

#include "plot/axis_titles.h"

namespace {

const QChar kMinus(0x2212);
// Farther from every curve than this, the cursor reads the one passing nearest
// within this stretch of the key axis about it.
constexpr double kPickReachPixels = 40;
// Enough to read every sample of a usual loop's curve on each move of the mouse.
constexpr std::ptrdiff_t kLoopSamplesLookedAt = 2000;

using Index = std::ptrdiff_t;

Index pointCount(const Curve& curve)
{
    return static_cast<Index>(curve.x.size());
}

QPointF pixelOf(const Curve& curve, Index point, const QCPAxis& key, const QCPAxis& value)
{
    return {key.coordToPixel(curve.x[point]), value.coordToPixel(curve.y[point])};
}

double pixelDistance(QPointF from, QPointF to)
{
    return std::hypot(to.x() - from.x(), to.y() - from.y());
}

double distanceToSegment(QPointF cursor, QPointF start, QPointF end)
{
    const QPointF along = end - start;
    const double squaredLength = QPointF::dotProduct(along, along);
    const double share =
        squaredLength > 0 ? std::clamp(QPointF::dotProduct(cursor - start, along) / squaredLength, 0.0, 1.0) : 0.0;
    return pixelDistance(cursor, start + share * along);
}

// The first point at or past the cursor along the key axis, the cursor held
// within the axis' range.
Index firstPointFrom(const Curve& curve, const QCPAxis& key, double cursorPixel)
{
    const double at = std::clamp(key.pixelToCoord(cursorPixel), key.range().lower, key.range().upper);
    return std::lower_bound(curve.x.begin(), curve.x.end(), at) - curve.x.begin();
}

// The first point with a finite value from index from on, walking by step
// (1 or -1) while the key axis shows the points; -1 when there is none.
Index shownPointFrom(const Curve& curve, const QCPAxis& key, Index from, int step)
{
    for (Index i = from; i >= 0 && i < pointCount(curve) && key.range().contains(curve.x[i]); i += step) {
        if (std::isfinite(curve.y[i]))
            return i;
    }
    return -1;
}

// Of the shown points either side of the cursor, the nearer; the earlier of two as near.
Index nearestShownPoint(const Curve& curve, const QCPAxis& key, double cursorPixel)
{
    const Index firstPast = firstPointFrom(curve, key, cursorPixel);
    const Index before = shownPointFrom(curve, key, firstPast - 1, -1);
    const Index after = shownPointFrom(curve, key, firstPast, 1);
    if (before < 0 || after < 0)
        return std::max(before, after);
    const auto away = [&](Index point) { return std::fabs(key.coordToPixel(curve.x[point]) - cursorPixel); };
    return away(after) < away(before) ? after : before;
}

// The points whose x lies between the key axis' values at two pixels, and
// one more on each side for the segments that cross into that stretch.
std::pair<Index, Index> pointsBetween(const Curve& curve, const QCPAxis& key, double fromPixel, double toPixel)
{
    const auto [low, high] = std::minmax(key.pixelToCoord(fromPixel), key.pixelToCoord(toPixel));
    const Index first = std::lower_bound(curve.x.begin(), curve.x.end(), low) - curve.x.begin();
    const Index last = std::upper_bound(curve.x.begin(), curve.x.end(), high) - curve.x.begin();
    return {std::max<Index>(first - 1, 0), std::min(last + 1, pointCount(curve))};
}

// How far the cursor lies, in pixels, from the curve's line and points. Only
// the stretch within reach of the cursor along the key axis is looked at, so
// the distance is exact when it is below reach, and no less than reach otherwise.
double distanceToCurve(const Curve& curve, const QCPAxis& key, const QCPAxis& value, QPointF cursor, double reach)
{
    const auto [first, end] = pointsBetween(curve, key, cursor.x() - reach, cursor.x() + reach);
    double least = INFINITY;
    std::optional<QPointF> previous;
    for (Index i = first; i < end; ++i) {
        std::optional<QPointF> at;
        if (std::isfinite(curve.y[i]))
            at = pixelOf(curve, i, key, value);
        if (at)
            least = std::min(least, distanceToSegment(cursor, previous.value_or(*at), *at));
        previous = at;
    }
    return least;
}

struct Nearest {
    Index point = -1;
    double distance = INFINITY;
};

// Every stride-th point from from up to before to; the earlier of two as near.
Nearest nearestAmong(const Curve& curve, const QCPAxis& x, const QCPAxis& y, QPointF cursor, Index from, Index to,
                     Index stride)
{
    Nearest nearest;
    for (Index i = std::max<Index>(from, 0); i < std::min(to, pointCount(curve)); i += stride) {
        const double distance = pixelDistance(cursor, pixelOf(curve, i, x, y));
        if (distance < nearest.distance)
            nearest = {i, distance};
    }
    return nearest;
}

// A loop's curve may hold many thousands of samples: a long one is looked at
// every stride-th sample first, then sample by sample about the nearest of those.
Nearest nearestLoopSample(const Curve& curve, const QCPAxis& x, const QCPAxis& y, QPointF cursor)
{
    const Index stride = std::max<Index>(1, pointCount(curve) / kLoopSamplesLookedAt);
    const Nearest coarse = nearestAmong(curve, x, y, cursor, 0, pointCount(curve), stride);
    if (stride == 1 || coarse.point < 0)
        return coarse;
    return nearestAmong(curve, x, y, cursor, coarse.point - stride + 1, coarse.point + stride, 1);
}

// Where " [unit]" starts in an axis title; -1 without a unit.
qsizetype unitStartIn(const QString& axisTitle)
{
    return axisTitle.endsWith(']') ? axisTitle.indexOf(QStringLiteral(" [")) : -1;
}

}  // namespace

CurvePoint nearestCurvePoint(const std::vector<const Curve*>& curves, const QCPAxis& key, const QCPAxis& value,
                             QPointF cursor)
{
    // Each curve's point under the cursor; the nearest of them bounds how far along
    // the key axis a nearer part of any curve could lie.
    std::vector<Index> read(curves.size());
    double reach = kPickReachPixels;
    for (size_t c = 0; c < curves.size(); ++c) {
        const Curve& curve = *curves[c];
        read[c] = nearestShownPoint(curve, key, cursor.x());
        if (read[c] >= 0)
            reach = std::min(reach, pixelDistance(cursor, pixelOf(curve, read[c], key, value)));
    }
    CurvePoint nearest;
    double least = INFINITY;
    for (size_t c = 0; c < curves.size(); ++c) {
        if (read[c] < 0)
            continue;
        const double distance = distanceToCurve(*curves[c], key, value, cursor, reach);
        if (nearest.curve < 0 || distance < least) {
            nearest = {static_cast<int>(c), static_cast<int>(read[c])};
            least = distance;
        }
    }
    return nearest;
}

CurvePoint nearestLoopPoint(const std::vector<const Curve*>& curves, const QCPAxis& x, const QCPAxis& y,
                            QPointF cursor)
{
    CurvePoint nearest;
    double least = INFINITY;
    for (size_t c = 0; c < curves.size(); ++c) {
        const Nearest sample = nearestLoopSample(*curves[c], x, y, cursor);
        if (sample.distance < least) {
            least = sample.distance;
            nearest = {static_cast<int>(c), static_cast<int>(sample.point)};
        }
    }
    if (nearest.curve < 0)
        return nearest;
    const Curve& curve = *curves[nearest.curve];
    if (!x.range().contains(curve.x[nearest.point]) || !y.range().contains(curve.y[nearest.point]))
        return CurvePoint();
    return nearest;
}

QString readoutNumber(double value, int significantDigits)
{
    if (std::isnan(value))
        return QStringLiteral("—");
    if (std::isinf(value))
        return value < 0 ? QString(kMinus) + QChar(0x221E) : QString(QChar(0x221E));
    if (value == 0)
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', significantDigits);
    if (text.startsWith('-'))
        text[0] = kMinus;
    return text;
}

QString axisUnit(const QString& axisTitle)
{
    const qsizetype unitStart = unitStartIn(axisTitle);
    return unitStart < 0 ? QString() : axisTitle.mid(unitStart + 2).chopped(1);
}

QString readoutLine(const QString& axisTitle, double value)
{
    const qsizetype unitStart = unitStartIn(axisTitle);
    if (unitStart < 0)
        return axisTitle + ' ' + readoutNumber(value);
    return axisTitle.left(unitStart) + ' ' + readoutNumber(value) + ' ' + axisUnit(axisTitle);
}

QStringList bodeReadout(const BodeDisplaySettings& bode, double frequency, double gain, double phase)
{
    return {readoutLine(frequencyAxisTitle(bode.radianUnits), frequency),
            readoutLine(gainAxisTitle(bode.linearGain), gain), readoutLine(phaseAxisTitle(phaseInRadians(bode)), phase)};
}

QStringList timeReadout(double time, double level)
{
    return {readoutLine(timeAxisTitle(), time), readoutLine(levelAxisTitle(), level)};
}

QStringList namedReadout(QStringList lines, const QString& curveName, size_t curveCount)
{
    if (curveCount > 1 && !curveName.isEmpty())
        lines.append('(' + curveName + ')');
    return lines;
}
