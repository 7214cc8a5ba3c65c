#include "plot/loop_graph.h"

#include "plot/loop_graph_parts.h"
#include "plot/modern_graph.h"
#include "plot/nichols_graph.h"
#include "plot/nyquist_graph.h"

Curve loopGraphPoints(const NyquistCurve& curve, LoopGraphKind kind)
{
    return kind == LoopGraphKind::Nichols ? nicholsPoints(curve) : nyquistPoints(curve);
}

void drawLoopGraph(QCustomPlot& plot, const NyquistCurve& curve, const LoopGraphRequest& request, const PlotLook& look)
{
    const CurveLook curveLook = loopCurveLook(request.bode);
    if (request.kind == LoopGraphKind::Nichols)
        NicholsGraph::draw(plot, curve, curveLook, look);
    else
        NyquistGraph::draw(plot, curve, NyquistGraphOptions{curveLook, request.closedLoopCircles}, look);
}

bool encodeLoopGraph(const QString& path, const NyquistCurve& curve, const LoopGraphRequest& request, QSizeF size,
                     QByteArray& bytes, QString& reason)
{
    return encodeDrawnGraph(
        path, size,
        [&](QCustomPlot& plot, const PlotLook& look) { drawLoopGraph(plot, curve, request, look); }, bytes, reason);
}
