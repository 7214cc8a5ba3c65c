// The modern graph as the window shows it, drawn again for a picture: the
// same run and the shown plot's axis ranges (its zoom and pan), without
// anything drawn over it while the user explores it.
#pragma once
#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <functional>

#include "plot/plot_export.h"
#include "plot/plot_look.h"

class QCPPainter;
class QCustomPlot;
class QMimeData;
class QRectF;

// Draws the shown graph again, from its data, into a picture's plot.
using GraphDrawing = std::function<void(QCustomPlot&, const PlotLook&)>;

// The look of the screen for a picture width wide (pixels, or points for PDF
// and SVG) of the graph shown shownWidth pixels wide: text and lines in the
// same proportion to the width, so that the picture is laid out as the screen.
PlotLook pictureLook(const PlotLook& screen, double shownWidth, double width);

// size: pixels for raster formats, points for PDF and SVG. false with reason set on failure.
bool encodeShownGraph(const QCustomPlot& shown, const GraphDrawing& draw, const PlotLook& screen, PlotFormat format,
                      QSizeF size, QByteArray& bytes, QString& reason);

// The picture at the shown size and look, as an image and as SVG
// ("image/svg+xml"), both at the screen's resolution: pasted into a document
// they take the size the graph has on screen, with text as large as there.
QMimeData* shownGraphMimeData(const QCustomPlot& shown, const GraphDrawing& draw, const PlotLook& screen);

// The picture in the shown proportions, as large as fits the area (in the
// painter's device pixels at dpi), at the area's top left.
void paintShownGraph(const QCustomPlot& shown, const GraphDrawing& draw, const PlotLook& screen, QCPPainter& painter,
                     const QRectF& area, int dpi);
