/*
 * Parses the --probe and --vary arguments. parseVary splits NAME=VALUES at the first '=' and
 * checks the name. It then passes the values to parseRange when they contain "..", or to
 * parseValueList otherwise, and either one fills request.values. Each parser stops at the first
 * bad piece and leaves its message in error.
 */
#include "cli/family_options.h"

#include <cmath>
#include <optional>

#include "cli/number_arguments.h"

namespace {

constexpr const char* kRangeMark = "..";

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A name starts with a letter and holds only ASCII letters and digits, so "k2" passes while "2k",
// "k_2" and the empty text fail.
bool isName(const std::string& text)
{
    if (text.empty() || !isLetter(text.front()))
        return false;
    for (char c : text) {
        if (!isLetter(c) && !isDigit(c))
            return false;
    }
    return true;
}

// The result always has one more part than the text has commas. Empty text gives one empty part,
// and "1,,2" gives "1", "" and "2"; empty parts are passed on to the callers unchanged.
std::vector<std::string> splitAtCommas(const std::string& text)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', from)) {
        parts.push_back(text.substr(from, comma - from));
        from = comma + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

bool notANumber(const std::string& text, std::string& error)
{
    error = "--vary: \"" + text + "\" is not a finite number";
    return false;
}

bool parseValueList(const std::string& text, std::vector<double>& values, std::string& error)
{
    for (const std::string& part : splitAtCommas(text)) {
        std::optional<double> value;
        if (!parseNumber(part, value))
            return notANumber(part, error);
        values.push_back(*value);
    }
    return true;
}

// FROM..TO:N
bool parseRange(const std::string& text, bool geometric, std::vector<double>& values, std::string& error)
{
    const size_t mark = text.find(kRangeMark);
    // rfind takes the last colon, so N is whatever follows it. The colon must come after "..":
    // "1:3..5" has its mark at 3 and its colon at 1, so it is refused.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon < mark) {
        error = "--vary: a range is FROM..TO:N";
        return false;
    }
    std::optional<double> from;
    std::optional<double> to;
    std::optional<int> count;
    const std::string fromText = text.substr(0, mark);
    // TO starts two characters past the mark (the mark's length) and ends at the colon. For
    // "1..10:4" the mark is at 1 and the colon at 5, so TO is substr(3, 2) = "10".
    const std::string toText = text.substr(mark + 2, colon - mark - 2);
    if (!parseNumber(fromText, from))
        return notANumber(fromText, error);
    if (!parseNumber(toText, to))
        return notANumber(toText, error);
    if (!parseCount(text.substr(colon + 1), count) || *count < 1) {
        error = "--vary: N must be a whole number of at least 1";
        return false;
    }
    // N is bounded before any values are generated, so the vector never grows beyond kMostCurves.
    if (*count > kMostCurves) {
        error = "--vary: more than " + std::to_string(kMostCurves) + " curves";
        return false;
    }
    // Geometric spacing is asked for only when both ends are positive; otherwise the range is
    // spaced non-geometrically, with no error.
    values = rangeValues(*from, *to, *count, geometric && *from > 0 && *to > 0);
    // Every value rangeValues produces must be finite, or the whole range is refused.
    for (double value : values) {
        if (!std::isfinite(value)) {
            error = "--vary: the range " + text + " reaches beyond the finite numbers";
            return false;
        }
    }
    return true;
}

}  // namespace

bool parseFunctionNames(const std::string& text, std::vector<std::string>& names)
{
    // names is overwritten with every part before the check, so on false it still holds them all,
    // the bad one included.
    names = splitAtCommas(text);
    for (const std::string& name : names) {
        if (!isName(name))
            return false;
    }
    return true;
}

bool isVaryRange(const std::string& text) { return text.find(kRangeMark) != std::string::npos; }

bool parseVary(const std::string& text, bool geometric, FamilyRequest& request, std::string& error)
{
    // With no '=', substr(0, npos) takes the whole text as the name, and the npos test then
    // refuses it.
    const size_t equals = text.find('=');
    const std::string name = text.substr(0, equals);
    if (equals == std::string::npos || !isName(name)) {
        error = "--vary: \"" + text + "\" is not NAME=V1,V2,... or NAME=FROM..TO:N";
        return false;
    }
    request.constant = name;
    const std::string values = text.substr(equals + 1);
    // Only the text after the '=' is tested for "..", so a range mark in the name cannot make the
    // values be read as a range.
    return isVaryRange(values) ? parseRange(values, geometric, request.values, error)
                               : parseValueList(values, request.values, error);
}
