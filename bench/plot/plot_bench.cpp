// The modern graph's drawing time. Redraws of a Bode family of 3 and of 20
// curves of 2000 points into an off-screen 1400x900 picture (the targets are
// 20 ms and 100 ms), antialiased as the graph stands and without antialiasing
// as while it is dragged; and the time from a Bode run's end (2047 points) to
// the repainted graph in a 1400x900 window: the classic drawing as the view
// paints it beside the modern graph drawn and painted, so that the two
// compare in one run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>
#include <complex>
#include <memory>
#include <qcustomplot.h>

#include "plot/bode_graph.h"
#include "plot/modern_graph.h"
#include "view/graph_drawing.h"
#include "view/painter_surface.h"

namespace {

const QSize kWindow(1400, 900);

// The sweep of a lightly damped loop, 0.01..100 rad/s, with a gain of k.
std::unique_ptr<ViewData> bodeRun(int count, double k)
{
    auto view = std::make_unique<ViewData>();
    view->graphMode = GRAPH_BODE;
    view->pointCount = count;
    view->bode.linearFreqAxis = 0;
    view->bode.linearGain = 0;
    for (int i = 0; i < count; ++i) {
        const double omega = 0.01 * std::pow(1e4, i / double(count - 1));
        const std::complex<double> s(0, omega);
        const std::complex<double> value = k / (s * (s * s + 0.4 * s + 1.0));
        view->frequencyPoints[i] = FrequencyPoint{omega, q_complex(value.real(), value.imag())};
    }
    return view;
}

std::vector<NamedBodeCurves> bodeFamily(int curves, int points)
{
    std::vector<NamedBodeCurves> family;
    for (int i = 0; i < curves; ++i)
        family.push_back({CurveLabel{QStringLiteral("K=%1").arg(i + 1), {}, false}, bodeCurves(*bodeRun(points, i + 1))});
    return family;
}

void paintModern(QCustomPlot& plot, QImage& picture)
{
    QCPPainter painter(&picture);
    plot.toPainter(&painter, picture.width(), picture.height());
}

// Arguments: the number of curves, and 1 for antialiasing.
void modernRedraw(benchmark::State& state)
{
    const int curves = static_cast<int>(state.range(0));
    auto view = bodeRun(2000, 1);
    QCustomPlot plot;
    plot.resize(kWindow);
    BodeGraph::draw(plot, bodeFamily(curves, 2000), *view, lookForSize(kWindow));
    if (state.range(1) == 0)
        plot.setNotAntialiasedElements(QCP::aeAll);
    QImage picture(kWindow, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        paintModern(plot, picture);
}

// The run's end: the view's data hold the new points; the repainted graph is
// the picture of the window.
void classicRunToGraph(benchmark::State& state)
{
    auto view = bodeRun(2047, 1);
    view->canvasSize = CanvasSize{kWindow.width(), kWindow.height()};
    view->plotRect = defaultPlotRect(view->canvasSize);
    const GraphFonts fonts;
    QImage picture(kWindow, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&picture);
        PainterSurface surface(painter);
        drawGraph(surface, *view, fonts, false);
    }
}

void modernRunToGraph(benchmark::State& state)
{
    auto view = bodeRun(2047, 1);
    QCustomPlot plot;
    plot.resize(kWindow);
    QImage picture(kWindow, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        drawModernGraph(plot, *view, lookForSize(kWindow));
        paintModern(plot, picture);
    }
}

BENCHMARK(modernRedraw)->ArgsProduct({{3, 20}, {1, 0}})->ArgNames({"curves", "antialiased"})->Unit(benchmark::kMillisecond);
BENCHMARK(classicRunToGraph)->Unit(benchmark::kMillisecond);
BENCHMARK(modernRunToGraph)->Unit(benchmark::kMillisecond);

}  // namespace
