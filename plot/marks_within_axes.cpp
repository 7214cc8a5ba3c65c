/*
 * After each layout, each tracked mark is shown only while every one of its plot-coordinate
 * positions is finite and inside its axis' current range.
 */
#include "plot/marks_within_axes.h"

#include <cmath>
#include <qcustomplot.h>

namespace {

bool coordinateShown(QCPItemPosition::PositionType type, const QCPAxis* axis, double value)
{
    // Positions given in pixels or axis-rect fractions always pass. A plot coordinate needs an
    // axis, a finite value and a place within the range.
    return type != QCPItemPosition::ptPlotCoords || (axis && std::isfinite(value) && axis->range().contains(value));
}

bool withinAxes(const QCPAbstractItem& mark)
{
    for (const QCPItemPosition* position : mark.positions()) {
        if (!coordinateShown(position->typeX(), position->keyAxis(), position->coords().x()) ||
            !coordinateShown(position->typeY(), position->valueAxis(), position->coords().y()))
            return false;
    }
    return true;
}

}  // namespace

void MarksWithinAxes::add(QCPAbstractItem* mark)
{
    marks_.push_back(mark);
}

void MarksWithinAxes::followLayout()
{
    // QPointer turns marks deleted since add into null, so they are skipped.
    for (const QPointer<QCPAbstractItem>& mark : marks_)
        if (mark)
            mark->setVisible(withinAxes(*mark));
}
