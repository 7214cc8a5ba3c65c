/*
 * Builds the parts that the Nyquist and Nichols graphs place on their single panel. It takes point
 * lists from the sweep's samples from firstInRange on and makes a panel with titled axes. It sets
 * axis ranges on the tickers' steps, traces curves in the order of their points, draws black
 * crosses for critical points and adds grey guide labels.
 */
#include "plot/loop_graph_parts.h"

#include <cmath>
#include <qcustomplot.h>

#include "common/numeric/angles.h"
#include "plot/end_label_room.h"
#include "plot/graph_legend.h"
#include "plot/thinned_curve.h"

namespace {

constexpr double kCriticalMarkSize = 11;

template <typename PointOf>
Curve pointsOf(const NyquistCurve& curve, PointOf pointOf)
{
    Curve points;
    // Samples before firstInRange are skipped; when firstInRange is at or past the last sample,
    // the result is empty.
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
        // Phase is converted from radians to degrees as stored, with no wrapping here; the
        // ordinate is the modulus of the complex value in decibels.
        return QPointF(s.phase * kDegreesPerRadian, decibels(modulus(s.value)));
    });
}

CurveLook loopCurveLook(const BodeDisplaySettings& bode)
{
    // The fields are positional: gain colour, line width, no point marks, lines drawn. Dash and
    // scale keep CurveLook's defaults (solid, 1).
    return CurveLook{bode.gainColor, bode.lineWidth, PointMarks::None, true};
}

QCPAxisRect* addLoopPanel(QCustomPlot& plot, const QFont& font, const QString& xTitle,
                          QSharedPointer<QCPAxisTicker> xTicker, const QString& yTitle,
                          QSharedPointer<QCPAxisTicker> yTicker)
{
    auto* panel = new QCPAxisRect(&plot);
    // The panel takes the layout's first cell, row 0 and column 0.
    plot.plotLayout()->addElement(0, 0, panel);
    styleAxis(panel->axis(QCPAxis::atBottom), font, xTitle, xTicker);
    styleAxis(panel->axis(QCPAxis::atLeft), font, yTitle, yTicker);
    keepEndLabels(plot, panel);
    return panel;
}

void coverValues(QCPAxisRect* panel, const std::vector<double>& xs, const std::vector<double>& ys)
{
    // Each axis is ranged from its own values, with zero not forced in. The ticker is cast to
    // StepTicker, so both tickers given to addLoopPanel must be StepTickers.
    for (auto [axis, values] : {std::pair{panel->axis(QCPAxis::atBottom), &xs}, {panel->axis(QCPAxis::atLeft), &ys}})
        axis->setRange(steppedRange(*values, *qSharedPointerCast<StepTicker>(axis->ticker()), false));
}

QCPCurve* addTracedCurve(QCPAxisRect* panel, const std::vector<double>& x, const std::vector<double>& y,
                         const QPen& pen, const QString& name)
{
    auto* curve = new ThinnedCurve(panel->axis(QCPAxis::atBottom), panel->axis(QCPAxis::atLeft));
    // The points in order, as QCPCurve::setData numbers them, but grown by
    // appending, which reports a failure to get memory (std::bad_alloc) where
    // setData's sized arrays would go on without it.
    QVector<QCPCurveData> points;
    points.reserve(static_cast<qsizetype>(x.size()));
    // Each point's key is its index (0, 1, 2, …), so the curve is drawn in the given order even
    // where x turns back. y must hold at least as many values as x.
    for (size_t i = 0; i < x.size(); ++i)
        points.append(QCPCurveData(static_cast<double>(i), x[i], y[i]));
    // The true flag says the points are already sorted by key, which the index keys guarantee, so
    // no sort is run.
    curve->data()->set(points, true);
    curve->setPen(pen);
    curve->setName(name);
    return curve;
}

void addLoopLegend(QCustomPlot& plot, QCPAxisRect* panel, const std::vector<QCPCurve*>& entries,
                   const std::vector<QCPCurve*>& avoided, const QFont& font)
{
    // Zero or one entry adds no legend; avoided is passed unchanged to addCurveLegend.
    if (entries.size() > 1)
        addCurveLegend(plot, panel, entries, avoided, font);
}

QCPCurve* addCriticalMark(QCPAxisRect* panel, double x, double y, const QString& name)
{
    // A single point goes in as one-element vectors, so one cross is drawn by the same code as
    // several.
    return addCriticalMarks(panel, {x}, {y}, name);
}

QCPCurve* addCriticalMarks(QCPAxisRect* panel, const std::vector<double>& x, const std::vector<double>& y,
                           const QString& name)
{
    // Black, since the curve may take any colour the pane gives it.
    QCPCurve* mark = addTracedCurve(panel, x, y, QPen(Qt::black, 2), name);
    // No line joins the crosses, so several critical points stay separate marks rather than a
    // path.
    mark->setLineStyle(QCPCurve::lsNone);
    mark->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCross, kCriticalMarkSize));
    return mark;
}

QPen guidePen()
{
    // A width of 0 is Qt's cosmetic pen: one device pixel wide at any scale or export size.
    return QPen(QColor(150, 150, 150), 0, Qt::DotLine);
}

QCPItemText* addGuideLabel(QCPAxisRect* panel, const QFont& font, const QString& text, Qt::Alignment side)
{
    auto* label = new QCPItemText(panel->parentPlot());
    label->setClipAxisRect(panel);
    label->position->setAxes(panel->axis(QCPAxis::atBottom), panel->axis(QCPAxis::atLeft));
    // Aligned by its bottom, so the text stands just above the point it is given; side picks which
    // horizontal end rests on it.
    label->setPositionAlignment(side | Qt::AlignBottom);
    label->setFont(font);
    // The label takes the guide lines' grey, so it reads as that line's name.
    label->setColor(guidePen().color());
    label->setText(text);
    return label;
}
