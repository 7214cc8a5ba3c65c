#include "plot/loop_graph_parts.h"

#include <cmath>
#include <qcustomplot.h>

#include "common/numeric/angles.h"
#include "plot/graph_legend.h"
#include "plot/thinned_curve.h"

namespace {

constexpr double kCriticalMarkSize = 11;

template <typename PointOf>
Curve pointsOf(const NyquistCurve& curve, PointOf pointOf)
{
    Curve points;
    for (size_t i = curve.firstInRange; i < curve.samples.size(); ++i) {
        const QPointF point = pointOf(curve.samples[i]);
        points.x.push_back(point.x());
        points.y.push_back(point.y());
    }
    return points;
}

}  // namespace

std::vector<double> loopOmegas(const NyquistCurve& curve)
{
    std::vector<double> omegas;
    for (size_t i = curve.firstInRange; i < curve.samples.size(); ++i)
        omegas.push_back(curve.samples[i].omega);
    return omegas;
}

Curve nyquistPoints(const NyquistCurve& curve)
{
    return pointsOf(curve, [](const FrequencySample& s) { return QPointF(s.value.re, s.value.im); });
}

Curve nicholsPoints(const NyquistCurve& curve)
{
    return pointsOf(curve, [](const FrequencySample& s) {
        return QPointF(s.phase * kDegreesPerRadian, decibels(modulus(s.value)));
    });
}

CurveLook loopCurveLook(const BodeDisplaySettings& bode)
{
    return CurveLook{bode.gainColor, bode.lineWidth, false, true};
}

QCPAxisRect* addLoopPanel(QCustomPlot& plot, const QFont& font, const QString& xTitle,
                          QSharedPointer<QCPAxisTicker> xTicker, const QString& yTitle,
                          QSharedPointer<QCPAxisTicker> yTicker)
{
    auto* panel = new QCPAxisRect(&plot);
    plot.plotLayout()->addElement(0, 0, panel);
    styleAxis(panel->axis(QCPAxis::atBottom), font, xTitle, xTicker);
    styleAxis(panel->axis(QCPAxis::atLeft), font, yTitle, yTicker);
    return panel;
}

void coverValues(QCPAxisRect* panel, const std::vector<double>& xs, const std::vector<double>& ys)
{
    for (auto [axis, values] : {std::pair{panel->axis(QCPAxis::atBottom), &xs}, {panel->axis(QCPAxis::atLeft), &ys}})
        axis->setRange(steppedRange(*values, *qSharedPointerCast<StepTicker>(axis->ticker()), false));
}

QCPCurve* addTracedCurve(QCPAxisRect* panel, const std::vector<double>& x, const std::vector<double>& y,
                         const QPen& pen, const QString& name)
{
    auto* curve = new ThinnedCurve(panel->axis(QCPAxis::atBottom), panel->axis(QCPAxis::atLeft));
    curve->setData(QVector<double>(x.begin(), x.end()), QVector<double>(y.begin(), y.end()));
    curve->setPen(pen);
    curve->setName(name);
    return curve;
}

void addLoopLegend(QCustomPlot& plot, QCPAxisRect* panel, const std::vector<QCPCurve*>& entries,
                   const std::vector<QCPCurve*>& avoided, const QFont& font)
{
    if (entries.size() > 1)
        addCurveLegend(plot, panel, entries, avoided, font);
}

QCPCurve* addCriticalMark(QCPAxisRect* panel, double x, double y, const QString& name)
{
    // Black, since the curve may take any colour the pane gives it.
    QCPCurve* mark = addTracedCurve(panel, {x}, {y}, QPen(Qt::black, 2), name);
    mark->setLineStyle(QCPCurve::lsNone);
    mark->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCross, kCriticalMarkSize));
    return mark;
}

QPen guidePen()
{
    return QPen(QColor(150, 150, 150), 0, Qt::DotLine);
}
