#include "plot/curve_palette.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Colours that stay apart for readers with a colour deficiency too.
constexpr Colorref kColorCycle[] = {
    rgb(213, 94, 0), rgb(0, 158, 115), rgb(204, 121, 167), rgb(230, 159, 0),
    rgb(86, 180, 233), rgb(0, 114, 178), rgb(0, 0, 0),
};
// Four patterns against six or seven colours: the pairs repeat only after 24 curves.
constexpr Qt::PenStyle kDashCycle[] = {Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};

// How far towards white a lighter curve's colour moves.
constexpr double kLighterBlend = 0.5;

unsigned towardsWhite(unsigned channel)
{
    return static_cast<unsigned>(channel + (255 - channel) * kLighterBlend);
}

// The cycle's colours without the pane's own, which the first curve has.
Colorref cycleColor(size_t position, Colorref paneColor)
{
    std::vector<Colorref> cycle;
    for (Colorref color : kColorCycle)
        if (color != paneColor)
            cycle.push_back(color);
    return cycle[position % cycle.size()];
}

}  // namespace

Colorref lighterColor(Colorref color)
{
    return rgb(towardsWhite(redOf(color)), towardsWhite(greenOf(color)), towardsWhite(blueOf(color)));
}

CurveLook familyCurveLook(const CurveLook& paneLook, const CurveLabel& label, size_t index)
{
    CurveLook look = paneLook;
    if (index > 0) {
        look.color = cycleColor(index - 1, paneLook.color);
        look.dash = kDashCycle[(index - 1) % std::size(kDashCycle)];
    }
    if (label.color)
        look.color = *label.color;
    if (label.lighter) {
        look.color = lighterColor(look.color);
        look.lineWidth = std::max(1, look.lineWidth - 1);
        look.markers = PointMarks::None;
        look.lines = true;
    }
    return look;
}
