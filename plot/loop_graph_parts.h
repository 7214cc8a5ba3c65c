// What the Nyquist and Nichols graphs share: one panel with titled axes,
// curves traced in the order of their points (a loop's curve turns back on
// itself, so its points are not sorted by abscissa), and a marked point.
#pragma once
#include <QFont>
#include <QPen>
#include <QString>
#include <vector>

#include "analysis/model/display_settings.h"
#include "analysis/loop/nyquist_sampling.h"
#include "plot/graph_parts.h"

class QCPCurve;
class QCPItemText;

// One loop's curve as a graph draws it: its points, its look and, when the
// graph shows a family, the name its legend gives it (else empty).
struct LoopTrace {
    Curve points;
    CurveLook look;
    QString name;
};

// The curve's samples from the sweep's range on: their omegas, and the points
// the Nyquist graph (Re, Im) and the Nichols graph (phase in degrees, gain in
// dB) draw.
std::vector<double> loopOmegas(const NyquistCurve& curve);
Curve nyquistPoints(const NyquistCurve& curve);
Curve nicholsPoints(const NyquistCurve& curve);

// The loop's curve takes the Bode pane's gain colour and line width.
CurveLook loopCurveLook(const BodeDisplaySettings& bode);

QCPAxisRect* addLoopPanel(QCustomPlot& plot, const QFont& font, const QString& xTitle,
                          QSharedPointer<QCPAxisTicker> xTicker, const QString& yTitle,
                          QSharedPointer<QCPAxisTicker> yTicker);

// Both axes on round steps of their tickers (StepTicker), covering the values.
void coverValues(QCPAxisRect* panel, const std::vector<double>& xs, const std::vector<double>& ys);

QCPCurve* addTracedCurve(QCPAxisRect* panel, const std::vector<double>& x, const std::vector<double>& y,
                         const QPen& pen, const QString& name);

// A family's legend, naming the curves entries; with a single curve, none.
void addLoopLegend(QCustomPlot& plot, QCPAxisRect* panel, const std::vector<QCPCurve*>& entries,
                   const std::vector<QCPCurve*>& avoided, const QFont& font);

// A cross at (x, y) that stands out from the curves: the critical point.
QCPCurve* addCriticalMark(QCPAxisRect* panel, double x, double y, const QString& name);
// The same cross at each of several points, as one curve.
QCPCurve* addCriticalMarks(QCPAxisRect* panel, const std::vector<double>& x, const std::vector<double>& y,
                           const QString& name);

// The pen of grid lines drawn as data: circles and contours under the curve.
QPen guidePen();

// A grid line's name in its colour, to stand on a point of the panel's axes
// that its position is then given, on the side given (Qt::AlignLeft: its
// left end on the point).
QCPItemText* addGuideLabel(QCPAxisRect* panel, const QFont& font, const QString& text, Qt::Alignment side);
