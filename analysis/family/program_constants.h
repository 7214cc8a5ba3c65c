// The constants of a program a family can vary, read from the editor's text,
// and that text with one of them given another number. Such a text, loaded
// and compiled, is byte for byte the source a family's curve compiles for
// that number, so a run of it is that curve's run.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct WorkAreas;

struct ProgramConstant {
    std::string name;
    double value = 0;
    // The number as the program writes it: its bytes in the editor's text (UTF-8).
    size_t start = 0;
    size_t end = 0;
};

// Every constant a family can vary, in the order of their assignments. w is
// used for scanning only: its source and compiler are left reset.
std::vector<ProgramConstant> programConstants(WorkAreas& w, const std::string& programText);

// programText with the constant's number replaced by numberText; none when the
// name is no constant of the program or the edited program would not fit the
// source buffer.
std::optional<std::string> programWithNumber(WorkAreas& w, const std::string& programText, const std::string& name,
                                             const std::string& numberText);
