// Moving about the modern graph with the mouse: the wheel zooms about the
// cursor, a drag pans, Shift+drag zooms into a box, a double-click or the
// Home key goes back to the ranges the graph was drawn with. The panels of a
// Bode graph move their frequency axes together.
#pragma once
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <optional>
#include <vector>

class QCustomPlot;
class QCPAxis;
class QCPAxisRect;
class QCPRange;
class QMouseEvent;
class QWheelEvent;

class GraphNavigation : public QObject {
    Q_OBJECT
public:
    explicit GraphNavigation(QCustomPlot& plot, QObject* parent = nullptr);
    ~GraphNavigation() override;

    // After every graph drawn on the plot: remembers the ranges Home returns to.
    void graphDrawn();
    void goHome();
    // Every axis' range, panel by panel, once the user zoomed or panned since
    // the graph was drawn or went home; nothing while it shows its own ranges.
    std::optional<std::vector<QCPRange>> exploredRanges() const;
    // The user's ranges from exploredRanges, shown again on a graph drawn
    // anew with the same axes.
    void showExploredRanges(const std::vector<QCPRange>& ranges);
    // The ranges shown now were chosen for the user, as a zoom of theirs is.
    void rangesChosen() { explored_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct HomeRange;

    void rememberHome();
    void shareAbscissa();
    void chooseDragKind(QMouseEvent* event);
    void zoomIntoBox(const QRectF& box);
    void zoomAtWheel(QWheelEvent* event);

    QCustomPlot& plot_;
    QPointer<QCPAxisRect> boxPanel_;
    QPointF boxStart_;
    std::vector<HomeRange> home_;
    std::vector<QMetaObject::Connection> abscissaLinks_;
    bool sharing_ = false;
    // Told, not found by comparing with home: an equal-scale panel widens
    // its home ranges at every layout without the user.
    bool explored_ = false;
};
