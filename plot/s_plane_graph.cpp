/*
 * Draws the s-plane graph into a QCustomPlot as one panel whose two axes keep one scale.
 * drawSPlaneGraph fixes the order of the steps. setRanges chooses the view first, because
 * addDampingGuides reads those ranges and the ticker's step to place its arcs and labels. Then
 * come the shaded half-plane and the axis, the locus branches with their arrows, and the pole and
 * zero marks with their multiplicities. The imaginary-axis crossings come last. Their labels are
 * handed to a CrossingLabels follower that decides from pixel boxes which labels show.
 * encodeSPlaneGraph passes drawSPlaneGraph to encodeDrawnGraph to turn the graph into a file's
 * bytes.
 */
#include "plot/s_plane_graph.h"

#include <algorithm>
#include <cmath>
#include <qcustomplot.h>

#include "common/numeric/angles.h"
#include "plot/axis_titles.h"
#include "plot/cursor_readout.h"
#include "plot/curve_palette.h"
#include "plot/equal_scale.h"
#include "plot/layout_follower.h"
#include "plot/loop_graph_parts.h"
#include "plot/modern_graph.h"

namespace {

constexpr int kAxisSteps = 8;
// Each natural-frequency arc is drawn as 90 segments through 91 points over half a turn, which is
// 2 degrees per segment.
constexpr int kArcPoints = 90;
// The shading and the guides reach this far: past any view a zoom makes.
constexpr double kFarAway = 1e6;
// A mark's size in ems of the text.
constexpr double kMarkEms = 1.0;
// Branches in these colours, in turn.
constexpr Colorref kBranchColors[] = {0x0000C0, 0x008000, 0xC00000, 0x808000, 0x800080, 0x008080};
const QColor kPoleColor(200, 0, 0);
const QColor kZeroColor(0, 0, 200);
const QColor kCrossingColor(0, 0, 0);

QString natural(double omega) { return QStringLiteral("ωn = ") + readoutNumber(omega, 3); }

QCPAxisRect* addPlanePanel(QCustomPlot& plot, const QFont& font)
{
    return addLoopPanel(plot, font, realAxisTitle(), stepTicker(StepRule::Round125, kAxisSteps), imaginaryAxisTitle(),
                        stepTicker(StepRule::Round125, kAxisSteps));
}

// The right half-plane lightly shaded, the imaginary axis drawn over it.
void addHalfPlanes(QCustomPlot& plot, QCPAxisRect* panel)
{
    // The rectangle spans re from 0 to kFarAway and im from −kFarAway to kFarAway, so any zoom
    // still shows the whole right half-plane shaded. It sits on the background layer, so curves
    // and marks draw over it.
    auto* shade = new QCPItemRect(&plot);
    shade->setClipAxisRect(panel);
    for (QCPItemPosition* corner : {shade->topLeft, shade->bottomRight})
        corner->setAxes(panel->axis(QCPAxis::atBottom), panel->axis(QCPAxis::atLeft));
    shade->topLeft->setCoords(0, kFarAway);
    shade->bottomRight->setCoords(kFarAway, -kFarAway);
    shade->setPen(Qt::NoPen);
    shade->setBrush(QColor(255, 0, 0, 22));
    shade->setLayer(QStringLiteral("background"));
    // A straight item through (0,0) and (0,1) is the whole line re = 0. It is not on the
    // background layer, so it is drawn over the shade.
    auto* axis = new QCPItemStraightLine(&plot);
    axis->setClipAxisRect(panel);
    for (QCPItemPosition* end : {axis->point1, axis->point2})
        end->setAxes(panel->axis(QCPAxis::atBottom), panel->axis(QCPAxis::atLeft));
    axis->point1->setCoords(0, 0);
    axis->point2->setCoords(0, 1);
    axis->setPen(QPen(QColor(60, 60, 60), 1));
}

// Lines of constant damping ratio from the origin into the left half-plane,
// and arcs of constant natural frequency at the real axis's ticks.
void addDampingGuides(QCPAxisRect* panel, const QFont& font)
{
    // These are the ranges setRanges chose, so the guides must be added after it. Labels placed
    // from them stay where they are when the view is later zoomed.
    const QCPRange x = panel->axis(QCPAxis::atBottom)->range();
    const QCPRange y = panel->axis(QCPAxis::atLeft)->range();
    const std::vector<double>& ratios = dampingGuideRatios();
    for (size_t i = 0; i < ratios.size(); ++i) {
        const double zeta = ratios[i];
        // (−ζ, ±across) is a unit direction, so each line runs at arccos ζ from the negative real
        // axis. For example, ζ = 0.6 gives across = 0.8.
        const double across = std::sqrt(1 - zeta * zeta);
        const QString name = QStringLiteral("ζ = %1").arg(zeta);
        for (double side : {1.0, -1.0})
            addTracedCurve(panel, {0, -zeta * kFarAway}, {0, side * across * kFarAway}, guidePen(), name);
        // Named near where the upper line leaves the view, neighbours at
        // two depths, so that the names of steep lines stay apart.
        const double reach = (i % 2 ? 0.75 : 0.92) * std::min(y.upper / across, x.lower < 0 ? -x.lower / zeta : kFarAway);
        // A view with no upper half gives a reach of zero or less, and the line gets no name.
        if (reach > 0) {
            QCPItemText* label = addGuideLabel(panel, font, name, Qt::AlignHCenter);
            label->setPositionAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            // The white box hides the guide line under the text.
            label->setBrush(Qt::white);
            label->position->setCoords(-zeta * reach, across * reach);
        }
    }
    // The ticker is the StepTicker that addPlanePanel set, so each arc's radius falls on a
    // real-axis tick.
    const double step = qSharedPointerCast<StepTicker>(panel->axis(QCPAxis::atBottom)->ticker())->stepFor(x.size());
    const double reach = std::max(std::abs(x.lower), std::abs(x.upper));
    // Arcs go out to the real-axis bound farthest from the origin. The half step of slack keeps a
    // last arc that rounding would drop, and step > 0 ends the loop when the ticker gives no step.
    // For example, x from −10 to 4 with step 2 gives arcs at 2, 4, 6, 8 and 10.
    for (double omega = step; omega <= reach + step / 2 && step > 0; omega += step) {
        std::vector<double> re, im;
        for (int i = 0; i <= kArcPoints; ++i) {
            // Angles from π/2 to 3π/2 sweep the left half circle, from the top through the
            // negative real axis to the bottom.
            const double angle = kPi / 2 + kPi * i / kArcPoints;
            re.push_back(omega * std::cos(angle));
            im.push_back(omega * std::sin(angle));
        }
        addTracedCurve(panel, re, im, guidePen(), natural(omega));
        // Named below the real axis, where the marks of real poles do not stand.
        QCPItemText* label = addGuideLabel(panel, font, readoutNumber(omega, 3), Qt::AlignHCenter);
        label->setPositionAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The point lies π/8, that is 22.5°, below the negative real axis, on the arc's own
        // radius.
        label->position->setCoords(-omega * std::cos(kPi / 8), -omega * std::sin(kPi / 8));
    }
}

// All marks of one kind form a single curve with symbols and no line, so they share one name for
// the readout.
QCPCurve* addMarks(QCPAxisRect* panel, const std::vector<ZeroOrPole>& marks, QCPScatterStyle::ScatterShape shape,
                   const QColor& color, double size, const QString& name)
{
    std::vector<double> re, im;
    for (const ZeroOrPole& m : marks) {
        re.push_back(m.s.real());
        im.push_back(m.s.imag());
    }
    QCPCurve* curve = addTracedCurve(panel, re, im, QPen(color, 1.5), name);
    curve->setLineStyle(QCPCurve::lsNone);
    curve->setScatterStyle(QCPScatterStyle(shape, QPen(color, 1.5), Qt::NoBrush, size));
    return curve;
}

// A multiple pole's or zero's multiplicity, at its mark's upper right.
void addMultiplicities(QCPAxisRect* panel, const std::vector<ZeroOrPole>& marks, const QColor& color,
                       const QFont& font, double markSize)
{
    for (const ZeroOrPole& m : marks) {
        // A single pole or zero gets no number.
        if (m.multiplicity < 2)
            continue;
        auto* label = new QCPItemText(panel->parentPlot());
        label->setClipAxisRect(panel);
        label->position->setAxes(panel->axis(QCPAxis::atBottom), panel->axis(QCPAxis::atLeft));
        label->position->setCoords(m.s.real(), m.s.imag());
        label->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
        // Half a mark's size of padding at the left and bottom puts the number beyond the symbol's
        // upper right corner.
        label->setPadding(QMargins(int(markSize / 2), 0, 0, int(markSize / 2)));
        label->setFont(font);
        label->setColor(color);
        label->setText(QString::number(m.multiplicity));
    }
}

// An arrow halfway along a branch, towards increasing value.
void addBranchArrow(QCustomPlot& plot, QCPAxisRect* panel, const LocusBranch& branch, const QColor& color)
{
    const std::vector<LocusPoint>& p = branch.points;
    if (p.size() < 2)
        return;
    // The branch's whole path length. A zero or NaN length fails the test below, and no arrow is
    // drawn.
    double total = 0;
    for (size_t i = 1; i < p.size(); ++i)
        total += std::abs(p[i].s - p[i - 1].s);
    if (!(total > 0))
        return;
    double along = 0;
    size_t i = 1;
    // Stops at the first segment whose end reaches half the length, or at the last segment. For
    // example, segment lengths 1, 1 and 2 give a total of 4: the walk passes the first segment and
    // stops at i = 2, the segment from p[1] to p[2]. The arrow points in the order of the points.
    for (; i + 1 < p.size() && along + std::abs(p[i].s - p[i - 1].s) < total / 2; ++i)
        along += std::abs(p[i].s - p[i - 1].s);
    arrowBetween(plot, panel, QPointF(p[i - 1].s.real(), p[i - 1].s.imag()), QPointF(p[i].s.real(), p[i].s.imag()),
                 color);
}

// Crossing labels stand right of their marks; a label that would overlap one
// already placed (they are placed in increasing value) is left out at this
// size and shown again when there is room.
class CrossingLabels : public LayoutFollower {
public:
    CrossingLabels(QCustomPlot& plot, std::vector<QCPItemText*> labels) : LayoutFollower(plot), labels_(std::move(labels))
    {
    }

protected:
    // Greedy in list order: a label shows only when its pixel box lies wholly inside its panel and
    // meets no box already shown. A hidden label blocks nothing, so a later label may take its
    // place. Each call starts afresh from the current pixel positions.
    void followLayout() override
    {
        std::vector<QRectF> shown;
        for (QCPItemText* label : labels_) {
            const QRectF box(label->topLeft->pixelPosition(), label->bottomRight->pixelPosition());
            const QRectF panel = label->clipAxisRect()->rect();
            const bool apart = std::none_of(shown.begin(), shown.end(), [&](const QRectF& o) { return o.intersects(box); });
            const bool visible = apart && panel.contains(box);
            label->setVisible(visible);
            if (visible)
                shown.push_back(box);
        }
    }

private:
    std::vector<QCPItemText*> labels_;
};

void addCrossings(QCustomPlot& plot, QCPAxisRect* panel, const RootLocus& locus, const QString& constant,
                  const QFont& font, double markSize)
{
    std::vector<const AxisCrossing*> ordered;
    std::vector<double> re, im;
    // Every crossing gets a mark, but only those on or above the real axis get a label.
    for (const AxisCrossing& c : locus.crossings) {
        re.push_back(0);
        im.push_back(c.omega);
        if (c.omega >= 0)
            ordered.push_back(&c);
    }
    QCPCurve* marks = addTracedCurve(panel, re, im, QPen(kCrossingColor), crossingMarkName());
    marks->setLineStyle(QCPCurve::lsNone);
    marks->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, kCrossingColor, markSize * 0.6));
    // Sorted by increasing value. CrossingLabels keeps the earlier label where two overlap, so the
    // lower value wins.
    std::sort(ordered.begin(), ordered.end(), [](auto a, auto b) { return a->value < b->value; });
    std::vector<QCPItemText*> labels;
    for (const AxisCrossing* c : ordered) {
        auto* label = new QCPItemText(&plot);
        label->setClipAxisRect(panel);
        label->position->setAxes(panel->axis(QCPAxis::atBottom), panel->axis(QCPAxis::atLeft));
        label->position->setCoords(0, c->omega);
        label->setPositionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // One mark size of left padding clears the disc, which is 0.6 of a mark wide.
        label->setPadding(QMargins(int(markSize), 0, 0, 0));
        label->setFont(font);
        label->setColor(kCrossingColor);
        label->setText(crossingLabel(constant, *c));
        labels.push_back(label);
    }
    new CrossingLabels(plot, labels);
}

