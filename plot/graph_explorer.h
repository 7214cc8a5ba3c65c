// Exploring the modern graph with the mouse: moving about it
// (graph_navigation.h) and the readout that follows the cursor
// (cursor_tracker.h), told together of every graph drawn.
#pragma once
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "analysis/model/view_data.h"
#include "plot/loop_graph.h"

class CursorTracker;
class GraphNavigation;
class QCustomPlot;
class QCPRange;

class GraphExplorer : public QObject {
    Q_OBJECT
public:
    explicit GraphExplorer(QCustomPlot& plot, QObject* parent = nullptr);

    // After every drawModernGraph on the plot: remembers the ranges Home
    // returns to and what the curves mean.
    void graphDrawn(const ViewData& view);
    // After drawing a loop's Nyquist or Nichols graph of one panel.
    void loopGraphDrawn(const std::vector<NamedLoopCurve>& curves, LoopGraphKind kind);
    void goHome();
    std::optional<std::vector<QCPRange>> exploredRanges() const;
    void showExploredRanges(const std::vector<QCPRange>& ranges);
    void rangesChosen();

signals:
    // The readout on one line, for a status bar; empty when the cursor is off the curves.
    void readoutChanged(const QString& text);

private:
    GraphNavigation* navigation_;
    CursorTracker* cursor_;
};
