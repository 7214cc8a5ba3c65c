// The size of a saved modern picture, chosen under the file type of the save
// dialog: pixels for the raster types, millimetres for PDF and SVG.
#pragma once
#include <QSize>
#include <QSizeF>
#include <QWidget>

#include "plot/plot_export.h"

class QDoubleSpinBox;
class QSpinBox;
class QStackedWidget;

struct PictureSize {
    QSize pixels{800, 500};
    QSizeF millimetres{160, 100};  // a report column
};

// The size a picture of format is drawn at: pixels for raster formats,
// points for PDF and SVG.
QSizeF plotSizeFor(const PictureSize& size, PlotFormat format);

class PictureSizePanel : public QWidget {
    Q_OBJECT
public:
    PictureSizePanel(const PictureSize& start, QWidget* parent);

    // Millimetres for a vector type, pixels for any other.
    void showUnitFor(bool vectorType);
    PictureSize size() const;

private:
    QStackedWidget* units_;
    QSpinBox* widthPixels_;
    QSpinBox* heightPixels_;
    QDoubleSpinBox* widthMillimetres_;
    QDoubleSpinBox* heightMillimetres_;
};
