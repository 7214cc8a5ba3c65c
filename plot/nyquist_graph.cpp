#include "plot/nyquist_graph.h"

#include <cmath>
#include <qcustomplot.h>

#include "plot/axis_titles.h"
#include "plot/equal_scale.h"
#include "plot/loop_graph_parts.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kAxisSteps = 8;
constexpr int kCirclePoints = 360;
// Where the arrows stand, as fractions of the curve's length.
constexpr double kArrowPlaces[] = {0.2, 0.5, 0.8};
// An arrow's shaft reaches this fraction of the view's size along the curve,
// so its head points the curve's way even where samples are dense.
constexpr double kArrowReach = 0.01;
constexpr double kArrowHeadSize = 10;

struct Trace {
    std::vector<double> re;
    std::vector<double> im;
};

Trace traceFrom(const NyquistCurve& curve, double imSign)
{
    Trace trace;
    for (size_t i = curve.firstInRange; i < curve.samples.size(); ++i) {
        trace.re.push_back(curve.samples[i].value.re);
        trace.im.push_back(imSign * curve.samples[i].value.im);
    }
    return trace;
}

Trace circle(double centre, double radius)
{
    Trace trace;
    for (int i = 0; i <= kCirclePoints; ++i) {
        const double angle = 2 * kPi * i / kCirclePoints;
        trace.re.push_back(centre + radius * std::cos(angle));
        trace.im.push_back(radius * std::sin(angle));
    }
    return trace;
}

// |L / (1 + L)| = M is a circle about -M²/(M²-1) of radius |M/(M²-1)|.
void addClosedLoopCircles(QCPAxisRect* panel)
{
    for (double gainDb : closedLoopCircleGains()) {
        const double m = std::pow(10.0, gainDb / 20);
        const double denominator = m * m - 1;
        const Trace trace = circle(-m * m / denominator, std::fabs(m / denominator));
        addTracedCurve(panel, trace.re, trace.im, guidePen(), QStringLiteral("M = %1 dB").arg(gainDb));
    }
}

double pathLength(const Trace& trace, size_t end, double xScale, double yScale)
{
    double length = 0;
    for (size_t i = 1; i < end; ++i)
        length += std::hypot((trace.re[i] - trace.re[i - 1]) / xScale, (trace.im[i] - trace.im[i - 1]) / yScale);
    return length;
}

// Arrows along the curve in the order of its points, or against it.
void addArrows(QCustomPlot& plot, QCPAxisRect* panel, const Trace& trace, const QColor& color, bool backwards)
{
    const double xScale = panel->axis(QCPAxis::atBottom)->range().size();
    const double yScale = panel->axis(QCPAxis::atLeft)->range().size();
    const double total = pathLength(trace, trace.re.size(), xScale, yScale);
    if (!(total > 0))
        return;
    for (double place : kArrowPlaces) {
        double along = 0;
        size_t tail = 1;
        for (; tail < trace.re.size() && along < place * total; ++tail)
            along += std::hypot((trace.re[tail] - trace.re[tail - 1]) / xScale,
                                (trace.im[tail] - trace.im[tail - 1]) / yScale);
        size_t head = tail;
        while (head + 1 < trace.re.size() &&
               std::hypot((trace.re[head] - trace.re[tail - 1]) / xScale,
                          (trace.im[head] - trace.im[tail - 1]) / yScale) < kArrowReach)
            ++head;
        if (head >= trace.re.size())
            continue;
        const size_t from = backwards ? head : tail - 1;
        const size_t to = backwards ? tail - 1 : head;
        auto* arrow = new QCPItemLine(&plot);
        arrow->setClipAxisRect(panel);
        for (QCPItemPosition* end : {arrow->start, arrow->end})
            end->setAxes(panel->axis(QCPAxis::atBottom), panel->axis(QCPAxis::atLeft));
        arrow->start->setCoords(trace.re[from], trace.im[from]);
        arrow->end->setCoords(trace.re[to], trace.im[to]);
        arrow->setPen(QPen(color, 1));
        arrow->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, kArrowHeadSize, kArrowHeadSize));
    }
}

void setRanges(QCPAxisRect* panel, const Trace& curve, const Trace& mirror)
{
    QCPAxis* x = panel->axis(QCPAxis::atBottom);
    QCPAxis* y = panel->axis(QCPAxis::atLeft);
    // The unit circle always shows: -1 is what the graph is read against.
    std::vector<double> xs = {-1, 1};
    std::vector<double> ys = {-1, 1};
    xs.insert(xs.end(), curve.re.begin(), curve.re.end());
    ys.insert(ys.end(), curve.im.begin(), curve.im.end());
    ys.insert(ys.end(), mirror.im.begin(), mirror.im.end());
    x->setRange(steppedRange(xs, *qSharedPointerCast<StepTicker>(x->ticker()), false));
    y->setRange(steppedRange(ys, *qSharedPointerCast<StepTicker>(y->ticker()), false));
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

QString unitCircleName()
{
    return QStringLiteral("単位円");
}

void NyquistGraph::draw(QCustomPlot& plot, const NyquistCurve& curve, const NyquistGraphOptions& options,
                        const PlotLook& look)
{
    const QFont font = clearPlot(plot, look);
    QCPAxisRect* panel = addLoopPanel(plot, font, realAxisTitle(), stepTicker(StepRule::Round125, kAxisSteps),
                                      imaginaryAxisTitle(), stepTicker(StepRule::Round125, kAxisSteps));
    const Trace positive = traceFrom(curve, 1);
    const Trace mirror = traceFrom(curve, -1);
    setRanges(panel, positive, mirror);

    const Trace unit = circle(0, 1);
    addTracedCurve(panel, unit.re, unit.im, guidePen(), unitCircleName());
    if (options.closedLoopCircles)
        addClosedLoopCircles(panel);
    const QColor color = qColorOf(options.look.color);
    addTracedCurve(panel, mirror.re, mirror.im, QPen(color, options.look.lineWidth, Qt::DashLine), mirrorCurveName());
    addTracedCurve(panel, positive.re, positive.im, QPen(color, options.look.lineWidth), positiveFrequencyName());
    // The mirror's points run from -omega's end to its start, the other way round.
    addArrows(plot, panel, positive, color, false);
    addArrows(plot, panel, mirror, color, true);
    addCriticalMark(panel, -1, 0, criticalPointName());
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
