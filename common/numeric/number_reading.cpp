#include "common/numeric/number_reading.h"

#include <locale.h>

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

// The window runs in the user's locale, whose decimal sign may be a comma.
locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

}  // namespace

bool readFiniteNumber(const std::string& text, double& value)
{
    // strtod skips blanks before a number but not after it; neither is part of a number here.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())))
        return false;
    char* end = nullptr;
    const double read = strtod_l(text.c_str(), &end, cLocale());
    // A NUL within the text ends strtod's reading but not the text.
    if (end != text.c_str() + text.size() || !std::isfinite(read))
        return false;
    value = read;
    return true;
}
