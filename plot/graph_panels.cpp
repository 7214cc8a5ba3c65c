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

QCPAxisRect* panelAt(const QCustomPlot& plot, QPointF pos)
{
    for (QCPAxisRect* panel : plot.axisRects()) {
        if (panel->rect().contains(pos.toPoint()))
            return panel;
    }
    return nullptr;
}
