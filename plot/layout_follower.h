// A part of the graph that finds its place in pixels after each layout of the
// plot (the legend's corner, the readings' labels), so that it stays clear of
// the curves at every size, zoom and export. clearPlot removes them with the graph.
#pragma once
#include <QObject>

class QCustomPlot;

class LayoutFollower : public QObject {
public:
    explicit LayoutFollower(QCustomPlot& plot);

protected:
    virtual void followLayout() = 0;
};

void removeLayoutFollowers(QCustomPlot& plot);
// Lays the plot out again after a follower moved an element between layouts.
void layOutAgain(QCustomPlot& plot);
