#include "plot/end_label_room.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <qcustomplot.h>

#include "plot/axis_tickers.h"
#include "plot/layout_follower.h"

namespace {

// Pixels kept between a label and the picture's edge.
constexpr int kEdgeGap = 2;
// Labels along an axis stand at least this many of their heights (or of an
// em beside their widths) apart from one tick to the next.
constexpr double kLabelPitch = 1.6;

// The steps whose labels fit along the axis at its present length.
int stepsThatFit(const QCPAxis& axis)
{
    const QFontMetricsF metrics(axis.tickLabelFont());
    double pitch = kLabelPitch * metrics.height();
    if (axis.orientation() == Qt::Horizontal) {
        double widest = 0;
        for (const QString& label : axis.tickVectorLabels())
            widest = std::max(widest, metrics.horizontalAdvance(label));
        pitch = widest + kLabelPitch * metrics.height();
    }
    const int length = axis.orientation() == Qt::Horizontal ? axis.axisRect()->width() : axis.axisRect()->height();
    return std::max(1, static_cast<int>(length / pitch));
}

// Whether the axis's step ticker took fewer steps, so that the axis must be laid out again.
bool fitSteps(QCPAxis* axis)
{
    auto* ticker = dynamic_cast<StepTicker*>(axis->ticker().data());
    if (!ticker || !axis->tickLabels())
        return false;
    const int fit = stepsThatFit(*axis);
    const int steps = fit >= ticker->tickCount() ? 0 : fit;
    if (steps == ticker->stepsThatFit())
        return false;
    ticker->setStepsThatFit(steps);
    return true;
}

// After each layout: the panel's right and top margins grown until the end
// labels fit inside the picture; they never shrink, so the layout settles.
class EndLabelRoom : public LayoutFollower {
public:
    EndLabelRoom(QCustomPlot& plot, QCPAxisRect* panel) : LayoutFollower(plot), plot_(plot), panel_(panel) {}

protected:
    void followLayout() override
    {
        QMargins least = panel_->minimumMargins();
        const QMargins before = least;
        const QRect picture = plot_.viewport();
        const QCPAxis* bottom = panel_->axis(QCPAxis::atBottom);
        if (bottom->tickLabels() && !bottom->tickVector().isEmpty()) {
            const QFontMetrics metrics(bottom->tickLabelFont());
            const double x = bottom->coordToPixel(bottom->tickVector().last());
            const int reach = static_cast<int>(std::ceil(x + metrics.horizontalAdvance(bottom->tickVectorLabels().last()) / 2.0));
            least.setRight(std::max(least.right(), panel_->margins().right() + reach + kEdgeGap - picture.right()));
        }
        const QCPAxis* left = panel_->axis(QCPAxis::atLeft);
        if (left->tickLabels() && !left->tickVector().isEmpty()) {
            const QFontMetrics metrics(left->tickLabelFont());
            const double y = left->coordToPixel(left->tickVector().last());
            const int reach = static_cast<int>(std::floor(y - metrics.height() / 2.0));
            least.setTop(std::max(least.top(), panel_->margins().top() + picture.top() + kEdgeGap - reach));
        }
        bool stepsChanged = false;
        for (QCPAxis* axis : {panel_->axis(QCPAxis::atLeft), panel_->axis(QCPAxis::atBottom)})
            stepsChanged |= fitSteps(axis);
        if (least == before && !stepsChanged)
            return;
        panel_->setMinimumMargins(least);
        layOutAgain(plot_);
    }

private:
    QCustomPlot& plot_;
    QCPAxisRect* panel_;
};

}  // namespace

void keepEndLabels(QCustomPlot& plot, QCPAxisRect* panel)
{
    QCPAxis* bottom = panel->axis(QCPAxis::atBottom);
    const QFontMetrics metrics(panel->axis(QCPAxis::atLeft)->tickLabelFont());
    const int halfLine = metrics.height() / 2 + kEdgeGap;
    if (bottom->tickLabels())
        bottom->setTickLabelPadding(std::max(bottom->tickLabelPadding(), halfLine));
    // Above and below, half a line for the end labels is room enough: panels
    // one above the other stand no further apart than their labels need;
    // beside them an em.
    const int em = metrics.height();
    panel->setMinimumMargins(QMargins(em, halfLine, em, halfLine));
    new EndLabelRoom(plot, panel);
}
