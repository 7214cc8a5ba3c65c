// The modern graph in the view: a plot that fills the view's viewport, is
// drawn again from the view's data on demand, and is explored with the mouse
// (zoom, pan, a cursor readout); copies, saved pictures and printouts show
// its axis ranges without the readout.
#pragma once
#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <optional>

#include "analysis/model/view_data.h"
#include "plot/loop_graph.h"
#include "plot/plot_export.h"
#include "plot/shown_graph.h"
#include "plot/plot_look.h"
#include "view/graph_placement.h"

class GraphExplorer;
class QCPPainter;
class QCustomPlot;
class QFont;
class QPoint;
class QRectF;

// A loop's curve as the window shows it: the legend and the CSV tag empty for a single run.
struct TaggedLoop {
    NyquistCurve curve;
    std::string legend;
    std::string heading;
};

class ModernGraphHost : public QObject {
    Q_OBJECT
public:
    explicit ModernGraphHost(QWidget* viewport);

    QCustomPlot* plot() const { return plot_; }
    void setShown(bool shown);
    QSize shownSize() const;

    // The run's graph in the graph font; an empty plot when there is no result.
    // While a loop is shown, its graph instead. A drawing that changes only
    // the looks keeps the ranges the user zoomed or panned to.
    void redraw(const ViewData& view, const QFont& font);
    // New results are coming: the next redraw shows their own ranges.
    void forgetExploredRanges() { placement_.reset(); }
    // The loop's Nyquist or Nichols graph takes the run's place at the next
    // redraw, until it is forgotten.
    // A family's curves each come with their legend and their CSV columns' tag.
    void showLoop(std::vector<TaggedLoop> curves, const LoopGraphRequest& request);
    void forgetLoop();
    bool showsLoop(LoopGraphKind kind) const { return loop_ && loop_->request.kind == kind; }
    // The shown loop's curves as CSV, as brenno-cli writes them; empty without a loop.
    std::string loopCsvText() const;
    // The Nyquist graph's view about -1; nothing for other graphs.
    void zoomAboutMinusOne();
    // Whether the Nyquist graph draws the circles of constant closed-loop
    // gain, from its next redraw on.
    void setClosedLoopCircles(bool shown) { closedLoopCircles_ = shown; }
    bool closedLoopCircles() const { return closedLoopCircles_; }
    // How the Nichols chart shows the phase, from its next redraw on.
    void setNicholsView(NicholsPhaseView view) { nicholsView_ = view; }
    NicholsPhaseView nicholsView() const { return nicholsView_; }
    // The graph as shown, as an image and as SVG.
    void copyToClipboard(const ViewData& view) const;
    // size: pixels for raster formats, points for PDF and SVG.
    bool encode(const ViewData& view, PlotFormat format, QSizeF size, QByteArray& bytes, QString& reason) const;
    // The graph as shown, fitted to the area (the painter's device pixels at dpi).
    void paint(const ViewData& view, QCPPainter& painter, const QRectF& area, int dpi) const;

signals:
    void contextMenuRequested(const QPoint& globalPos);
    // The value under the cursor on one line; empty off the curves.
    void readoutChanged(const QString& text);
    // The graph was drawn again from the view's data.
    void redrawn();

private:
    struct ShownLoop {
        std::vector<TaggedLoop> curves;
        LoopGraphRequest request;
        std::vector<NamedLoopCurve> named() const;
    };
    GraphDrawing drawingOf(const ViewData& view) const;
    LoopGraphRequest shownLoopRequest(const ViewData& view) const;
    std::optional<LoopGraphKind> shownLoopKind() const;

    QCustomPlot* plot_;
    GraphExplorer* explorer_;
    PlotLook look_;  // of the last redraw
    std::optional<ShownLoop> loop_;
    std::optional<GraphPlacement> placement_;  // of the last redraw
    bool closedLoopCircles_ = false;
    NicholsPhaseView nicholsView_ = NicholsPhaseView::Auto;
};
