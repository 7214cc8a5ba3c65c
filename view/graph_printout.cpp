/*
 * Prints the graph through a PagePainting callback that draws one page on a paint device.
 * printPage picks the target. A printer set to PDF output with a file name gets a QPdfWriter over
 * a memory buffer, copying the printer's version, resolution, layout, creator and title, and its
 * bytes go through writeFileAtomically. Any other printer is painted directly. printGraph's
 * painting scales the classic canvas onto the page, and printModernGraph's paints a heading line
 * and hands the rest of the page to the caller's GraphPainting.
 */
#include "view/graph_printout.h"

#include <algorithm>

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <qcustomplot.h>

#include "common/files/atomic_file_write.h"
#include "view/graph_drawing.h"
#include "view/painter_surface.h"

namespace {

// Like a saved image, the printout leaves out the selection marks.
bool paintPage(QPaintDevice& device, const QRectF& page, const ViewData& view, const GraphFonts& fonts)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const CanvasSize canvas = view.canvasSize;
    // The smaller ratio keeps the proportions. An 800 x 600 canvas on a 4000 x 4000 page scales by
    // 5, filling the width and leaving 1000 pixels below.
    const qreal scale = std::min(page.width() / canvas.width, page.height() / canvas.height);
    painter.scale(scale, scale);
    PainterSurface surface(painter);
    drawGraph(surface, view, fonts, false);
    // end() reports whether painting completed, and that becomes the page's result.
    return painter.end();
}

// Small print, about the size of a footnote, whatever the printer's resolution.
constexpr double kHeadingPoints = 8;
constexpr double kPointsPerInch = 72;

// The heading's line at the top of the page; returns the height it takes, with
// a gap of half a line under it.
qreal paintHeading(QPainter& painter, const QRectF& page, int dpi, const PrintoutHeading& heading)
{
    QFont font = painter.font();
    // Points become device pixels: at 600 dpi, 8 * 600 / 72 = 66.7 rounds to 67. The lower bound
    // of 1 keeps a valid size at a tiny dpi.
    font.setPixelSize(std::max(1, qRound(kHeadingPoints * dpi / kPointsPerInch)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const qreal line = painter.fontMetrics().height();
    const QRectF text(page.topLeft(), QSizeF(page.width(), line));
    // Both texts share the one-line rectangle, aligned to opposite sides.
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, heading.fileName);
    painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                     heading.date.toString(Qt::ISODate));
    return line * 1.5;
}

bool paintHeadedPage(QPaintDevice& device, const QRectF& page, int dpi, const PrintoutHeading& heading,
                     const GraphPainting& graph)
{
    // QCPPainter, because the GraphPainting callback declares that painter type.
    QCPPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal headingHeight = paintHeading(painter, page, dpi, heading);
    // The graph gets the page minus the heading's height at the top; the other edges are
    // unchanged.
    graph(painter, page.adjusted(0, headingHeight, 0, 0), dpi);
    return painter.end();
}

// A painter on a printer starts at the printable area's top left, not at the paper's.
QRectF atOrigin(const QRectF& printable)
{
    // Keeps the printable size but drops its offset, so page coordinates start at the painter's
    // origin.
    return QRectF(QPointF(0, 0), printable.size());
}

bool printsIntoFile(const QPrinter& printer)
{
    // A PDF format without a file name falls through to painting on the printer itself.
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

// The same page as the printer's, in a PDF made in memory.
bool printIntoFile(const QPrinter& printer, const PagePainting& paint, QString& failure)
{
    const QString path = printer.outputFileName();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer is opened for writing before the writer uses it, and bytes collects the whole
    // PDF.
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPdfVersion(printer.pdfVersion());
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    writer.setCreator(printer.creator());
    writer.setTitle(printer.docName());
    // The page is the copied layout's paint rectangle in pixels at the copied resolution.
    if (!paint(writer, atOrigin(writer.pageLayout().paintRectPixels(writer.resolution())), writer.resolution())) {
        failure = QStringLiteral("Couldn't print to %1: the PDF could not be made").arg(path);
        return false;
    }
    FileWriteFailure written;
    // This is reached only after painting succeeded, so a failed PDF leaves the file untouched.
    // The path goes through Qt's file-name encoding.
    if (!writeFileAtomically(QFile::encodeName(path).toStdString(), bytes.toStdString(), written)) {
        failure = QStringLiteral("Couldn't write %1: %2").arg(path, QString::fromStdString(written.reason));
        return false;
    }
    return true;
}

}  // namespace

bool printPage(QPrinter& printer, const PagePainting& paint, QString& failure)
{
    if (printsIntoFile(printer))
        return printIntoFile(printer, paint, failure);
    // On a real printer the page is the printer's page rectangle in device pixels.
    if (paint(printer, atOrigin(printer.pageRect(QPrinter::DevicePixel)), printer.resolution()))
        return true;
    failure = QStringLiteral("Couldn't print to %1").arg(printer.printerName());
    return false;
}

bool printGraph(QPrinter& printer, const ViewData& view, const GraphFonts& fonts, QString& failure)
{
    // The classic canvas is scaled to fit the page, so dpi plays no part here.
    return printPage(
        printer, [&](QPaintDevice& device, const QRectF& page, int) { return paintPage(device, page, view, fonts); },
        failure);
}

bool printModernGraph(QPrinter& printer, const PrintoutHeading& heading, const GraphPainting& graph,
                      QString& failure)
{
    return printPage(
        printer,
        [&](QPaintDevice& device, const QRectF& page, int dpi) {
            return paintHeadedPage(device, page, dpi, heading, graph);
        },
        failure);
}
