// What the Bode and time graphs share: the text size, axis titles and
// tickers, the curves' pens and marks, and axis ranges that cover the data.
#pragma once
#include <QFont>
#include <QSharedPointer>
#include <qcustomplot.h>

#include "analysis/model/display_settings.h"

#include "plot/axis_tickers.h"
#include "plot/plot_look.h"
#include "plot/plot_series.h"

// Empties the plot for a new graph (no curves, no marks, no panels, and no
// legend that would collect the new curves by itself) and gives the font of
// all its text.
QFont clearPlot(QCustomPlot& plot, const PlotLook& look);
QSharedPointer<StepTicker> stepTicker(StepRule rule, int maxSteps);
void styleAxis(QCPAxis* axis, const QFont& font, const QString& title, QSharedPointer<QCPAxisTicker> ticker);

struct CurveLook {
    Colorref color = 0;
    int lineWidth = 1;
    bool markers = true;
    bool lines = true;
    Qt::PenStyle dash = Qt::SolidLine;
};
QColor qColorOf(Colorref color);
// An arrow in the panel's coordinates, its head at to.
QCPItemLine* arrowBetween(QCustomPlot& plot, QCPAxisRect* panel, QPointF from, QPointF to, const QColor& color);

QCPGraph* addCurve(QCustomPlot& plot, QCPAxis* keyAxis, QCPAxis* valueAxis, const Curve& curve, const CurveLook& look);

// Where a stepped range ends: on ticks, or on half steps, which leave less of
// the axis empty where a step is long.
enum class RangeEnds { OnTicks, OnHalfSteps };
// The range of the finite values widened to the ticker's steps; a flat or
// empty curve gets a range around its value.
QCPRange steppedRange(const std::vector<double>& values, const StepTicker& ticker, bool withZero,
                      RangeEnds ends = RangeEnds::OnTicks);
// The range of the finite values, exactly.
QCPRange dataRange(const std::vector<double>& values);
// The values of every curve, for ranges that cover them all.
std::vector<double> allValues(const std::vector<const std::vector<double>*>& lists);
