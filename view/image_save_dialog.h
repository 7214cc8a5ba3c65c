// The questions and the answer of the save-graph command.
#pragma once
#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <functional>

#include "plot/plot_export.h"
#include "view/image_export.h"

class QWidget;
struct PictureSize;

// The file-save dialog for the graph image; empty when the user cancels.
// A name typed without an extension gets the chosen type's, bmp for all files.
QString askGraphImagePath(QWidget* parent);

// The same for the modern graph, which PDF and SVG files take too, with the
// picture's size under the file type in the unit that fits it; size starts
// as given and ends as the dialog showed it.
QString askModernGraphImagePath(QWidget* parent, PictureSize& size);

// A modern graph's picture in format, at size: pixels for raster formats,
// points for PDF and SVG. false with reason set on failure.
using PictureEncoder = std::function<bool(PlotFormat format, QSizeF size, QByteArray& bytes, QString& reason)>;

// The save command of a modern graph: asks for the file and the size as
// askModernGraphImagePath does, draws the picture with encode and writes it
// through the one safe write path. A failure shows the message box below and
// leaves any old file as it was.
void saveModernGraphPicture(QWidget* parent, PictureSize& size, const PictureEncoder& encode);

// The failure message box, with an OK button only, naming the file and the reason.
void showSaveImageFailed(QWidget* parent, ImageStatus status, const QString& path, const QString& reason);
