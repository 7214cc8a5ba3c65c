/*
 * Chooses the time graph or the Bode graph from the view's mode. Text and pens are sized to the
 * output: a report frame of 160 by 100 mm, in points, gets 9-unit text and half-unit pens, and
 * larger outputs scale both up. Encoding draws into a temporary plot of the requested size and
 * passes it to encodePlot.
 */
#include "plot/modern_graph.h"

#include <algorithm>
#include <qcustomplot.h>

#include "plot/bode_graph.h"
#include "plot/family_graph.h"
#include "plot/plot_export.h"
#include "plot/time_graph.h"

namespace {

constexpr double kReportFontPoints = 9;
constexpr double kReportWidthPoints = 160 / 25.4 * 72;
constexpr double kReportHeightPoints = 100 / 25.4 * 72;
constexpr double kReportPenScale = 0.5;

}  // namespace

PlotLook lookForSize(QSizeF size)
{
    PlotLook look;
    // Growth is the smaller of the width and height ratios to the report frame (about 453.5 by
    // 283.5 points), and never below 1. At 300 by 200 growth is 1, giving text of 9 and pens of
    // 0.5. At 907 by 567 growth is 2, giving 18 and 1.
    const double growth =
        std::max(1.0, std::min(size.width() / kReportWidthPoints, size.height() / kReportHeightPoints));
    look.fontPixels = kReportFontPoints * growth;
    look.penScale = kReportPenScale * growth;
    return look;
}

void drawModernGraph(QCustomPlot& plot, const ViewData& view, const PlotLook& look)
{
    if (view.graphMode == GRAPH_FILT)
        TimeGraph::draw(plot, namedTimeCurves(view), view, look);
    else
        BodeGraph::draw(plot, namedBodeCurves(view), view, look);
}

bool encodeDrawnGraph(const QString& path, QSizeF size, const std::function<void(QCustomPlot&, const PlotLook&)>& draw,
                      QByteArray& bytes, QString& reason)
{
    PlotFormat format;
    // The format is checked from the path before any plot is built, so a bad extension fails
    // without drawing.
    if (!plotFormatOf(path, format)) {
        reason = QStringLiteral("the file name does not end in .png .jpg .bmp .tif .pdf or .svg");
        return false;
    }
    QCustomPlot plot;
    // The plot is sized before draw, so the drawing and its later layouts work in the output's
    // dimensions.
    plot.resize(size.toSize());
    draw(plot, lookForSize(size));
    return encodePlot(plot, format, size, bytes, reason);
}

bool encodeModernGraph(const QString& path, const ViewData& view, QSizeF size, QByteArray& bytes, QString& reason)
{
    return encodeDrawnGraph(
        path, size, [&view](QCustomPlot& plot, const PlotLook& look) { drawModernGraph(plot, view, look); }, bytes,
        reason);
}
