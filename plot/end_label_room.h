// Room at a panel's edges for the tick labels at the ends of its axes. A
// label centred on a panel's right end reaches half its width beyond it, the
// top label half a line above, and QCustomPlot leaves out a label that would
// cross the picture's edge; the level axis's lowest label reaches half a
// line below the panel, where the bottom axis's first label stands. The
// panel keeps room for them all, and its step axes take no more ticks than
// their labels have room for, so that every label shows and none overlaps
// another, at any size.
#pragma once

class QCustomPlot;
class QCPAxisRect;

void keepEndLabels(QCustomPlot& plot, QCPAxisRect* panel);
