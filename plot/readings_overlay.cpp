/*
 * Adds Bode readings to the plot's panels: dotted lines at the crossovers, the gain and phase
 * reference levels, margin arrows, the bandwidth and the peak. Each mark can carry a labelled
 * leader arrow. ReadingMarks creates the items and passes the lines, arrows and leaders to
 * MarksWithinAxes, and each label to LabelPlacer. On each followLayout, LabelPlacer repositions
 * every label in pixels so that it hides no curve, no legend and no earlier label.
 */
#include "plot/readings_overlay.h"

#include <QFontMetrics>
#include <cmath>
#include <qcustomplot.h>

#include "analysis/bode/reading_units.h"
#include "plot/cursor_readout.h"
#include "plot/graph_parts.h"
#include "plot/layout_follower.h"
#include "plot/marks_within_axes.h"
#include "plot/pixel_geometry.h"

namespace {

constexpr int kLabelGap = 4;
constexpr int kLabelPadding = 2;
// Room kept between a label and a curve, for the curve's width.
constexpr int kClearance = 2;
const QColor kReferenceColor(96, 96, 96);

// The curve's level at x, between the points around it; NaN outside the curve.
double levelAt(const Curve& curve, double x)
{
    // Uses the first segment that brackets x, in either direction. Between (1, 10) and (3, 20), x
    // = 2 gives 15. A vertical segment gives its later level.
    for (size_t i = 1; i < curve.x.size(); ++i) {
        const double x0 = curve.x[i - 1];
        const double x1 = curve.x[i];
        if ((x0 <= x && x <= x1) || (x1 <= x && x <= x0))
            return x1 == x0 ? curve.y[i] : curve.y[i - 1] + (curve.y[i] - curve.y[i - 1]) * (x - x0) / (x1 - x0);
    }
    return NAN;
}

// The odd multiple of a half turn nearest the phase: where the unwrapped
// curve crosses what the wrapped one calls -180 degrees.
double oddHalfTurnNear(double phase, double halfTurn)
{
    // In degrees with a half turn of 180: a phase of -530 gives (-2.94 - 1) / 2 ≈ -1.97, which
    // rounds to -2, so the result is -3 × 180 = -540. A phase of -170 gives -180.
    const double turns = std::round((phase / halfTurn - 1) / 2);
    return (2 * turns + 1) * halfTurn;
}

// x and y are in the panel's plot coordinates, not in pixels.
struct Mark {
    QCPAxisRect* panel;
    double x;
    double y;  // where the label's arrow points
    QString text;
    QColor color;
};

// A line across the panel's whole width or height at a value of its axes.
QCPItemLine* lineAcross(QCustomPlot& plot, QCPAxisRect* panel, Qt::Orientation along, double at, const QPen& pen)
{
    // One coordinate of each end is a ratio of the axis rect, from 0 to 1, so the line spans the
    // panel however the axes are zoomed. The other coordinate sits at the given value in plot
    // coordinates.
    auto* line = new QCPItemLine(&plot);
    line->setClipAxisRect(panel);
    for (QCPItemPosition* end : {line->start, line->end}) {
        end->setAxes(panel->axis(QCPAxis::atBottom), panel->axis(QCPAxis::atLeft));
        end->setAxisRect(panel);
        end->setTypeX(along == Qt::Horizontal ? QCPItemPosition::ptAxisRectRatio : QCPItemPosition::ptPlotCoords);
        end->setTypeY(along == Qt::Horizontal ? QCPItemPosition::ptPlotCoords : QCPItemPosition::ptAxisRectRatio);
    }
    line->start->setCoords(along == Qt::Horizontal ? 0 : at, along == Qt::Horizontal ? at : 0);
    line->end->setCoords(along == Qt::Horizontal ? 1 : at, along == Qt::Horizontal ? at : 1);
    line->setPen(pen);
    return line;
}

// Places each mark's label, in order, in the first row from the panel's top
// or bottom edge, right or left of the mark, that hides no curve, no legend
// and no label placed before; where every row does, the first row.
class LabelPlacer : public LayoutFollower {
public:
    // curveName: before every label, where several curves could own the marks.
    LabelPlacer(QCustomPlot& plot, const QFont& font, MarksWithinAxes& marks, const QString& curveName)
        : LayoutFollower(plot), plot_(plot), font_(font), marks_(marks),
          namePrefix_(curveName.isEmpty() ? QString() : curveName + QStringLiteral(": "))
    {
    }

