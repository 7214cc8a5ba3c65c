// brenno-cli's family options: --probe NAME,NAME... and --vary NAME=V1,V2...
// or NAME=FROM..TO:N.
#pragma once
#include <string>
#include <vector>

#include "analysis/family.h"

// Names of the language (a letter, then letters and digits), separated by commas.
bool parseFunctionNames(const std::string& text, std::vector<std::string>& names);

// --vary's text as a constant and its values, a range spaced geometrically
// when geometric and both ends are positive; false with error when it is not
// valid.
bool parseVary(const std::string& text, bool geometric, FamilyRequest& request, std::string& error);

// --vary's text gives a range (FROM..TO:N) rather than a list.
bool isVaryRange(const std::string& text);
