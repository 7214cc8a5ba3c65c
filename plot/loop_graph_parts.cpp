#include "plot/loop_graph_parts.h"

#include <qcustomplot.h>

namespace {

constexpr double kCriticalMarkSize = 11;

}  // namespace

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

QCPCurve* addTracedCurve(QCPAxisRect* panel, const std::vector<double>& x, const std::vector<double>& y,
                         const QPen& pen, const QString& name)
{
    auto* curve = new QCPCurve(panel->axis(QCPAxis::atBottom), panel->axis(QCPAxis::atLeft));
    curve->setData(QVector<double>(x.begin(), x.end()), QVector<double>(y.begin(), y.end()));
    curve->setPen(pen);
    curve->setName(name);
    return curve;
}

QCPCurve* addCriticalMark(QCPAxisRect* panel, double x, double y, const QString& name)
{
    QCPCurve* mark = addTracedCurve(panel, {x}, {y}, QPen(Qt::red, 2), name);
    mark->setLineStyle(QCPCurve::lsNone);
    mark->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCross, kCriticalMarkSize));
    return mark;
}

QPen guidePen()
{
    return QPen(QColor(150, 150, 150), 0, Qt::DotLine);
}
