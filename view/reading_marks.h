// The readings of a Bode run marked on its graph: the phase margin as a bar
// from -180 degrees up to the phase at the gain crossover, the gain margin as
// a bar from the gain at the phase crossover up to 0 dB, the peak as a cross,
// each on a dotted line at its frequency, and the bandwidth as a dotted line.
// Each dotted line carries a label with the value and its frequency in the
// graph's units, in a band along the top or the bottom of the graph where it
// covers no curve.
#pragma once
#include <QFont>

#include "analysis/model/view_data.h"
#include "view/drawing_surface.h"

// Nothing unless the Bode settings ask for the marks and the run took readings.
void drawReadingMarks(DrawingSurface& surface, const ViewData& view, const QFont& font);
