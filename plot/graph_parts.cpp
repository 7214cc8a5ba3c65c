#include "plot/graph_parts.h"

#include <algorithm>
#include <cmath>

#include "plot/concrete_font_family.h"
#include "plot/layout_follower.h"
#include "plot/pixel_polyline.h"
#include "plot/tick_marks.h"

namespace {

// Marks along a line stay this many of their own sizes apart, so that a dense
// curve does not look like a thick band at any size, zoom or export; where
// marks go only on sparse points, points this far apart get one (a few
// millimetres in a report).
constexpr double kMarkGap = 3;
constexpr int kReadableMarks = 120;
constexpr double kDenseMarkSize = 3;
// Gaps around an axis and its ticks, and the minor ticks, in ems of the graph's text.
constexpr double kAxisGapEms = 0.4;
constexpr double kSubTickEms = 0.2;

// After each layout: how many points to pass between two marks, from the
// points in view and the pixels they spread over.
class MarkSpacing : public LayoutFollower {
public:
    MarkSpacing(QCustomPlot& plot, QCPGraph* graph) : LayoutFollower(plot), graph_(graph) {}

protected:
    void followLayout() override
    {
        const QCPRange shown = graph_->keyAxis()->range();
        const auto data = graph_->data();
        const double inView = data->findEnd(shown.upper) - data->findBegin(shown.lower);
        const double pixels = std::max(1, graph_->keyAxis()->axisRect()->width());
        const double perMark = kMarkGap * graph_->scatterStyle().size() * inView / pixels;
        graph_->setScatterSkip(std::max(0, static_cast<int>(std::ceil(perMark)) - 1));
    }

private:
    QCPGraph* graph_;
};

void applyCurveLook(QCustomPlot& plot, PixelGraph* graph, const CurveLook& look, int pointCount)
{
    const QColor color = qColorOf(look.color);
    graph->setPen(QPen(color, look.lineWidth * look.scale, look.dash));
    graph->setLineStyle(look.lines ? QCPGraph::lsLine : QCPGraph::lsNone);
    if (look.markers == PointMarks::None) {
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
        return;
    }
    // Along a line, marks keep their distance, or mark only the points that
    // lie apart; marks alone stay on every point, smaller when dense, for
    // they are all the curve there is.
    const bool dense = pointCount > kReadableMarks;
    const double markerSize = (dense && !look.lines ? kDenseMarkSize : 2 + 1.5 * look.lineWidth) * look.scale;
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, color, markerSize));
    if (!look.lines)
        return;
    if (look.markers == PointMarks::WhereSparse)
        graph->setSparseMarkGap(kMarkGap * markerSize);
    else
        new MarkSpacing(plot, graph);
}

}  // namespace

int emFraction(const QFont& font, double ems)
{
    return std::max(1, static_cast<int>(std::lround(font.pixelSize() * ems)));
}

QFont clearPlot(QCustomPlot& plot, const PlotLook& look)
{
    removeLayoutFollowers(plot);
    plot.clearItems();
    plot.clearPlottables();
    plot.plotLayout()->clear();
    plot.setAutoAddPlottableToLegend(false);
    QFont font;
    if (!look.fontFamily.isEmpty())
        font.setFamily(look.fontFamily);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(look.fontPixels))));
    plot.plotLayout()->setRowSpacing(emFraction(font, kAxisGapEms));
    plot.plotLayout()->setColumnSpacing(emFraction(font, kAxisGapEms));
    return withConcreteFamily(font);
}

PointMarks pointMarksOf(int showMarkers)
{
    if (showMarkers == 0)
        return PointMarks::None;
    return showMarkers == kMarkersOnEveryPoint ? PointMarks::Every : PointMarks::WhereSparse;
}

QSharedPointer<StepTicker> stepTicker(StepRule rule, int maxSteps)
{
    QSharedPointer<StepTicker> ticker(new StepTicker(rule));
    ticker->setTickCount(maxSteps);
    return ticker;
}

void styleAxis(QCPAxis* axis, const QFont& font, const QString& title, QSharedPointer<QCPAxisTicker> ticker)
{
    // Paddings and ticks in proportion to the text, so that the graph is
    // laid out alike at every size.
    const int gap = emFraction(font, kAxisGapEms);
    axis->setPadding(gap);
    axis->setLabelPadding(gap);
    axis->setTickLabelPadding(gap);
    axis->setTickLength(gap, 0);
    axis->setSubTickLength(emFraction(font, kSubTickEms), 0);
    axis->setTicker(ticker);
    axis->setTickLabelFont(font);
    axis->setLabelFont(font);
    axis->setLabel(title);
    axis->setVisible(true);
    axis->setTickLabels(true);
}

QCPGraph* addCurve(QCustomPlot& plot, QCPAxis* keyAxis, QCPAxis* valueAxis, const Curve& curve, const CurveLook& look)
{
    auto* graph = new PixelGraph(keyAxis, valueAxis);
    graph->setData(QVector<double>(curve.x.begin(), curve.x.end()), QVector<double>(curve.y.begin(), curve.y.end()),
                   true);
    applyCurveLook(plot, graph, look, static_cast<int>(curve.x.size()));
    return graph;
}

QCPItemLine* arrowBetween(QCustomPlot& plot, QCPAxisRect* panel, QPointF from, QPointF to, const QColor& color)
{
    auto* arrow = new QCPItemLine(&plot);
    arrow->setClipAxisRect(panel);
    for (QCPItemPosition* end : {arrow->start, arrow->end})
        end->setAxes(panel->axis(QCPAxis::atBottom), panel->axis(QCPAxis::atLeft));
    arrow->start->setCoords(from);
    arrow->end->setCoords(to);
    arrow->setPen(QPen(color, 1.5));
    arrow->setHead(QCPLineEnding::esSpikeArrow);
    return arrow;
}

void addGraphNote(QCustomPlot& plot, const QFont& font, const QString& text)
{
    constexpr double kNoteScale = 0.85;
    QFont small = font;
    small.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * kNoteScale))));
    auto* note = new QCPTextElement(&plot, text, small);
    note->setTextColor(QColor(90, 90, 90));
    QCPLayoutGrid* layout = plot.plotLayout();
    const int row = layout->rowCount();
    layout->addElement(row, 0, note);
    layout->setRowStretchFactor(row, 0.001);
}

QCPRange dataRange(const std::vector<double>& values)
{
    double low = 0;
    double high = 1;
    if (!finiteExtent(values, low, high) || high <= low) {
        const double pad = std::max(1.0, std::fabs(low) * 0.1);
        return QCPRange(low - pad, low + pad);
    }
    return QCPRange(low, high);
}

QCPRange steppedRange(const std::vector<double>& values, const StepTicker& ticker, bool withZero, RangeEnds ends)
{
    QCPRange data = dataRange(values);
    if (withZero)
        data.expand(0.0);
    const double endStep = ends == RangeEnds::OnHalfSteps ? 0.5 : 1.0;
    // Widening can make the ticker choose a longer step; a second widening
    // of the data ends the axis on that step too.
    QCPRange range = data;
    for (int round = 0; round < 2; ++round) {
        const double step = ticker.stepFor(range.size());
        range = data;
        widenToMultiples(range.lower, range.upper, step * endStep);
    }
    return range;
}

std::vector<double> allValues(const std::vector<const std::vector<double>*>& lists)
{
    std::vector<double> values;
    for (const std::vector<double>* list : lists)
        values.insert(values.end(), list->begin(), list->end());
    return values;
}

QColor qColorOf(Colorref color)
{
    return QColor(redOf(color), greenOf(color), blueOf(color));
}
