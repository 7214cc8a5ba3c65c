#include "plot/graph_legend.h"

#include <algorithm>
#include <functional>
#include <qcustomplot.h>

#include "plot/layout_follower.h"
#include "plot/pixel_geometry.h"

namespace {

constexpr Qt::Alignment kCorners[] = {
    Qt::AlignTop | Qt::AlignRight, Qt::AlignTop | Qt::AlignLeft,
    Qt::AlignBottom | Qt::AlignRight, Qt::AlignBottom | Qt::AlignLeft,
};

// A box of size in the corner of area.
QRectF boxInCorner(const QRect& area, QSize size, Qt::Alignment corner)
{
    const double left = corner & Qt::AlignLeft ? area.left() : area.right() - size.width();
    const double top = corner & Qt::AlignTop ? area.top() : area.bottom() - size.height();
    return QRectF(left, top, size.width(), size.height());
}

// Whether a box, in pixels, would hide some of the curves.
using HidesCurves = std::function<bool(const QRectF& box)>;

class LegendPlacer : public LayoutFollower {
public:
    LegendPlacer(QCustomPlot& plot, QCPAxisRect* panel, QCPLegend* legend, HidesCurves hides)
        : LayoutFollower(plot), plot_(plot), panel_(panel), legend_(legend), hides_(std::move(hides))
    {
    }

protected:
    void followLayout() override
    {
        if (above_)
            return;
        const QSize size = legend_->outerRect().size();
        for (Qt::Alignment corner : kCorners) {
            if (!hides_(boxInCorner(panel_->rect(), size, corner))) {
                panel_->insetLayout()->setInsetAlignment(0, corner);
                panel_->insetLayout()->update(QCPLayoutElement::upLayout);
                return;
            }
        }
        moveAbovePanels();
    }

private:
    // A row of entries over the panels' full width, with no frame.
    void moveAbovePanels()
    {
        above_ = true;
        panel_->insetLayout()->take(legend_);
        panel_->insetLayout()->simplify();
        QCPLayoutGrid* layout = plot_.plotLayout();
        layout->insertRow(0);
        layout->addElement(0, 0, legend_);
        layout->setRowStretchFactor(0, 0.001);
        int widest = 1;
        for (int i = 0; i < legend_->itemCount(); ++i)
            widest = std::max(widest, legend_->item(i)->minimumOuterSizeHint().width());
        legend_->setWrap(std::max(1, plot_.viewport().width() / widest - 1));
        legend_->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
        legend_->setBorderPen(Qt::NoPen);
        layOutAgain(plot_);
    }

    QCustomPlot& plot_;
    QCPAxisRect* panel_;
    QCPLegend* legend_;
    HidesCurves hides_;
    bool above_ = false;
};

template <typename Plottable>
void addLegend(QCustomPlot& plot, QCPAxisRect* panel, const std::vector<Plottable*>& entries, const QFont& font,
               HidesCurves hides)
{
    auto* legend = new QCPLegend;
    panel->insetLayout()->addElement(legend, kCorners[0]);
    legend->setLayer(QLatin1String("legend"));
    legend->setFont(font);
    legend->setBrush(QColor(255, 255, 255, 230));
    for (Plottable* entry : entries)
        entry->addToLegend(legend);
    new LegendPlacer(plot, panel, legend, std::move(hides));
}

}  // namespace

void addGraphLegend(QCustomPlot& plot, QCPAxisRect* panel, const std::vector<QCPGraph*>& entries, const QFont& font)
{
    addLegend(plot, panel, entries, font, [panel](const QRectF& box) { return anyGraphMeets(panel->graphs(), box); });
}

void addCurveLegend(QCustomPlot& plot, QCPAxisRect* panel, const std::vector<QCPCurve*>& entries,
                    const std::vector<QCPCurve*>& avoided, const QFont& font)
{
    std::vector<QCPCurve*> hidden = entries;
    hidden.insert(hidden.end(), avoided.begin(), avoided.end());
    addLegend(plot, panel, entries, font, [hidden](const QRectF& box) {
        return std::any_of(hidden.begin(), hidden.end(), [&](const QCPCurve* curve) { return curveMeets(*curve, box); });
    });
}
