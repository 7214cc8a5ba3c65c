// The modern graph's readout: a mark on the point of the curves nearest the
// cursor and a label giving its coordinates as the axes title them, on the
// screen only; it follows the cursor, and a pan or zoom that moves the graph
// under a still cursor.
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
class QCPAxisRect;
class QCPItemText;
class QCPItemTracer;
class QCPLayer;

class CursorTracker : public QObject {
    Q_OBJECT
public:
    explicit CursorTracker(QCustomPlot& plot, QObject* parent = nullptr);
    ~CursorTracker() override;

    // After every drawModernGraph on the plot: what the curves mean.
    void graphDrawn(const ViewData& view);
    // After drawing a loop's Nyquist or Nichols graph of one panel: its
    // omega and both coordinates; on a Nyquist graph the mirror images for
    // negative omega too.
    void loopGraphDrawn(const std::vector<NamedLoopCurve>& curves, LoopGraphKind kind);

signals:
    // The readout on one line, for a status bar; empty when the cursor is off the curves.
    void readoutChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct LoopCurve;

    void followNewRanges();
    void noteMovedRanges() { rangesMoved_ = true; }
    void followMovedRanges();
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
    std::optional<QPointF> cursor_;  // where the mouse last was over the plot
    bool rangesMoved_ = false;       // since the last replot

    int graphMode_ = GRAPH_BODE;
    BodeDisplaySettings bode_;
    std::vector<NamedBodeCurves> bodeCurves_;
    std::vector<NamedTimeCurve> timeCurves_;
    std::vector<LoopCurve> loopCurves_;  // a loop's graph: its curves, in the order of omega
    // Each panel's curves, top to bottom as the graph stacks its panels, in the family's order.
    std::vector<std::vector<const Curve*>> panelCurves_;
    QString readout_;
};