void addBranches(QCustomPlot& plot, QCPAxisRect* panel, const RootLocus& locus, double penScale)
{
    for (size_t k = 0; k < locus.branches.size(); ++k) {
        const LocusBranch& branch = locus.branches[k];
        std::vector<double> re, im;
        for (const LocusPoint& p : branch.points) {
            re.push_back(p.s.real());
            im.push_back(p.s.imag());
        }
        // Colours cycle through the six entries of kBranchColors, so branch 7 takes the second
        // colour. Branch names count from 0.
        const QColor color = qColorOf(kBranchColors[k % std::size(kBranchColors)]);
        addTracedCurve(panel, re, im, QPen(color, 2 * penScale), QStringLiteral("branch %1").arg(k));
        addBranchArrow(plot, panel, branch, color);
    }
}

// A map's view covers what was found and the origin; an empty map, the
// region; a locus, the region it searched.
void setRanges(QCPAxisRect* panel, const SPlaneGraphContent& content)
{
    // The origin is always in view.
    std::vector<double> xs = {0}, ys = {0};
    for (const std::vector<ZeroOrPole>* marks : {&content.poles, &content.zeros})
        for (const ZeroOrPole& m : *marks) {
            xs.push_back(m.s.real());
            ys.push_back(m.s.imag());
        }
    // With a locus, or with no marks found (only the origin is listed), the region's corners are
    // covered.
    if (content.locus || xs.size() == 1) {
        xs.insert(xs.end(), {content.region.re0, content.region.re1});
        ys.insert(ys.end(), {content.region.im0, content.region.im1});
    } else {
        // Marks keep clear of the edges: a tenth of the span, and at least 1 about a lone mark.
        const auto [x0, x1] = std::minmax_element(xs.begin(), xs.end());
        const auto [y0, y1] = std::minmax_element(ys.begin(), ys.end());
        // For example, poles at −3 and −1 on the real axis together with the origin give an x span
        // of 3 and a y span of 0. The pad is max(0.3, 0, 1) = 1, so x runs from −4 to 1 and y from
        // −1 to 1.
        const double pad = std::max({0.1 * (*x1 - *x0), 0.1 * (*y1 - *y0), 1.0});
        const double lo = *x0 - pad, hi = *x1 + pad, bottom = *y0 - pad, top = *y1 + pad;
        xs.insert(xs.end(), {lo, hi});
        ys.insert(ys.end(), {bottom, top});
    }
    coverValues(panel, xs, ys);
}

}  // namespace

