#include "plot/graph_explorer.h"

#include <qcustomplot.h>

#include "plot/cursor_tracker.h"
#include "plot/graph_navigation.h"

// The tracker's event filter comes after the navigation's and so sees the
// wheel first, before the navigation takes it to zoom.
GraphExplorer::GraphExplorer(QCustomPlot& plot, QObject* parent)
    : QObject(parent), navigation_(new GraphNavigation(plot, this)), cursor_(new CursorTracker(plot, this))
{
    connect(cursor_, &CursorTracker::readoutChanged, this, &GraphExplorer::readoutChanged);
}

void GraphExplorer::graphDrawn(const ViewData& view)
{
    navigation_->graphDrawn();
    cursor_->graphDrawn(view);
}

void GraphExplorer::loopGraphDrawn(const std::vector<NamedLoopCurve>& curves, LoopGraphKind kind)
{
    navigation_->graphDrawn();
    cursor_->loopGraphDrawn(curves, kind);
}

void GraphExplorer::goHome() { navigation_->goHome(); }

std::optional<std::vector<QCPRange>> GraphExplorer::exploredRanges() const { return navigation_->exploredRanges(); }

void GraphExplorer::showExploredRanges(const std::vector<QCPRange>& ranges)
{
    navigation_->showExploredRanges(ranges);
}

void GraphExplorer::rangesChosen() { navigation_->rangesChosen(); }
