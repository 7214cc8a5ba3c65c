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
        if (beside_) {
            fitColumns();
            return;
        }
        const QSize size = legend_->outerRect().size();
        for (Qt::Alignment corner : kCorners) {
            if (!hides_(boxInCorner(panel_->rect(), size, corner))) {
                panel_->insetLayout()->setInsetAlignment(0, corner);
                panel_->insetLayout()->update(QCPLayoutElement::upLayout);
                return;
            }
        }
        moveBesidePanels();
    }

private:
    // Every corner would hide a curve: the legend goes to the right of the
    // panels, at their top, in as many columns as its entries need to fit
    // the picture's height. The panels narrow alike and keep their shared axis.
    void moveBesidePanels()
    {
        beside_ = true;
        panel_->insetLayout()->take(legend_);
        panel_->insetLayout()->simplify();
        QCPLayoutGrid* layout = plot_.plotLayout();
        auto* panels = new QCPLayoutGrid;
        panels->setRowSpacing(layout->rowSpacing());
        const int rows = layout->rowCount();
        for (int row = 0; row < rows; ++row) {
            QCPLayoutElement* element = layout->element(row, 0);
            const double stretch = layout->rowStretchFactors().value(row, 1);
            if (element && layout->take(element)) {
                panels->addElement(row, 0, element);
                panels->setRowStretchFactor(row, stretch);
            }
        }
        layout->simplify();
        layout->addElement(0, 0, panels);
        auto* side = new QCPLayoutGrid;
        side->addElement(0, 0, legend_);
        side->addElement(1, 0, new QCPLayoutElement);
        side->setRowStretchFactor(0, 0.001);
        layout->addElement(0, 1, side);
        layout->setColumnStretchFactor(1, 0.001);
        legend_->setFillOrder(QCPLayoutGrid::foRowsFirst, true);
        fitColumns();
        layOutAgain(plot_);
    }

    // Entries fill a column down to the picture's bottom before the next column starts.
    void fitColumns()
    {
        int tallest = 1;
        for (int i = 0; i < legend_->itemCount(); ++i)
            tallest = std::max(tallest, legend_->item(i)->minimumOuterSizeHint().height() + legend_->rowSpacing());
        const QMargins margins = legend_->margins();
        const int room = plot_.viewport().height() - margins.top() - margins.bottom();
        const int perColumn = std::max(1, room / tallest);
        if (legend_->wrap() == perColumn)
            return;
        legend_->setWrap(perColumn);
        legend_->setFillOrder(QCPLayoutGrid::foRowsFirst, true);
        layOutAgain(plot_);
    }

    QCustomPlot& plot_;
    QCPAxisRect* panel_;
    QCPLegend* legend_;
    HidesCurves hides_;
    bool beside_ = false;
};

// The samples as high as a line of text, so that each name stands level with
// its sample, and the box's room in proportion to the text, at any text size.
void sizeToText(QCPLegend& legend, const QFont& font)
{
    const QFontMetrics metrics(font);
    const int em = std::max(1, font.pixelSize());
    legend.setIconSize(QSize(em * 5 / 2, metrics.height()));
    legend.setIconTextPadding(std::max(1, em / 2));
    legend.setRowSpacing(std::max(0, em / 6));
    legend.setColumnSpacing(em);
    legend.setMargins(QMargins(em / 2, em / 3, em / 2, em / 3));
}

template <typename Plottable>
void addLegend(QCustomPlot& plot, QCPAxisRect* panel, const std::vector<Plottable*>& entries, const QFont& font,
               HidesCurves hides)
{
    auto* legend = new QCPLegend;
    panel->insetLayout()->addElement(legend, kCorners[0]);
    legend->setLayer(QLatin1String("legend"));
    legend->setFont(font);
    sizeToText(*legend, font);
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
