// Exploring the modern graph with the mouse: the wheel zooms about the
// cursor, a drag pans, Shift+drag zooms into a box, a double-click or the
// Home key goes back to the ranges the graph was drawn with, and a readout
// follows the curve nearest the cursor, also as a pan or zoom moves the graph
// under it. The panels of a Bode graph move their frequency axes together.
#pragma once
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <optional>
#include <vector>

#include "analysis/model/view_data.h"
#include "plot/curve_family.h"
#include "plot/cursor_readout.h"
#include "plot/loop_graph.h"

class QCustomPlot;
class QCPAxis;
class QCPAxisRect;
class QCPItemText;
class QCPItemTracer;
class QCPLayer;
class QCPRange;
class QMouseEvent;
class QWheelEvent;

class GraphExplorer : public QObject {
    Q_OBJECT
public:
    explicit GraphExplorer(QCustomPlot& plot, QObject* parent = nullptr);
    ~GraphExplorer() override;

    // After every drawModernGraph on the plot: remembers the ranges Home
    // returns to and what the curves mean.
    void graphDrawn(const ViewData& view);
    // After drawing a loop's Nyquist or Nichols graph of one panel: the
    // readout follows the point of the curves nearest the cursor, giving its
    // omega and both coordinates as the axes title them; on a Nyquist graph
    // the mirror images for negative omega too.
    void loopGraphDrawn(const std::vector<NamedLoopCurve>& curves, LoopGraphKind kind);
    void goHome();
    // Every axis' range, panel by panel, once the user zoomed or panned since
    // the graph was drawn or went home; nothing while it shows its own ranges.
    std::optional<std::vector<QCPRange>> exploredRanges() const;
    // The user's ranges from exploredRanges, shown again on a graph drawn
    // anew with the same axes.
    void showExploredRanges(const std::vector<QCPRange>& ranges);
    // The ranges shown now were chosen for the user, as a zoom of theirs is.
    void rangesChosen() { explored_ = true; }

signals:
    // The readout on one line, for a status bar; empty when the cursor is off the curves.
    void readoutChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct HomeRange;
    struct LoopCurve;

    void followNewRanges();
    void rememberHome();
    void noteMovedRanges() { rangesMoved_ = true; }
    void followMovedRanges();
    void shareAbscissa();
    void chooseDragKind(QMouseEvent* event);
    void zoomIntoBox(const QRectF& box);
    void zoomAtWheel(QWheelEvent* event);
    QCPAxisRect* panelAt(QPointF pos) const;

    void ensureMarks();
    void followCursor(QPointF pos);
    QStringList readoutAt(CurvePoint read, QCPAxisRect* panel) const;
    void showMarks(QCPAxisRect* panel, double key, double value, QPointF pos, const QStringList& lines);
    void clearReadout();
    void setReadout(const QString& text);

    QCustomPlot& plot_;
    QCPLayer* marksLayer_;
    QPointer<QCPItemTracer> tracer_;
    QPointer<QCPItemText> label_;
    QPointer<QCPAxisRect> boxPanel_;
    QPointF boxStart_;
    std::optional<QPointF> cursor_;  // where the mouse last was over the plot
    bool rangesMoved_ = false;       // since the last replot
    std::vector<HomeRange> home_;
    std::vector<QMetaObject::Connection> abscissaLinks_;
    bool sharing_ = false;
    // Told, not found by comparing with home: an equal-scale panel widens
    // its home ranges at every layout without the user.
    bool explored_ = false;

    int graphMode_ = GRAPH_BODE;
    BodeDisplaySettings bode_;
    std::vector<NamedBodeCurves> bodeCurves_;
    std::vector<NamedTimeCurve> timeCurves_;
    std::vector<LoopCurve> loopCurves_;  // a loop's graph: its curves, in the order of omega
    // Each panel's curves, top to bottom as the graph stacks its panels, in the family's order.
    std::vector<std::vector<const Curve*>> panelCurves_;
    QString readout_;
};
