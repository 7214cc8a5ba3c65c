#include "plot/nyquist_graph.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <qcustomplot.h>

#include "common/numeric/angles.h"
#include "plot/axis_titles.h"
#include "plot/cursor_readout.h"
#include "plot/curve_palette.h"
#include "plot/equal_scale.h"
#include "plot/loop_graph_parts.h"

namespace {

constexpr int kAxisSteps = 8;
constexpr int kCirclePoints = 360;
// Where the arrows stand, as fractions of the curve's length.
constexpr double kArrowPlaces[] = {0.2, 0.5, 0.8};
// An arrow's shaft reaches this fraction of the view's size along the curve,
// so its head points the curve's way even where samples are dense.
constexpr double kArrowReach = 0.01;

Curve mirrorOf(const Curve& curve)
{
    Curve mirror = curve;
    for (double& im : mirror.y)
        im = -im;
    return mirror;
}

Curve circle(double centre, double radius)
{
    Curve trace;
    for (int i = 0; i <= kCirclePoints; ++i) {
        const double angle = 2 * kPi * i / kCirclePoints;
        trace.x.push_back(centre + radius * std::cos(angle));
        trace.y.push_back(radius * std::sin(angle));
    }
    return trace;
}

// A circle's label stands at its top, or where it crosses this height when
// it is taller, on its side that faces Re = -1/2: about -1, where the circles
// are read, the labels stay in view and apart.
constexpr double kCircleLabelHeight = 1.2;

QPointF circleLabelPlace(double centre, double radius)
{
    const double height = std::min(radius, kCircleLabelHeight);
    const double across = std::sqrt(radius * radius - height * height);
    return {centre < -0.5 ? centre + across : centre - across, height};
}

// |L / (1 + L)| = M is a circle about -M²/(M²-1) of radius |M/(M²-1)|.
void addClosedLoopCircles(QCPAxisRect* panel, const QFont& font)
{
    for (double gainDb : closedLoopCircleGains()) {
        const double m = std::pow(10.0, gainDb / 20);
        const double denominator = m * m - 1;
        const double centre = -m * m / denominator;
        const double radius = std::fabs(m / denominator);
        const Curve trace = circle(centre, radius);
        addTracedCurve(panel, trace.x, trace.y, guidePen(), QStringLiteral("M = %1 dB").arg(gainDb));
        addGuideLabel(panel, font, readoutNumber(gainDb) + QStringLiteral(" dB"), Qt::AlignHCenter)
            ->position->setCoords(circleLabelPlace(centre, radius));
    }
}

// Distances between points of a curve in fractions of the view's width and
// height, so that the arrows stand alike on a wide and on a tall curve.
struct ViewDistance {
    const Curve& trace;
    double xScale;
    double yScale;

    double operator()(size_t a, size_t b) const
    {
        return std::hypot((trace.x[b] - trace.x[a]) / xScale, (trace.y[b] - trace.y[a]) / yScale);
    }
};

// The points an arrow at place (a fraction of the curve's length) joins: from
// its tail to a point far enough on for its head to point the curve's way.
// Nothing past the curve's end.
std::optional<std::pair<size_t, size_t>> arrowSpan(const ViewDistance& distance, size_t count, double total,
                                                   double place)
{
    double along = 0;
    size_t tail = 1;
    for (; tail < count && along < place * total; ++tail)
        along += distance(tail - 1, tail);
    size_t head = tail;
    while (head + 1 < count && distance(tail - 1, head) < kArrowReach)
        ++head;
    if (head >= count)
        return std::nullopt;
    return std::pair{tail - 1, head};
}

// Arrows along the curve in the order of its points, or against it.
void addArrows(QCustomPlot& plot, QCPAxisRect* panel, const Curve& trace, const QColor& color, bool backwards)
{
    const ViewDistance distance{trace, panel->axis(QCPAxis::atBottom)->range().size(),
                                panel->axis(QCPAxis::atLeft)->range().size()};
    const size_t count = trace.x.size();
    double total = 0;
    for (size_t i = 1; i < count; ++i)
        total += distance(i - 1, i);
    if (!(total > 0))
        return;
    for (double place : kArrowPlaces) {
        const auto span = arrowSpan(distance, count, total, place);
        if (!span)
            continue;
        const QPointF tail(trace.x[span->first], trace.y[span->first]);
        const QPointF head(trace.x[span->second], trace.y[span->second]);
        arrowBetween(plot, panel, backwards ? head : tail, backwards ? tail : head, color);
    }
}

// A mirror is lighter than its curve. Alone it is dashed too; in a family
// it keeps its curve's pattern, for the dashes name the other curves there.
QPen mirrorPen(const CurveLook& look, double penScale, bool family)
{
    return QPen(qColorOf(lighterColor(look.color)), look.lineWidth * penScale, family ? look.dash : Qt::DashLine);
}

// The unit circle always shows: -1 is what the graph is read against. The
// mirrors lie within the curves' real range.
void setRanges(QCPAxisRect* panel, const std::vector<LoopTrace>& traces, const std::vector<Curve>& mirrors)
{
    const std::vector<double> unit = {-1, 1};
    std::vector<const std::vector<double>*> xs = {&unit};
    std::vector<const std::vector<double>*> ys = {&unit};
    for (size_t i = 0; i < traces.size(); ++i) {
        xs.push_back(&traces[i].points.x);
        ys.insert(ys.end(), {&traces[i].points.y, &mirrors[i].y});
    }
    coverValues(panel, allValues(xs), allValues(ys));
}

}  // namespace

