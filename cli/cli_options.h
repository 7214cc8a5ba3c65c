// The command line of brenno-cli read into its options (batch/run_options.h),
// and its usage text (usage.cpp).
#pragma once
#include <string>

#include "batch/run_options.h"

extern const char* const kCliUsage;

// A page in millimetres spans this much on each side.
constexpr double kPageMillimetresMin = 20;
constexpr double kPageMillimetresMax = 1000;

// --jobs takes 1 to this many threads.
constexpr int kMostJobs = 256;

// false with error set when the arguments do not form a valid command.
bool parseCliOptions(int argc, const char* const* argv, CliOptions& options, std::string& error);
