// Marks drawn at points of the axes (arrows, rings, lines at a frequency)
// shown only while every such point lies within the axes' ranges. SVG
// pictures carry no clip paths, so a mark beyond a zoomed or panned axis
// would otherwise be drawn over the axis titles.
#pragma once
#include <QPointer>
#include <vector>

#include "plot/layout_follower.h"

class QCPAbstractItem;

class MarksWithinAxes : public LayoutFollower {
public:
    explicit MarksWithinAxes(QCustomPlot& plot) : LayoutFollower(plot) {}
    void add(QCPAbstractItem* mark);

protected:
    void followLayout() override;

private:
    std::vector<QPointer<QCPAbstractItem>> marks_;
};
