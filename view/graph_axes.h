// The frame, grids, labels and titles of the Bode and time-response graphs.
#pragma once
#include <QFont>

#include "analysis/model/display_settings.h"
#include "analysis/model/view_data.h"
#include "view/drawing_surface.h"

// The five axis functions share one form: the surface drawn on, the pane's display settings, the
// graph rectangle the axis frames, and the font its texts are set in.
void drawLinearFrequencyAxis(DrawingSurface& surface, const BodeDisplaySettings& bode,
                             const GraphRect& plot, const QFont& font);
void drawLogFrequencyAxis(DrawingSurface& surface, const BodeDisplaySettings& bode,
                          const GraphRect& plot, const QFont& font);
void drawGainAxis(DrawingSurface& surface, const BodeDisplaySettings& bode, const GraphRect& plot,
                  const QFont& font);
void drawPhaseAxis(DrawingSurface& surface, const BodeDisplaySettings& bode, const GraphRect& plot,
                   const QFont& font);
// This is the only one taking the time-response settings; the other four read the Bode settings.
void drawTimeAxes(DrawingSurface& surface, const FiltDisplaySettings& filt, const GraphRect& plot,
                  const QFont& font);
