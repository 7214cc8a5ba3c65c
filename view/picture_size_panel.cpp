/*
 * Builds the size row shown under the modern save dialog's file type, and converts a PictureSize
 * into the drawing size a format needs. The row holds two stacked pages, one with pixel spin boxes
 * and one with millimetre spin boxes. showUnitFor shows one page while both keep their values, and
 * size() reads all four boxes whichever page is shown.
 */
#include "view/picture_size_panel.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>

namespace {

// Spin box limits. QSpinBox::setValue clamps a start value outside them, so a stored 12000 pixels
// becomes 10000.
constexpr int kPixelsMin = 16;
constexpr int kPixelsMax = 10000;
constexpr double kMillimetresMin = 20;
constexpr double kMillimetresMax = 1000;
// 72 points to the inch over 25.4 mm to the inch, about 2.835 points per millimetre.
constexpr double kPointsPerMillimetre = 72 / 25.4;

QSpinBox* pixelBox(const char* name, int value, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    // The object names identify each box by name.
    box->setObjectName(QLatin1String(name));
    box->setRange(kPixelsMin, kPixelsMax);
    box->setValue(value);
    return box;
}

QDoubleSpinBox* millimetreBox(const char* name, double value, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // Millimetres are edited to one decimal place.
    box->setDecimals(1);
    box->setRange(kMillimetresMin, kMillimetresMax);
    box->setValue(value);
    return box;
}

// "width × height unit" on one line.
QWidget* sizeRow(QWidget* width, QWidget* height, const QString& unit)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(width);
    layout->addWidget(new QLabel(QStringLiteral("×"), row));
    layout->addWidget(height);
    layout->addWidget(new QLabel(unit, row));
    layout->addStretch();
    return row;
}

}  // namespace

QSizeF plotSizeFor(const PictureSize& size, PlotFormat format)
{
    // For example, 160 × 100 mm gives about 453.5 × 283.5 points for PDF or SVG; raster formats
    // take the pixels as they are.
    return isVectorFormat(format) ? size.millimetres * kPointsPerMillimetre : QSizeF(size.pixels);
}

PictureSizePanel::PictureSizePanel(const PictureSize& start, QWidget* parent)
    : QWidget(parent),
      units_(new QStackedWidget(this)),
      widthPixels_(pixelBox("pictureWidthPixels", start.pixels.width(), this)),
      heightPixels_(pixelBox("pictureHeightPixels", start.pixels.height(), this)),
      widthMillimetres_(millimetreBox("pictureWidthMillimetres", start.millimetres.width(), this)),
      heightMillimetres_(millimetreBox("pictureHeightMillimetres", start.millimetres.height(), this))
{
    // Page 0 holds pixels and page 1 millimetres; showUnitFor relies on this order.
    units_->addWidget(sizeRow(widthPixels_, heightPixels_, tr("ピクセル")));
    units_->addWidget(sizeRow(widthMillimetres_, heightMillimetres_, QStringLiteral("mm")));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("画像サイズ:"), this));
    // The stretch factor 1 gives the unit pages the room left after the label.
    layout->addWidget(units_, 1);
}

void PictureSizePanel::showUnitFor(bool vectorType) { units_->setCurrentIndex(vectorType ? 1 : 0); }

PictureSize PictureSizePanel::size() const
{
    return PictureSize{QSize(widthPixels_->value(), heightPixels_->value()),
                       QSizeF(widthMillimetres_->value(), heightMillimetres_->value())};
}
