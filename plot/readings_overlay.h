// The readings of a Bode run on the modern graph. Reference lines at 0 dB (a
// gain of 1 on a linear axis) in the gain panel and at the odd multiple of
// -180 degrees that the unwrapped phase crosses in the phase panel; the gain
// and phase margins as arrows from the reference line to the curve at their
// crossovers, with dotted lines at the crossovers through both panels; the
// bandwidth as a dotted line; the peak as a ring on the curve.
// Each mark has a label stating its value and frequency in the graph's units,
// placed after each layout where it hides no curve, with an arrow to the mark.
#pragma once
#include <QFont>

#include "analysis/model/view_data.h"
#include "plot/plot_series.h"

class QCustomPlot;
class QCPAxisRect;

struct BodePanels {
    QCPAxisRect* gain = nullptr;   // null when the gain is not shown
    QCPAxisRect* phase = nullptr;  // null when the phase is not shown
};

// Nothing unless the Bode settings ask for the marks and the run took
// readings. run: the curves the readings were taken from; curveName, their
// legend's name, begins every label when the graph shows several curves.
void addReadingsOverlay(QCustomPlot& plot, const ViewData& view, const BodeCurves& run, const BodePanels& panels,
                        const QFont& font, const QString& curveName = QString());