    // The label and its leader are created here, but the label gets no position yet. Its pixel
    // position and the leader's start are set only when followLayout runs. The leader's head stays
    // on the mark in plot coordinates.
    void add(const Mark& mark)
    {
        auto* label = new QCPItemText(&plot_);
        label->setClipAxisRect(mark.panel);
        label->setFont(font_);
        label->setColor(mark.color);
        label->setText(namePrefix_ + mark.text);
        label->setPadding(QMargins(kLabelPadding, kLabelPadding, kLabelPadding, kLabelPadding));
        label->setBrush(QColor(255, 255, 255, 200));
        label->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->position->setType(QCPItemPosition::ptAbsolute);
        auto* leader = new QCPItemLine(&plot_);
        leader->setClipAxisRect(mark.panel);
        leader->setPen(QPen(mark.color, 1));
        leader->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 6, 8));
        leader->start->setType(QCPItemPosition::ptAbsolute);
        leader->end->setAxes(mark.panel->axis(QCPAxis::atBottom), mark.panel->axis(QCPAxis::atLeft));
        leader->end->setCoords(mark.x, mark.y);
        marks_.add(leader);
        labels_.push_back({mark, label, leader});
    }

protected:
    void followLayout() override
    {
        // Each pass starts empty, so labels follow a changed layout. Labels added earlier get the
        // first choice of place.
        placed_.clear();
        for (const Label& label : labels_)
            place(label);
    }

private:
    struct Label {
        Mark mark;
        QCPItemText* text;
        QCPItemLine* leader;
    };

    void place(const Label& label)
    {
        QCPAxisRect* panel = label.mark.panel;
        const QSize size = QFontMetrics(font_).size(0, label.mark.text) +
                           QSize(2 * kLabelPadding, 2 * kLabelPadding);
        const QRect area = panel->rect();
        const QPointF anchor(panel->axis(QCPAxis::atBottom)->coordToPixel(label.mark.x),
                             panel->axis(QCPAxis::atLeft)->coordToPixel(label.mark.y));
        const QList<QCPGraph*> curves = panel->graphs();
        const QRectF box = freeBox(area, anchor.x(), size, curves);
        placed_.push_back(box);
        label.text->position->setCoords(box.topLeft());
        // The leader leaves the box from the edge that faces the mark: the bottom edge when the
        // box is wholly above the anchor, otherwise the top edge.
        const bool above = box.bottom() < anchor.y();
        label.leader->start->setCoords(box.center().x(), above ? box.bottom() : box.top());
    }

    QRectF freeBox(const QRect& area, double x, QSize size, const QList<QCPGraph*>& curves) const
    {
        const double lefts[] = {x + kLabelGap, x - kLabelGap - size.width()};
        QRectF first;
        // Rows alternate between the top and bottom edges and step inward every second row. For a
        // label 16 high with a gap of 4, row 0 starts 4 below the top, row 1 ends 4 above the
        // bottom, and row 2 starts 24 below the top. Even a short panel gets one row.
        const int rows = std::max(1, area.height() / (size.height() + kLabelGap));
        for (int row = 0; row < rows; ++row) {
            const double offset = kLabelGap + (row / 2) * (size.height() + kLabelGap);
            const double top = row % 2 == 0 ? area.top() + offset : area.bottom() - offset - size.height();
            for (double left : lefts) {
                // The clamp keeps a box beside a mark near the panel's edge inside the panel.
                const QRectF box(std::clamp<double>(left, area.left(), area.right() - size.width()), top,
                                 size.width(), size.height());
                if (first.isNull())
                    first = box;
                // The test uses the box grown by the clearance on every side, but the box returned
                // is the plain one.
                const QRectF kept = box.adjusted(-kClearance, -kClearance, kClearance, kClearance);
                if (!coversPlaced(kept) && !anyGraphMeets(curves, kept))
                    return box;
            }
        }
        // If every candidate hides something, the first one tried is used: the top row, right of
        // the mark.
        return first;
    }

    bool coversPlaced(const QRectF& box) const
    {
        for (const QRectF& other : placed_)
            if (other.intersects(box))
                return true;
        // Any visible legend on the plot counts, not only one inside this panel.
        for (QCPLegend* legend : plot_.findChildren<QCPLegend*>())
            if (legend->visible() && QRectF(legend->outerRect()).intersects(box))
                return true;
        return false;
    }

    QCustomPlot& plot_;
    QFont font_;
    MarksWithinAxes& marks_;
    QString namePrefix_;
    std::vector<Label> labels_;
    std::vector<QRectF> placed_;
};

