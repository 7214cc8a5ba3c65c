#include "plot/equal_scale.h"

#include <algorithm>

namespace {

QCPRange widenedAboutMiddle(const QCPRange& range, double size)
{
    const double middle = range.center();
    return QCPRange(middle - size / 2, middle + size / 2);
}

}  // namespace

EqualScaleKeeper::EqualScaleKeeper(QCustomPlot& plot, QCPAxisRect* panel)
    : LayoutFollower(plot), plot_(plot), panel_(panel)
{
    wantedX_ = panel->axis(QCPAxis::atBottom)->range();
    wantedY_ = panel->axis(QCPAxis::atLeft)->range();
}

void EqualScaleKeeper::followLayout()
{
    QCPAxis* x = panel_->axis(QCPAxis::atBottom);
    QCPAxis* y = panel_->axis(QCPAxis::atLeft);
    if (x->range() != setX_ || y->range() != setY_) {
        wantedX_ = x->range();
        wantedY_ = y->range();
    }
    // The tick labels' width can change with the ranges, and with it the
    // panel's size: a second fit after laying out again settles it.
    for (int round = 0; round < 2; ++round) {
        const double width = std::max(1, panel_->width());
        const double height = std::max(1, panel_->height());
        const double unitsPerPixel = std::max(wantedX_.size() / width, wantedY_.size() / height);
        setX_ = widenedAboutMiddle(wantedX_, unitsPerPixel * width);
        setY_ = widenedAboutMiddle(wantedY_, unitsPerPixel * height);
        x->setRange(setX_);
        y->setRange(setY_);
        layOutAgain(plot_);
    }
}
