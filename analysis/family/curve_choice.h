// What sets one curve of a family apart from a run of the program as written:
// another of its functions probed, or another number given to one of its constants.
#pragma once
#include <string>

struct CurveChoice {
    std::string function;    // probed instead of the program's probe; empty: the program's
    std::string constant;    // the constant whose number is replaced; empty: none
    std::string numberText;  // the number written in its place, as the scanner reads it
    std::string legend;      // "K = 2" or the function's name; empty for the program as written
    std::string heading;     // the same in column headings: "K=2" or the function's name
    bool dividedByS = false; // the probe divided by s: FILT gives its step response
};
