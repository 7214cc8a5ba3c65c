// The names a program reads but never assigns. The compile accepts them and
// they read as 0 (or as what their cell last held), which leaves a flat graph
// without a word; these notes say which names they are, with a hint where a
// near miss is plain.
#pragma once
#include <string>
#include <vector>

#include "lang/program_tokens.h"

struct UnassignedName {
    std::string name;
    bool function = false;            // read as name(s), else as a plain name
    std::vector<SourcePlace> places;  // every place it is read
    std::string note;                 // "note: K is read but never assigned; it reads as 0"
};

// In the order the names are first read.
std::vector<UnassignedName> unassignedNames(const std::vector<ProgramToken>& tokens);
std::vector<UnassignedName> unassignedNames(const std::string& utf8Program);

// The names assigned by NAME = ... or NAME(s) = ..., in order of assignment.
std::vector<std::string> assignedNames(const std::vector<ProgramToken>& tokens);

// The hint for a name read but never assigned ("did you mean k?"), empty when
// none is plain; assigned holds the names the program assigns.
std::string nearMissHint(const std::string& name, bool function, const std::vector<std::string>& assigned);

// The notes one a line, each ended by " \r\n" as the run's other notes are.
std::string unassignedNamesText(const std::vector<UnassignedName>& names);
