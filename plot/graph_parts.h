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
// ems of the font's size in whole pixels, at least one.
int emFraction(const QFont& font, double ems);
QSharedPointer<StepTicker> stepTicker(StepRule rule, int maxSteps);
void styleAxis(QCPAxis* axis, const QFont& font, const QString& title, QSharedPointer<QCPAxisTicker> ticker);

// Where a curve marks its points.
enum class PointMarks { None, WhereSparse, Every };
// The pane's showMarkers as the modern graph reads it: its check marks the
// points where they lie apart, kMarkersOnEveryPoint every point.
PointMarks pointMarksOf(int showMarkers);

struct CurveLook {
    Colorref color = 0;
    int lineWidth = 1;
    PointMarks markers = PointMarks::WhereSparse;
    bool lines = true;
    Qt::PenStyle dash = Qt::SolidLine;
    // Pens and marks are this many pixels (points in PDF and SVG) a unit of lineWidth.
    double scale = 1;
};
QColor qColorOf(Colorref color);
// An arrow in the panel's coordinates, its head at to.
QCPItemLine* arrowBetween(QCustomPlot& plot, QCPAxisRect* panel, QPointF from, QPointF to, const QColor& color);

QCPGraph* addCurve(QCustomPlot& plot, QCPAxis* keyAxis, QCPAxis* valueAxis, const Curve& curve, const CurveLook& look);

// A line of smaller grey text below the panels, for what the curves cannot show.
void addGraphNote(QCustomPlot& plot, const QFont& font, const QString& text);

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