const std::vector<double>& dampingGuideRatios()
{
    // The four ratios are built once, on the first call, and returned by reference after that.
    static const std::vector<double> ratios = {0.2, 0.4, 0.6, 0.8};
    return ratios;
}

QString poleMarkName() { return QStringLiteral("極"); }

QString zeroMarkName() { return QStringLiteral("零点"); }

QString crossingMarkName() { return QStringLiteral("虚軸との交点"); }

QString crossingLabel(const QString& constant, const AxisCrossing& crossing)
{
    // ω is shown as its absolute value, so a crossing below the axis reads as a positive
    // frequency.
    return constant + QStringLiteral(" = ") + readoutNumber(crossing.value) + QStringLiteral(", ω = ") +
           readoutNumber(std::abs(crossing.omega));
}

QString sPlanePointReading(double re, double im)
{
    // ωn = |s| and ζ = −re/ωn; for example, s = −3 + 4j gives ωn = 5 and ζ = 0.6. At the origin ωn
    // is 0 and ζ is shown as a dash.
    const double omegaN = std::hypot(re, im);
    // The sign between the parts carries the sign of im, and im itself is written as its absolute
    // value.
    const QString value = readoutNumber(re) + (im < 0 ? QStringLiteral(" − ") : QStringLiteral(" + ")) +
                          readoutNumber(std::abs(im)) + QStringLiteral("j");
    const QString zeta = omegaN > 0 ? readoutNumber(-re / omegaN, 4) : QStringLiteral("—");
    return QStringLiteral("s = %1, ζ = %2, ωn = %3").arg(value, zeta, readoutNumber(omegaN));
}

