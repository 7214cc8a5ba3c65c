// The graph of a finished run as a picture, drawn off-screen as the desktop
// application saves it. The drawing needs Qt, so it lives in a part of its own
// that brenno-cli loads only when a picture is asked for; brenno-cli writes
// the bytes itself, with its other output.
#pragma once
#include <string>
#include <vector>

#include "analysis/loop/nyquist_sampling.h"
#include "analysis/loop/root_locus.h"
#include "analysis/model/view_data.h"

// The picture's style, and for a modern PDF or SVG picture a page size in
// millimetres (0: the canvas size, read as points).
struct ImageRequest {
    GraphStyle style = GRAPH_STYLE_CLASSIC;
    double pageWidthMm = 0;
    double pageHeightMm = 0;
};

// The picture in the format that the extension of path chooses (.bmp .jpg
// .png .tif .svg .pdf); false with error set, naming path, when the picture
// cannot be made or the image part cannot be loaded.
bool graphImageBytes(const std::string& path, const ViewData& view, const ImageRequest& request, std::string& bytes,
                     std::string& error);

// The image part's file and the entry point it exports, of the type below.
constexpr const char* kImagePartFile = "brenno-cli-image.so";
constexpr const char* kImagePartEntry = "brennoGraphImageBytes";
using ImagePartEntry = bool (*)(const std::string& path, const ViewData& view, const ImageRequest& request,
                                std::string& bytes, std::string& error);

// The Nyquist or Nichols graph of a Bode run's sampled curve, or of its
// family's curves with a legend naming them, always in the modern style, at
// the canvas's size or the page asked for.
struct LoopImage {
    bool nichols = false;
    std::vector<const NyquistCurve*> curves;
    std::vector<std::string> legends;  // each curve's, or empty for a single run's
    BodeDisplaySettings bode;
    CanvasSize canvas;
    // nichols: -1 the phase wrapped into -360..0 degrees when it spans more
    // than two turns, 0 never, 1 always.
    int wrapPhase = -1;
};

bool loopImageBytes(const std::string& path, const LoopImage& image, const ImageRequest& request, std::string& bytes,
                    std::string& error);

constexpr const char* kLoopImagePartEntry = "brennoLoopImageBytes";
using LoopImagePartEntry = bool (*)(const std::string& path, const LoopImage& image, const ImageRequest& request,
                                    std::string& bytes, std::string& error);

// The s-plane graph of poles and zeros found in a region, or of a root locus
// with its open loop's poles and zeros, always in the modern style.
struct SPlaneImage {
    std::vector<ZeroOrPole> poles;
    std::vector<ZeroOrPole> zeros;
    const RootLocus* locus = nullptr;
    std::string constant;  // a locus's varied constant
    SRegion region{};
    bool dampingGuides = false;
    CanvasSize canvas;
};

bool sPlaneImageBytes(const std::string& path, const SPlaneImage& image, const ImageRequest& request,
                      std::string& bytes, std::string& error);

constexpr const char* kSPlaneImagePartEntry = "brennoSPlaneImageBytes";
using SPlaneImagePartEntry = bool (*)(const std::string& path, const SPlaneImage& image, const ImageRequest& request,
                                      std::string& bytes, std::string& error);
