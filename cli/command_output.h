// Where brenno-cli's output goes: its messages to standard error, its results
// to standard output and to the files --csv and --image name.
#pragma once
#include <functional>
#include <string>

#include "cli/cli_options.h"

void printError(const std::string& message);

// false with the error printed.
bool writeStandardOutput(const std::string& bytes);

// Draws a picture for path (which names its format) into bytes; false with error set.
using PictureMaker = std::function<bool(const std::string& path, std::string& bytes, std::string& error)>;

// Writes the CSV to --csv's file, the picture to --image's, and standard
// output: the picture for --image -, else text. All of it is made before any
// file takes its target's place, so a failure or an interrupt until then
// leaves every file as it was; only the renames come after. false with the
// error printed.
bool writeCommandOutput(const CliOptions& options, const std::string& csv, const PictureMaker& picture,
                        const std::string& text);