void drawSPlaneGraph(QCustomPlot& plot, const SPlaneGraphContent& content, const PlotLook& look)
{
    // clearPlot returns the font the look implies, and every later step sizes its text and marks
    // from it.
    const QFont font = clearPlot(plot, look);
    QCPAxisRect* panel = addPlanePanel(plot, font);
    setRanges(panel, content);
    addHalfPlanes(plot, panel);
    if (content.dampingGuides)
        addDampingGuides(panel, font);
    const double markSize = emFraction(font, kMarkEms);
    // Copies, so the locus's open-loop poles and zeros can be added without changing content.
    std::vector<ZeroOrPole> poles = content.poles;
    std::vector<ZeroOrPole> zeros = content.zeros;
    if (content.locus) {
        addBranches(plot, panel, *content.locus, look.penScale);
        poles.insert(poles.end(), content.locus->openLoop.poles.begin(), content.locus->openLoop.poles.end());
        zeros.insert(zeros.end(), content.locus->openLoop.zeros.begin(), content.locus->openLoop.zeros.end());
    }
    // Zeros are added before poles, so a pole's cross is drawn over a zero's circle at the same
    // point.
    addMarks(panel, zeros, QCPScatterStyle::ssCircle, kZeroColor, markSize, zeroMarkName());
    addMarks(panel, poles, QCPScatterStyle::ssCross, kPoleColor, markSize, poleMarkName());
    addMultiplicities(panel, zeros, kZeroColor, font, markSize);
    addMultiplicities(panel, poles, kPoleColor, font, markSize);
    new EqualScaleKeeper(plot, panel);
    if (content.locus)
        addCrossings(plot, panel, *content.locus, content.constant, font, markSize);
}

bool encodeSPlaneGraph(const QString& path, const SPlaneGraphContent& content, QSizeF size, QByteArray& bytes,
                       QString& reason)
{
    return encodeDrawnGraph(
        path, size, [&](QCustomPlot& plot, const PlotLook& look) { drawSPlaneGraph(plot, content, look); }, bytes,
        reason);
}