const std::vector<double>& closedLoopCircleGains()
{
    static const std::vector<double> gains = {-6, -3, -1, 1, 3, 6};
    return gains;
}

QString positiveFrequencyName()
{
    return QStringLiteral("ω > 0");
}

QString mirrorCurveName()
{
    return QStringLiteral("ω < 0");
}

QString criticalPointName()
{
    return QStringLiteral("−1");
}

QString unitCircleName() { return QCoreApplication::translate("Graph", "単位円"); }

void NyquistGraph::draw(QCustomPlot& plot, const NyquistCurve& curve, const NyquistGraphOptions& options,
                        const PlotLook& look)
{
    draw(plot, {LoopTrace{nyquistPoints(curve), options.look, QString()}}, options.closedLoopCircles, look);
}

void NyquistGraph::draw(QCustomPlot& plot, const std::vector<LoopTrace>& traces, bool closedLoopCircles,
                        const PlotLook& look)
{
    const QFont font = clearPlot(plot, look);
    QCPAxisRect* panel = addLoopPanel(plot, font, realAxisTitle(), stepTicker(StepRule::Round125, kAxisSteps),
                                      imaginaryAxisTitle(), stepTicker(StepRule::Round125, kAxisSteps));
    std::vector<Curve> mirrors;
    for (const LoopTrace& trace : traces)
        mirrors.push_back(mirrorOf(trace.points));
    setRanges(panel, traces, mirrors);

    const Curve unit = circle(0, 1);
    addTracedCurve(panel, unit.x, unit.y, guidePen(), unitCircleName());
    if (closedLoopCircles)
        addClosedLoopCircles(panel, font);
    std::vector<QCPCurve*> entries;
    std::vector<QCPCurve*> avoided;
    for (size_t i = 0; i < traces.size(); ++i) {
        const LoopTrace& trace = traces[i];
        const QColor color = qColorOf(trace.look.color);
        const QString name = trace.name.isEmpty() ? positiveFrequencyName() : trace.name;
        avoided.push_back(addTracedCurve(panel, mirrors[i].x, mirrors[i].y, mirrorPen(trace.look, look.penScale, traces.size() > 1),
                                         mirrorCurveName()));
        entries.push_back(addTracedCurve(panel, trace.points.x, trace.points.y,
                                         QPen(color, trace.look.lineWidth * look.penScale, trace.look.dash), name));
        // The mirror's points run from -omega's end to its start, the other way round.
        addArrows(plot, panel, trace.points, color, false);
        addArrows(plot, panel, mirrors[i], color, true);
    }
    avoided.push_back(addCriticalMark(panel, -1, 0, criticalPointName()));
    addLoopLegend(plot, panel, entries, avoided, font);
    new EqualScaleKeeper(plot, panel);
}

void NyquistGraph::zoomAboutMinusOne(QCustomPlot& plot)
{
    if (plot.axisRectCount() == 0)
        return;
    QCPAxisRect* panel = plot.axisRect(0);
    panel->axis(QCPAxis::atBottom)->setRange(-2.5, 0.5);
    panel->axis(QCPAxis::atLeft)->setRange(-1.5, 1.5);
    plot.replot();
}
