// The legend of a graph that shows several curves or an error band: inside
// the top panel, in the first corner where it hides no curve, or beside the
// panels, in columns, when every corner would hide one.
#pragma once
#include <QFont>
#include <vector>

class QCustomPlot;
class QCPAxisRect;
class QCPCurve;
class QCPGraph;

// entries: the graphs the legend names, in order, each with its name set.
void addGraphLegend(QCustomPlot& plot, QCPAxisRect* panel, const std::vector<QCPGraph*>& entries, const QFont& font);
// The same for curves traced in the order of their points, placed where it
// hides none of the entries' and the avoided curves' lines.
void addCurveLegend(QCustomPlot& plot, QCPAxisRect* panel, const std::vector<QCPCurve*>& entries,
                    const std::vector<QCPCurve*>& avoided, const QFont& font);
