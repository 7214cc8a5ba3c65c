// The modern graph as the bytes of a picture file. Raster formats draw at a
// pixel size; PDF and SVG draw at 72 dpi, so a size in points is the page
// size and text sizes are points.
#pragma once
#include <QByteArray>
#include <QSizeF>
#include <QString>

class QCustomPlot;

// Marks that belong on the screen only, such as the cursor readout, are drawn
// on this layer; pictures leave it out.
constexpr const char* kScreenOnlyLayer = "screen-only";

enum class PlotFormat { Png, Jpeg, Bmp, Tiff, Pdf, Svg };

// The format the file name's extension names; false when it names none.
bool plotFormatOf(const QString& path, PlotFormat& format);
bool isVectorFormat(PlotFormat format);

// size: pixels for raster formats, points for PDF and SVG. false with reason set on failure.
bool encodePlot(QCustomPlot& plot, PlotFormat format, QSizeF size, QByteArray& bytes, QString& reason);
// An SVG drawn in pixels that says it is size at dpi: a document takes it at that physical size.
bool encodeSvgAtResolution(QCustomPlot& plot, QSize size, int dpi, QByteArray& bytes, QString& reason);
