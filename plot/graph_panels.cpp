#include "plot/graph_panels.h"

#include <qcustomplot.h>

QCPAxis* keyAxisOf(QCPAxisRect* panel)
{
    return panel->axis(QCPAxis::atBottom);
}

QCPAxis* valueAxisOf(QCPAxisRect* panel)
{
    return panel->axis(QCPAxis::atLeft);
}

namespace
{

// The pixels a panel's axes map their ranges onto. A vertical axis counts up
// from the rect's bottom(), its last row, so the top of its range lies one
// pixel above the rect; a horizontal axis ends one pixel right of it. A curve
// that touches the top or right edge is read there too.
QRect mappedArea(const QCPAxisRect& panel) { return panel.rect().adjusted(0, -1, 1, 0); }

}  // namespace

QCPAxisRect* panelAt(const QCustomPlot& plot, QPointF pos)
{
    for (QCPAxisRect* panel : plot.axisRects()) {
        if (mappedArea(*panel).contains(pos.toPoint()))
            return panel;
    }
    return nullptr;
}
