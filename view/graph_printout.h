// Printing the graph, on a printer or into a PDF file when the print dialog
// says so. Qt's printer writes such a file in place and does not notice a
// write that failed (a full disk leaves the old file cut and says nothing), so
// a printout into a file is made in memory and put in place by the one safe
// write path instead.
#pragma once
#include <QDate>
#include <QString>
#include <functional>

class QCPPainter;
class QPaintDevice;
class QPrinter;
class QRectF;
struct GraphFonts;
struct ViewData;

// Draws the one page on device; page is its printable area in the device's
// pixels, placed where a painter on the device starts, dpi their resolution.
// False when the device cannot be drawn on.
using PagePainting = std::function<bool(QPaintDevice& device, const QRectF& page, int dpi)>;

// False with a message naming the file (or printer) and the system's reason
// when the printout failed.
bool printPage(QPrinter& printer, const PagePainting& paint, QString& failure);

// The classic canvas fills the page, its proportions kept.
bool printGraph(QPrinter& printer, const ViewData& view, const GraphFonts& fonts, QString& failure);

// The line over a modern printout.
struct PrintoutHeading {
    QString fileName;
    QDate date;
};

// Draws the graph into area (the painter's device pixels at dpi), as large as fits.
using GraphPainting = std::function<void(QCPPainter& painter, const QRectF& area, int dpi)>;

// The modern graph across the printable width, under a small line with the
// file name on the left and the date on the right.
bool printModernGraph(QPrinter& printer, const PrintoutHeading& heading, const GraphPainting& graph,
                      QString& failure);
