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

#include "analysis/view_data.h"
#include "plot/plot_export.h"
#include "plot/plot_look.h"

class GraphExplorer;
class QCustomPlot;
class QFont;
class QPaintDevice;
class QPoint;
class QRectF;

class ModernGraphHost : public QObject {
    Q_OBJECT
public:
    explicit ModernGraphHost(QWidget* viewport);

    QCustomPlot* plot() const { return plot_; }
    void setShown(bool shown);
    QSize shownSize() const;

    // The run's graph in the graph font; an empty plot when there is no result.
    void redraw(const ViewData& view, const QFont& font);
    // The graph as shown, as an image and as SVG.
    void copyToClipboard(const ViewData& view) const;
    // size: pixels for raster formats, points for PDF and SVG.
    bool encode(const ViewData& view, PlotFormat format, QSizeF size, QByteArray& bytes, QString& reason) const;
    // The graph as shown, fitted to the page (device pixels at dpi).
    bool paint(const ViewData& view, QPaintDevice& device, const QRectF& page, int dpi) const;

signals:
    void contextMenuRequested(const QPoint& globalPos);
    // The value under the cursor on one line; empty off the curves.
    void readoutChanged(const QString& text);

private:
    QCustomPlot* plot_;
    GraphExplorer* explorer_;
    PlotLook look_;  // of the last redraw
};
