#include "plot/graph_legend.h"

#include <algorithm>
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

class LegendPlacer : public LayoutFollower {
public:
    LegendPlacer(QCustomPlot& plot, QCPAxisRect* panel, QCPLegend* legend)
        : LayoutFollower(plot), plot_(plot), panel_(panel), legend_(legend)
    {
    }

protected:
    void followLayout() override
    {
        if (above_)
            return;
        const QList<QCPGraph*> curves = panel_->graphs();
        const QSize size = legend_->outerRect().size();
        for (Qt::Alignment corner : kCorners) {
            if (!anyGraphMeets(curves, boxInCorner(panel_->rect(), size, corner))) {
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
    bool above_ = false;
};

}  // namespace

void addGraphLegend(QCustomPlot& plot, QCPAxisRect* panel, const std::vector<QCPGraph*>& entries, const QFont& font)
{
    auto* legend = new QCPLegend;
    panel->insetLayout()->addElement(legend, kCorners[0]);
    legend->setLayer(QLatin1String("legend"));
    legend->setFont(font);
    legend->setBrush(QColor(255, 255, 255, 230));
    for (QCPGraph* graph : entries)
        graph->addToLegend(legend);
    new LegendPlacer(plot, panel, legend);
}