// Three significant digits, as a mark's number is read at a glance.
constexpr int kMarkDigits = 3;

// A value as the axis writes its numbers, with the unit in the axis' title.
QString withUnit(double value, const QCPAxis& axis)
{
    // The unit is read from the axis title, so a mark's unit matches the axis it is read on.
    const QString unit = axisUnit(axis.label());
    return readoutNumber(value, kMarkDigits) + (unit.isEmpty() ? QString() : ' ' + unit);
}

class ReadingMarks {
public:
    ReadingMarks(QCustomPlot& plot, const ViewData& view, const BodeCurves& run, const BodePanels& panels,
                 LabelPlacer& labels, MarksWithinAxes& shown)
        : plot_(plot), bode_(view.bode), readings_(view.readings.bode), run_(run), panels_(panels), labels_(labels),
          shown_(shown)
    {
    }

    // Dotted lines at the crossovers through every panel, so that each
    // crossover reads on both curves.
    void addCrossoverLines()
    {
        // Each crossover that exists is drawn in each panel that exists, giving up to four dotted
        // lines.
        for (const Reading& crossover : {readings_.gainCrossover, readings_.phaseCrossover}) {
            for (QCPAxisRect* panel : {panels_.gain, panels_.phase}) {
                if (crossover && panel)
                    shown_.add(lineAcross(plot_, panel, Qt::Vertical, frequency(*crossover),
                                          QPen(kReferenceColor, 1, Qt::DotLine)));
            }
        }
    }

    void addGainMarks()
    {
        // The panel must be set; addReadingsOverlay calls this only when it is.
        QCPAxisRect* panel = panels_.gain;
        const QColor color = qColorOf(bode_.gainColor);
        // The reference is a gain of zero in the reading's units, converted to the graph's units.
        // Margins are measured from it.
        const double reference = shown(0, QUANTITY_GAIN);
        shown_.add(lineAcross(plot_, panel, Qt::Horizontal, reference, QPen(kReferenceColor, 1, Qt::DashLine)));
        const BodeReadings& r = readings_;
        if (r.phaseCrossover && r.gainMargin) {
            // At the phase crossover, the curve lies one gain margin below the reference, so the
            // arrow runs from the reference line to that point.
            const QPointF curve(frequency(*r.phaseCrossover), shown(-*r.gainMargin, QUANTITY_GAIN));
            shown_.add(arrowBetween(plot_, panel, QPointF(curve.x(), reference), curve, color));
            labels_.add({panel, curve.x(), curve.y(),
                         markText("GM", *r.gainMargin, QUANTITY_GAIN, *r.phaseCrossover, *panel), color});
        }
        if (r.bandwidth) {
            const double x = frequency(*r.bandwidth);
            shown_.add(lineAcross(plot_, panel, Qt::Vertical, x, QPen(color, 1, Qt::DotLine)));
            // The label points at the measured curve's level at that frequency, found by levelAt.
            // It is NaN when the frequency lies outside the curve.
            labels_.add({panel, x, levelAt(run_.gain, x),
                         "BW " + withUnit(x, frequencyAxis()), color});
        }
        if (r.peakOmega && r.peakGain) {
            const QPointF peak(frequency(*r.peakOmega), shown(*r.peakGain, QUANTITY_GAIN));
            auto* ring = new QCPItemTracer(&plot_);
            ring->setClipAxisRect(panel);
            ring->position->setAxes(panel->axis(QCPAxis::atBottom), panel->axis(QCPAxis::atLeft));
            ring->position->setCoords(peak);
            ring->setStyle(QCPItemTracer::tsCircle);
            ring->setSize(9);
            ring->setPen(QPen(color, 1.5));
            shown_.add(ring);
            labels_.add({panel, peak.x(), peak.y(), markText("Peak", *r.peakGain, QUANTITY_GAIN, *r.peakOmega, *panel),
                         color});
        }
    }

