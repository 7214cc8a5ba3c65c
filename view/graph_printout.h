// Printing the graph, on a printer or into a PDF file when the print dialog
// says so. Qt's printer writes such a file in place and does not notice a
// write that failed (a full disk leaves the old file cut and says nothing), so
// a printout into a file is made in memory and put in place by the one safe
// write path instead.
#pragma once
#include <QString>
#include <functional>

class QPaintDevice;
class QPrinter;
class QRectF;
struct GraphFonts;
struct ViewData;

// Draws the one page on device; page is its printable area in the device's
// pixels, dpi their resolution. False when the device cannot be drawn on.
using PagePainting = std::function<bool(QPaintDevice& device, const QRectF& page, int dpi)>;

// False with a message naming the file (or printer) and the system's reason
// when the printout failed.
bool printPage(QPrinter& printer, const PagePainting& paint, QString& failure);

// The classic canvas fills the page, its proportions kept.
bool printGraph(QPrinter& printer, const ViewData& view, const GraphFonts& fonts, QString& failure);
