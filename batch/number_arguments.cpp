#include "batch/number_arguments.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "common/numeric/number_reading.h"

namespace {

// strtol skips blanks before a number but not after it; neither is part of a
// number here.
bool startsWithBlank(const std::string& text)
{
    return !text.empty() && std::isspace(static_cast<unsigned char>(text.front()));
}

}  // namespace

bool parseNumber(const std::string& text, std::optional<double>& value)
{
    double read = 0;
    if (!readFiniteNumber(text, read))
        return false;
    value = read;
    return true;
}

bool parseCount(const std::string& text, std::optional<int>& value)
{
    if (text.empty() || startsWithBlank(text))
        return false;
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    value = static_cast<int>(parsed);
    return true;
}
