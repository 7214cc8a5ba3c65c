// A family written as text, as brenno-cli's --probe and --vary and the
// settings panes take it: function names separated by commas, and
// NAME=V1,V2,... or NAME=FROM..TO:N for a constant's numbers. Blanks around
// the names and numbers are allowed; numbers are read as every option reads them
// (readFiniteNumber).
#pragma once
#include <string>
#include <vector>

#include "analysis/family/family.h"

// Names of the language (a letter, then letters and digits), separated by
// commas; false with error naming the first that is not one, or saying that
// there are more than a family's curves (a list of any length is refused
// at once).
bool parseFunctionNames(const std::string& text, std::vector<std::string>& names, std::string& error);

// A constant and its values, a range spaced geometrically when geometric and
// both ends are positive; false with error when the text is not valid (a
// list of more than a family's curves, of any length, refused at once).
bool parseVary(const std::string& text, bool geometric, FamilyRequest& request, std::string& error);

// The text gives a range (FROM..TO:N) rather than a list.
bool isVaryRange(const std::string& text);

// A family as a settings pane holds it: both texts empty ask for none.
struct FamilyText {
    std::string functions;
    std::string vary;
    bool geometric = false;
};

// The request the texts make; false with error, which names the text at fault,
// when they make none that can run.
bool familyRequestOf(const FamilyText& text, FamilyRequest& request, std::string& error);
