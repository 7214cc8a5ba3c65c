// What poles, zeros and rootlocus draw for --image, and where their CSV goes.
#pragma once
#include <string>

#include "cli/command_output.h"
#include "cli/graph_image.h"

// The region, the guides and the canvas the options ask for; nothing drawn on it yet.
SPlaneImage sPlaneImageOf(const CliOptions& options);

// The picture maker draws from image, which outlives it.
PictureMaker sPlanePicture(const CliOptions& options, const SPlaneImage& image);

// The CSV on standard output unless it goes to a file or a picture was asked for instead.
std::string searchStandardOutput(const CliOptions& options, const std::string& csv);
