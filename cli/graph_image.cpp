// The image part of brenno-cli: draws the classic graph with the desktop
// application's graph code, the modern graph with the plot part.
#include "cli/graph_image.h"

#include <QApplication>
#include <QFile>
#include <QHashFunctions>

#include <cstdio>
#include <string>
#include <type_traits>

#include "plot/loop_graph.h"
#include "plot/modern_graph.h"
#include "plot/s_plane_graph.h"
#include "view/image_export.h"

namespace {

// Standard error carries the run's message alone: Qt's notes about the
// session environment (no runtime directory, no display) are not for the user.
void quietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Fonts and painters need a GUI application, and the modern graph, a widget,
// a widget application; the offscreen platform needs no display. One picture
// is drawn per command, so the style of the first decides.
void ensureGuiApplication(GraphStyle style)
{
    if (QGuiApplication::instance())
        return;
    // The PDF writer keeps its fonts in a hash: with a fixed seed the same
    // command writes the same bytes, so that a picture can be compared with the last.
    QHashSeed::setDeterministicGlobalSeed();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "brenno-cli";
    static char* argv[] = {name, nullptr};
    qInstallMessageHandler(quietQtNotes);
    if (style == GRAPH_STYLE_MODERN)
        static QApplication widgetApplication(argc, argv);
    else
        static QGuiApplication application(argc, argv);
}

constexpr double kPointsPerMillimetre = 72 / 25.4;

// A raster picture takes the canvas in pixels; PDF and SVG take the page
// asked for, or the canvas's numbers in points.
QSizeF modernGraphSize(CanvasSize canvas, const ImageRequest& request)
{
    if (request.pageWidthMm > 0)
        return QSizeF(request.pageWidthMm, request.pageHeightMm) * kPointsPerMillimetre;
    return QSizeF(canvas.width, canvas.height);
}

bool takePicture(bool encoded, const QByteArray& picture, const QString& reason, const std::string& path,
                 std::string& bytes, std::string& error)
{
    if (encoded) {
        bytes = picture.toStdString();
        return true;
    }
    error = path + ": the graph could not be drawn: " + reason.toStdString();
    return false;
}

bool modernGraphBytes(const std::string& path, const ViewData& view, const ImageRequest& request, std::string& bytes,
                      std::string& error)
{
    QByteArray picture;
    QString reason;
    const QSizeF size = modernGraphSize(view.canvasSize, request);
    const bool encoded = encodeModernGraph(QFile::decodeName(path.c_str()), view, size, picture, reason);
    return takePicture(encoded, picture, reason, path, bytes, error);
}

}  // namespace

// The image part's entry point, looked up by name when brenno-cli loads it.
extern "C" bool brennoGraphImageBytes(const std::string& path, const ViewData& view, const ImageRequest& request,
                                      std::string& bytes, std::string& error)
{
    ensureGuiApplication(request.style);
    if (request.style == GRAPH_STYLE_MODERN)
        return modernGraphBytes(path, view, request, bytes, error);
    QByteArray picture;
    QString reason;
    const ImageStatus status = encodeGraphImage(QFile::decodeName(path.c_str()), view, GraphFonts{}, picture, &reason);
    if (status >= 0) {
        bytes = picture.toStdString();
        return true;
    }
    error = path + ": " + saveImageFailedText(status).replace('\n', ' ').toStdString() + ": " + reason.toStdString();
    return false;
}

// The Nyquist and Nichols graphs exist in the modern style only.
extern "C" bool brennoLoopImageBytes(const std::string& path, const LoopImage& image, const ImageRequest& request,
                                     std::string& bytes, std::string& error)
{
    ensureGuiApplication(GRAPH_STYLE_MODERN);
    LoopGraphRequest loop;
    loop.kind = image.nichols ? LoopGraphKind::Nichols : LoopGraphKind::Nyquist;
    loop.bode = image.bode;
    loop.nicholsView = image.wrapPhase < 0    ? NicholsPhaseView::Auto
                       : image.wrapPhase == 0 ? NicholsPhaseView::Unwrapped
                                              : NicholsPhaseView::Wrapped;
    std::vector<NamedLoopCurve> curves;
    for (size_t i = 0; i < image.curves.size(); ++i)
        curves.push_back({CurveLabel{QString::fromStdString(image.legends[i]), std::nullopt, false}, image.curves[i]});
    QByteArray picture;
    QString reason;
    const bool encoded = encodeLoopGraph(QFile::decodeName(path.c_str()), curves, loop,
                                         modernGraphSize(image.canvas, request), picture, reason);
    return takePicture(encoded, picture, reason, path, bytes, error);
}

// The s-plane graph exists in the modern style only.
extern "C" bool brennoSPlaneImageBytes(const std::string& path, const SPlaneImage& image, const ImageRequest& request,
                                       std::string& bytes, std::string& error)
{
    ensureGuiApplication(GRAPH_STYLE_MODERN);
    SPlaneGraphContent content;
    content.poles = image.poles;
    content.zeros = image.zeros;
    content.locus = image.locus;
    content.constant = QString::fromStdString(image.constant);
    content.region = image.region;
    content.dampingGuides = image.dampingGuides;
    QByteArray picture;
    QString reason;
    const bool encoded = encodeSPlaneGraph(QFile::decodeName(path.c_str()), content,
                                           modernGraphSize(image.canvas, request), picture, reason);
    return takePicture(encoded, picture, reason, path, bytes, error);
}

static_assert(std::is_same_v<decltype(&brennoGraphImageBytes), ImagePartEntry>,
              "the entry point has the type brenno-cli calls it by");
static_assert(std::is_same_v<decltype(&brennoLoopImageBytes), LoopImagePartEntry>,
              "the entry point has the type brenno-cli calls it by");
static_assert(std::is_same_v<decltype(&brennoSPlaneImageBytes), SPlaneImagePartEntry>,
              "the entry point has the type brenno-cli calls it by");
