/*
 * Turns each named loop curve into the points of the chosen graph kind and gives it a look based
 * on the Bode pane's settings. It then hands the traces to the Nichols or the Nyquist graph.
 * Encoding draws the same graph into an off-screen plot.
 */
#include "plot/loop_graph.h"

#include "plot/curve_palette.h"
#include "plot/loop_graph_parts.h"
#include "plot/modern_graph.h"
#include "plot/nichols_graph.h"
#include "plot/nyquist_graph.h"

Curve loopGraphPoints(const NyquistCurve& curve, LoopGraphKind kind)
{
    // Any kind other than Nichols gets Nyquist points.
    return kind == LoopGraphKind::Nichols ? nicholsPoints(curve) : nyquistPoints(curve);
}

void drawLoopGraph(QCustomPlot& plot, const std::vector<NamedLoopCurve>& curves, const LoopGraphRequest& request,
                   const PlotLook& look)
{
    const CurveLook paneLook = loopCurveLook(request.bode);
    std::vector<LoopTrace> traces;
    // Index i and the label go to familyCurveLook, which picks this curve's look from the pane's
    // look; the label's name becomes its legend entry.
    for (size_t i = 0; i < curves.size(); ++i)
        traces.push_back(LoopTrace{loopGraphPoints(*curves[i].curve, request.kind),
                                   familyCurveLook(paneLook, curves[i].label, i), curves[i].label.name});
    if (request.kind == LoopGraphKind::Nichols)
        NicholsGraph::draw(plot, traces, look, request.nicholsView);
    else
        NyquistGraph::draw(plot, traces, request.closedLoopCircles, look);
}

bool encodeLoopGraph(const QString& path, const std::vector<NamedLoopCurve>& curves, const LoopGraphRequest& request,
                     QSizeF size, QByteArray& bytes, QString& reason)
{
    return encodeDrawnGraph(
        path, size,
        [&](QCustomPlot& plot, const PlotLook& look) { drawLoopGraph(plot, curves, request, look); }, bytes, reason);
}
