/*
 * Hosts a QCustomPlot in the view's viewport and draws into it the run's graph, a shown loop's
 * Nyquist or Nichols graph, or an empty plot. redraw picks among these from loop_ and the view's
 * data. It stores the font look and the graph placement so the next redraw can tell whether the
 * ranges the user zoomed or panned to still apply. showLoop and forgetExploredRanges clear that
 * placement so new content gets its own ranges. After each drawing the GraphExplorer on the plot
 * is told what was drawn, and it forwards its readout. Copying, encoding and painting replay the
 * same drawing through drawingOf with the look of the last redraw.
 */
#include "view/modern_graph_host.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include "plot/graph_explorer.h"
#include "plot/graph_parts.h"
#include "analysis/loop/curve_csv.h"
#include "plot/modern_graph.h"
#include "plot/nyquist_graph.h"
#include "plot/shown_graph.h"

namespace {

constexpr double kPointsPerInch = 72;

// A pixel-sized font is used as it is. Otherwise points are converted with the screen's logical
// dpi: 9 pt at 96 dpi gives 9 × 96 / 72 = 12 pixels.
double pixelsOf(const QFont& font, const QWidget& screen)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return font.pointSizeF() * screen.logicalDpiY() / kPointsPerInch;
}

}  // namespace

ModernGraphHost::ModernGraphHost(QWidget* viewport)
    : QObject(viewport), plot_(new QCustomPlot(viewport)), explorer_(new GraphExplorer(*plot_, this))
{
    // A layout, so that the plot follows every size the viewport takes.
    auto* layout = new QVBoxLayout(viewport);
    // With zero margins the plot covers the whole viewport.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(plot_);
    plot_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal carries a global position, so the plot-local point is mapped first.
    connect(plot_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { emit contextMenuRequested(plot_->mapToGlobal(at)); });
    connect(explorer_, &GraphExplorer::readoutChanged, this, &ModernGraphHost::readoutChanged);
    // The plot stays hidden until setShown(true).
    plot_->hide();
}

void ModernGraphHost::setShown(bool shown) { plot_->setVisible(shown); }

QSize ModernGraphHost::shownSize() const { return plot_->size(); }

void ModernGraphHost::redraw(const ViewData& view, const QFont& font)
{
    look_.fontPixels = pixelsOf(font, *plot_);
    look_.fontFamily = font.family();
    const GraphPlacement placement = graphPlacementOf(view, shownLoopKind());
    const std::optional<std::vector<QCPRange>> explored =
        placement == placement_ ? explorer_->exploredRanges() : std::nullopt;
    placement_ = placement;
    if (loop_) {
        drawLoopGraph(*plot_, loop_->named(), shownLoopRequest(view), look_);
        explorer_->loopGraphDrawn(loop_->named(), loop_->request.kind);
    } else if (validPointCount(view) > 0) {
        drawModernGraph(*plot_, view, look_);
        explorer_->graphDrawn(view);
    } else {
        // The legend's placer goes with the panels it follows.
        clearPlot(*plot_, look_);
    }
    // The kept ranges are restored after the explorer has learnt the new drawing.
    if (explored)
        explorer_->showExploredRanges(*explored);
    plot_->replot();
    emit redrawn();
}

void ModernGraphHost::showLoop(std::vector<TaggedLoop> curves, const LoopGraphRequest& request)
{
    // A new loop replaces any earlier one. Its ranges are forgotten so its first redraw shows its
    // own.
    loop_ = ShownLoop{std::move(curves), request};
    forgetExploredRanges();
}

std::vector<NamedLoopCurve> ModernGraphHost::ShownLoop::named() const
{
    std::vector<NamedLoopCurve> named;
    for (const TaggedLoop& loop : curves)
        named.push_back({CurveLabel{QString::fromStdString(loop.legend), std::nullopt, false}, &loop.curve});
    return named;
}

std::string ModernGraphHost::loopCsvText() const
{
    if (!loop_)
        return std::string();
    std::vector<TaggedLoopCurve> tagged;
    // The pointers refer into loop_'s curves and are used at once, while loop_ is unchanged.
    for (const TaggedLoop& loop : loop_->curves)
        tagged.push_back({&loop.curve, loop.heading});
    // The flag asks for the Nichols form of the CSV when the shown loop is a Nichols graph.
    return loopFamilyCsvText(tagged, loop_->request.kind == LoopGraphKind::Nichols);
}

void ModernGraphHost::forgetLoop() { loop_.reset(); }

std::optional<LoopGraphKind> ModernGraphHost::shownLoopKind() const
{
    if (!loop_)
        return std::nullopt;
    return loop_->request.kind;
}

void ModernGraphHost::zoomAboutMinusOne()
{
    // Graphs other than a Nyquist loop are left untouched.
    if (!showsLoop(LoopGraphKind::Nyquist))
        return;
    NyquistGraph::zoomAboutMinusOne(*plot_);
    explorer_->rangesChosen();
}

// The curve's look follows the Bode pane as the run's graph does.
LoopGraphRequest ModernGraphHost::shownLoopRequest(const ViewData& view) const
{
    // Callers call this only while loop_ holds a loop.
    LoopGraphRequest request = loop_->request;
    request.bode = view.bode;
    request.closedLoopCircles = closedLoopCircles_;
    request.nicholsView = nicholsView_;
    return request;
}

GraphDrawing ModernGraphHost::drawingOf(const ViewData& view) const
{
    // The loop drawing copies its request but reads loop_ when it runs.
    if (loop_)
        return [this, request = shownLoopRequest(view)](QCustomPlot& plot, const PlotLook& look) {
            drawLoopGraph(plot, loop_->named(), request, look);
        };
    // view is captured by reference, so the drawing must be used while view lives. The three
    // callers below use it within their own call.
    return [&view](QCustomPlot& plot, const PlotLook& look) { drawModernGraph(plot, view, look); };
}

void ModernGraphHost::copyToClipboard(const ViewData& view) const
{
    QGuiApplication::clipboard()->setMimeData(shownGraphMimeData(*plot_, drawingOf(view), look_));
}

bool ModernGraphHost::encode(const ViewData& view, PlotFormat format, QSizeF size, QByteArray& bytes,
                             QString& reason) const
{
    return encodeShownGraph(*plot_, drawingOf(view), look_, format, size, bytes, reason);
}

void ModernGraphHost::paint(const ViewData& view, QCPPainter& painter, const QRectF& area, int dpi) const
{
    paintShownGraph(*plot_, drawingOf(view), look_, painter, area, dpi);
}
