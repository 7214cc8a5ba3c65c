// What brenno-cli adds on standard error below a run's message: each compile
// message placed as compilers place theirs, FILE:LINE:COLUMN: ..., so that
// editors can jump to it, and the options that give a run the setup it lacks
// or that its program's own setup is not used.
#pragma once
#include <string>

struct CliOptions;

void printCompilePlaces(const std::string& file, const std::string& program);

// runMessage: the run's message as printed; failed: the run ended without its points.
void printSetupNotes(const CliOptions& options, const std::string& program, const std::string& runMessage,
                     bool failed);
