// Numbers typed by the user outside the program (brenno-cli's options, a
// family's values in a settings pane or in Python), read alike everywhere.
#pragma once
#include <string>

// Whatever strtod reads in full in the C locale as a finite number, whatever
// locale the process is in: decimal or hexadecimal, with an optional sign,
// an underflow to a subnormal number or to zero included. A blank or any
// other character before or after the number is refused.
bool readFiniteNumber(const std::string& text, double& value);
