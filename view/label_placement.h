// Where the labels of the graph's reading marks go: in bands along the top
// and the bottom of the graph, clear of the curves and of each other, each
// beside the frequency it names.
#pragma once
#include <vector>

#include <QRect>

#include "analysis/model/view_data.h"
#include "view/plot_point.h"

class LabelPlacement {
public:
    // curves: polylines in canvas pixels; a point that is not finite breaks one.
    LabelPlacement(const GraphRect& plot, std::vector<std::vector<PlotPoint>> curves);

    // The box of a width x height label for the line at x: the first of the
    // bands' rows, from the graph's top and bottom edges inwards, right of x
    // or else left of it, that covers no curve and no label placed before;
    // where every one does, the first that covers no label, else the first.
    // A label too wide for either side stands over x.
    QRect place(int x, int width, int height);

private:
    // 0 for a box that covers nothing, 1 for one over a curve, 2 over a label.
    int costOf(const QRect& box) const;

    GraphRect plot_;
    std::vector<std::vector<PlotPoint>> curves_;
    std::vector<QRect> placed_;
};
