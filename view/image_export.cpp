/*
 * Turns the view into image bytes in the format named by the path's extension, and writes them
 * atomically. formatOf looks the lower-cased suffix up in a fixed table. writeImage sends raster
 * kinds through renderGraphImage and a QImageWriter with the table's encoder name, and SVG and PDF
 * through a vector device. Every format paints via paintCanvas, which fills the canvas white and
 * draws the pictureView of the view without selection marks. Encoding goes to a memory buffer, and
 * only a complete encoding reaches writeImageFile.
 */
#include "view/image_export.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "common/files/atomic_file_write.h"

#include "view/graph_drawing.h"
#include "view/graph_fit.h"
#include "view/painter_surface.h"

namespace {

enum class ImageKind { Raster, Svg, Pdf };

struct ImageFormat {
    const char* extension;
    ImageKind kind;
    const char* encoder;
};

// Several extensions share one encoder. The vector kinds have none, and writeImage never passes
// one to them.
constexpr ImageFormat kImageFormats[] = {
    {"bmp", ImageKind::Raster, "bmp"},  {"jpg", ImageKind::Raster, "jpeg"},
    {"jpeg", ImageKind::Raster, "jpeg"}, {"png", ImageKind::Raster, "png"},
    {"tif", ImageKind::Raster, "tiff"}, {"tiff", ImageKind::Raster, "tiff"},
    {"svg", ImageKind::Svg, nullptr},   {"pdf", ImageKind::Pdf, nullptr},
};

const ImageFormat* formatOf(const QString& path)
{
    // Only the last suffix counts, compared in lower case, so "graph.PNG" is PNG.
    const QString extension = QFileInfo(path).suffix().toLower();
    for (const ImageFormat& format : kImageFormats)
        if (extension == QLatin1String(format.extension))
            return &format;
    return nullptr;
}

void paintCanvas(QPainter& painter, const ViewData& view, const GraphFonts& fonts)
{
    // The fill comes first so every format has a white background, including the raster, whose
    // QImage starts with undefined pixels.
    painter.fillRect(QRect(0, 0, view.canvasSize.width, view.canvasSize.height), Qt::white);
    PainterSurface surface(painter);
    // pictureView measures on this same surface, so the fitted rectangle suits the fonts of the
    // device being drawn.
    drawGraph(surface, pictureView(view, fonts, surface), fonts, false);
}

bool writeRaster(QBuffer& buffer, const char* encoder, const ViewData& view, const GraphFonts& fonts)
{
    QImageWriter writer(&buffer, encoder);
    // The raster is rendered at canvas size and encoded into the buffer; the writer's result is
    // the only failure signal.
    return writer.write(renderGraphImage(view, fonts));
}

bool writeSvg(QBuffer& buffer, const ViewData& view, const GraphFonts& fonts)
{
    const QSize size(view.canvasSize.width, view.canvasSize.height);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // Size and view box both equal the canvas, so one SVG unit is one canvas pixel.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    paintCanvas(painter, view, fonts);
    return painter.end();
}

// One page of the canvas size, one point per canvas pixel.
bool writePdf(QBuffer& buffer, const ViewData& view, const GraphFonts& fonts)
{
    QPdfWriter writer(&buffer);
    // At 72 dpi one device pixel is one point, matching a page sized in points: an 800 x 600
    // canvas gives an 800 x 600 point page.
    writer.setResolution(72);
    writer.setPageSize(
        QPageSize(QSizeF(view.canvasSize.width, view.canvasSize.height), QPageSize::Point));
    // With no margins the painter's origin is the page corner, so the canvas fills the page.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    paintCanvas(painter, view, fonts);
    return painter.end();
}

bool writeImage(QBuffer& buffer, const ImageFormat& format, const ViewData& view,
                const GraphFonts& fonts)
{
    switch (format.kind) {
    case ImageKind::Raster:
        return writeRaster(buffer, format.encoder, view, fonts);
    case ImageKind::Svg:
        return writeSvg(buffer, view, fonts);
    case ImageKind::Pdf:
        return writePdf(buffer, view, fonts);
    }
    return false;
}

ImageStatus imageFailure(QString* reason, const QString& why)
{
    if (reason)
        *reason = why;
    return kImageSaveFailed;
}

}  // namespace

QImage renderGraphImage(const ViewData& view, const GraphFonts& fonts)
{
    QImage image(view.canvasSize.width, view.canvasSize.height, QImage::Format_RGB32);
    QPainter painter(&image);
    paintCanvas(painter, view, fonts);
    return image;
}

ImageStatus encodeGraphImage(const QString& path, const ViewData& view, const GraphFonts& fonts, QByteArray& bytes,
                             QString* reason)
{
    const ImageFormat* format = formatOf(path);
    if (!format)
        return imageFailure(reason,
                            QStringLiteral("no image format has the extension \"%1\"").arg(QFileInfo(path).suffix()));
    // Cleared first so the caller's array holds only this encoding.
    bytes.clear();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!writeImage(buffer, *format, view, fonts))
        return imageFailure(reason, QStringLiteral("the %1 encoder failed")
                                        .arg(QString::fromLatin1(format->extension).toUpper()));
    return kImageSaved;
}

ImageStatus saveGraphImage(const QString& path, const ViewData& view, const GraphFonts& fonts, QString* reason)
{
    // The whole image is made in memory first, so the file is only touched once it is complete.
    QByteArray bytes;
    const ImageStatus encoded = encodeGraphImage(path, view, fonts, bytes, reason);
    // kImageSaveFailed is negative as an int32, so a failed encoding returns here before any file
    // is opened.
    if (encoded < 0)
        return encoded;
    return writeImageFile(path, bytes, reason);
}

ImageStatus writeImageFile(const QString& path, const QByteArray& bytes, QString* reason)
{
    FileWriteFailure failure;
    if (!writeFileAtomically(QFile::encodeName(path).toStdString(), bytes.toStdString(), failure))
        return imageFailure(reason, QString::fromStdString(failure.reason));
    return kImageSaved;
}

QString saveImageFailedText(ImageStatus status)
{
    // The unsigned cast prints the code as hex digits without a minus sign.
    return QStringLiteral("Save image failed:\n%1").arg(static_cast<quint32>(status), 0, 16);
}
