/*
 * Helpers that read the view: the default graph rectangle, the point count held to the arrays, and
 * whether level errors are shown.
 */
#include "analysis/model/view_data.h"

#include <algorithm>

GraphRect defaultPlotRect(CanvasSize canvas)
{
    // Each value is truncated toward zero, so a 400 by 300 canvas gives left 80, top 60, right 240
    // and bottom 180.
    return GraphRect{static_cast<int>(0.2 * canvas.width), static_cast<int>(0.2 * canvas.height),
                     static_cast<int>(0.6 * canvas.width), static_cast<int>(0.6 * canvas.height)};
}

int validPointCount(const ViewData& view)
{
    return std::clamp(view.pointCount, 0, kResultCapacity);
}

bool levelErrorsShown(const ViewData& view)
{
    const AnalysisSettings& s = view.settings;
    return view.graphMode == GRAPH_FILT && view.errorEstimateTaken && (s.filtErrorEstimate || s.filtTolerance > 0);
}
