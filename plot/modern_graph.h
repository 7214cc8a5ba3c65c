// The modern graph of a run, drawn off-screen into picture bytes: the Bode
// graph or the time graph by the run's mode.
#pragma once
#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <functional>

#include "analysis/model/view_data.h"
#include "plot/plot_look.h"

class QCustomPlot;

// Text stays readable when the picture is shrunk into a report: about 9 pt
// on a 160 x 100 mm page (453.5 x 283.5 pt), and never smaller than 9 pixels
// or points; lines are about 1 pt there. Both grow with the picture, as far
// as its shorter side, in the page's proportion, allows.
PlotLook lookForSize(QSizeF size);

void drawModernGraph(QCustomPlot& plot, const ViewData& view, const PlotLook& look);

// size: pixels for raster formats, points for PDF and SVG; the extension of
// path chooses the format. Needs a QApplication. false with reason set on failure.
bool encodeDrawnGraph(const QString& path, QSizeF size, const std::function<void(QCustomPlot&, const PlotLook&)>& draw,
                      QByteArray& bytes, QString& reason);
bool encodeModernGraph(const QString& path, const ViewData& view, QSizeF size, QByteArray& bytes, QString& reason);
