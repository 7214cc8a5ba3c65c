// Equal scales on both axes of a panel, so that a circle stays round at any
// widget shape. The keeper remembers the region the graph was drawn or last
// zoomed to and fits it into the panel after every layout, widening one axis
// about its middle; a range someone else set since becomes the new region.
#pragma once
#include <qcustomplot.h>

#include "plot/layout_follower.h"

class EqualScaleKeeper : public LayoutFollower {
public:
    EqualScaleKeeper(QCustomPlot& plot, QCPAxisRect* panel);

protected:
    void followLayout() override;

private:
    QCustomPlot& plot_;
    QCPAxisRect* panel_;
    QCPRange wantedX_;
    QCPRange wantedY_;
    QCPRange setX_;
    QCPRange setY_;
};