    void addPhaseMarks()
    {
        QCPAxisRect* panel = panels_.phase;
        const QColor color = qColorOf(bode_.phaseColor);
        const BodeReadings& r = readings_;
        const double halfTurn = shown(180, QUANTITY_PHASE);
        // The reference follows the unwrapped curve: with a crossover at -540 degrees, the line
        // sits at -540, not -180. If there is no crossover, or the curve has no level there, it
        // falls back to minus one half turn.
        const double crossing = r.phaseCrossover ? levelAt(run_.phase, frequency(*r.phaseCrossover))
                                : r.gainCrossover ? levelAt(run_.phase, frequency(*r.gainCrossover))
                                                  : NAN;
        const double reference = std::isfinite(crossing) ? oddHalfTurnNear(crossing, halfTurn) : -halfTurn;
        shown_.add(lineAcross(plot_, panel, Qt::Horizontal, reference, QPen(kReferenceColor, 1, Qt::DashLine)));
        if (r.gainCrossover && r.phaseMargin) {
            // The margin is measured upward from the reference at the gain crossover, which is
            // where the arrow ends.
            const QPointF curve(frequency(*r.gainCrossover), reference + shown(*r.phaseMargin, QUANTITY_PHASE));
            shown_.add(arrowBetween(plot_, panel, QPointF(curve.x(), reference), curve, color));
            labels_.add({panel, curve.x(), curve.y(),
                         markText("PM", *r.phaseMargin, QUANTITY_PHASE, *r.gainCrossover, *panel), color});
        }
    }

private:
    double shown(double value, ReadingQuantity quantity) const { return inGraphUnits(value, quantity, bode_).value; }
    // A mark's label as the panel's axes write numbers and units: "GM −12.4 dB (0.749 rad/s)".
    QString markText(const char* name, double value, ReadingQuantity quantity, double omega,
                     const QCPAxisRect& panel) const
    {
        return QLatin1String(name) + ' ' + withUnit(shown(value, quantity), *panel.axis(QCPAxis::atLeft)) + " (" +
               withUnit(frequency(omega), frequencyAxis()) + ')';
    }
    // The frequency axis titled under the lowest panel.
    const QCPAxis& frequencyAxis() const
    {
        // Uses the phase panel's axis when that panel exists, otherwise the gain panel's. At least
        // one of the two must exist.
        return *(panels_.phase ? panels_.phase : panels_.gain)->axis(QCPAxis::atBottom);
    }
    double frequency(double omega) const { return shown(omega, QUANTITY_FREQUENCY); }

    QCustomPlot& plot_;
    const BodeDisplaySettings& bode_;
    const BodeReadings& readings_;
    const BodeCurves& run_;
    const BodePanels& panels_;
    LabelPlacer& labels_;
    MarksWithinAxes& shown_;
};

}  // namespace

void addReadingsOverlay(QCustomPlot& plot, const ViewData& view, const BodeCurves& run, const BodePanels& panels,
                        const QFont& font, const QString& curveName)
{
    // Nothing is drawn when readings are hidden, were not taken, or the run has no valid point.
    if (!view.bode.showReadings || view.readings.state != READINGS_TAKEN || validPointCount(view) == 0)
        return;
    // Neither object is deleted here, because the placer has to keep working when followLayout
    // runs after this call.
    auto* shown = new MarksWithinAxes(plot);
    auto* labels = new LabelPlacer(plot, font, *shown, curveName);
    // ReadingMarks only builds the items and can go out of scope. The items themselves belong to
    // the plot.
    ReadingMarks marks(plot, view, run, panels, *labels, *shown);
    marks.addCrossoverLines();
    if (panels.gain)
        marks.addGainMarks();
    if (panels.phase)
        marks.addPhaseMarks();
}
