/*
 * Each follower is a Qt child of the plot and runs followLayout whenever the plot emits
 * afterLayout. removeLayoutFollowers deletes them all, and layOutAgain reruns the layout's phases.
 */
#include "plot/layout_follower.h"

#include <qcustomplot.h>

LayoutFollower::LayoutFollower(QCustomPlot& plot) : QObject(&plot)
{
    connect(&plot, &QCustomPlot::afterLayout, this, [this] { followLayout(); });
}

void removeLayoutFollowers(QCustomPlot& plot)
{
    // Gathered first and deleted afterwards, because deleting a child removes it from the list
    // that children() returns.
    std::vector<QObject*> followers;
    for (QObject* child : plot.children())
        if (dynamic_cast<LayoutFollower*>(child))
            followers.push_back(child);
    for (QObject* follower : followers)
        delete follower;
}

void layOutAgain(QCustomPlot& plot)
{
    QCPLayoutGrid* layout = plot.plotLayout();
    layout->setOuterRect(plot.viewport());
    for (auto phase : {QCPLayoutElement::upPreparation, QCPLayoutElement::upMargins, QCPLayoutElement::upLayout})
        layout->update(phase);
}
