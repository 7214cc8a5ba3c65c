/*
 * Turns the options' region, damping guides and canvas size into an empty s-plane image, wraps its
 * drawing in a picture maker with the modern style and any page size, and decides whether the CSV
 * reaches standard output.
 */
#include "cli/s_plane_picture.h"

SPlaneImage sPlaneImageOf(const CliOptions& options)
{
    SPlaneImage image;
    image.region = SRegion{options.region[0], options.region[1], options.region[2], options.region[3]};
    image.dampingGuides = options.dampingGuides;
    image.canvas = options.imageSize.value_or(CanvasSize());
    return image;
}

PictureMaker sPlanePicture(const CliOptions& options, const SPlaneImage& image)
{
    ImageRequest request;
    request.style = GRAPH_STYLE_MODERN;
    if (options.pageMillimetres) {
        request.pageWidthMm = (*options.pageMillimetres)[0];
        request.pageHeightMm = (*options.pageMillimetres)[1];
    }
    // Captures image by reference and request by copy.
    return [&image, request](const std::string& path, std::string& bytes, std::string& error) {
        return sPlaneImageBytes(path, image, request, bytes, error);
    };
}

std::string searchStandardOutput(const CliOptions& options, const std::string& csv)
{
    const bool csvByDefault = options.csvPath.empty() && options.imagePath.empty();
    // Empty when the CSV goes elsewhere.
    return csvByDefault || options.csvPath == kStandardStream ? csv : std::string();
}
