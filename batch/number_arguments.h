// Numbers in brenno-cli's arguments, read as the C library reads them, with no blanks around them.
#pragma once
#include <optional>
#include <string>

// A finite number as readFiniteNumber reads it.
bool parseNumber(const std::string& text, std::optional<double>& value);

// A whole decimal number within the range of int.
bool parseCount(const std::string& text, std::optional<int>& value);
