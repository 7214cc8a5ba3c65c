// The panels of the modern graph as the mouse meets them: a panel's frequency
// (or time) axis below and its value axis on the left, and the panel under a point.
#pragma once
#include <QPointF>

class QCustomPlot;
class QCPAxis;
class QCPAxisRect;

QCPAxis* keyAxisOf(QCPAxisRect* panel);
QCPAxis* valueAxisOf(QCPAxisRect* panel);
// The panel whose plotting area holds pos, or null.
QCPAxisRect* panelAt(const QCustomPlot& plot, QPointF pos);
