// Marks a fixed Japanese text that the window shows in the language of its
// interface: the window looks the text up in its translation under the
// context. Everywhere else, brenno-cli and Python among them, it is the text.
#pragma once
#include <initializer_list>
#include <string>

#define TRANSLATABLE(context, text) text

// A Japanese text with numbers in it: a TRANSLATABLE template whose %1, %2 ...
// take the numbers in turn. The numbers are plain decimals (an optional minus,
// digits, a point, an exponent such as E-003), so that the window can put %1,
// %2 ... back in their places, look the template up and fill in its
// translation with the same numbers.
std::string withNumbers(const char* japaneseTemplate, std::initializer_list<std::string> numbers);
