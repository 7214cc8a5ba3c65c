/*
 * Turns the family texts of a settings pane or the command line into a FamilyRequest. Function
 * names and constant values are split at commas, and blanks around each part are dropped. A list
 * with more commas than a family may have curves is refused before it is split. A range is read as
 * FROM..TO:N and spread by rangeValues. Each failure sets error to a message naming the part at
 * fault, and familyRequestOf prefixes it with the label of the text it came from.
 */
#include "analysis/family/family_text.h"

#include <charconv>
#include <cmath>

#include "common/numeric/number_reading.h"

namespace {

constexpr const char* kRangeMark = "..";

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs are trimmed from each end, so an all-blank text becomes empty.
std::string withoutBlanksAround(const std::string& text)
{
    size_t from = 0;
    size_t to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.substr(from, to - from);
}

// An empty text is refused, so an empty part between two commas is never a name.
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

// Each comma ends a part, so "a,,b" gives three parts with an empty middle one, a trailing comma
// gives an empty last part, and an empty text gives one empty part.
std::vector<std::string> splitAtCommas(const std::string& text)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', from)) {
        parts.push_back(withoutBlanksAround(text.substr(from, comma - from)));
        from = comma + 1;
    }
    parts.push_back(withoutBlanksAround(text.substr(from)));
    return parts;
}

// A whole decimal number within the range of int.
bool readCount(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), end, value);
    return !text.empty() && read.ec == std::errc() && read.ptr == end;
}

bool notANumber(const std::string& text, std::string& error)
{
    error = "\"" + text + "\" is not a finite number";
    return false;
}

bool tooManyCurves(std::string& error)
{
    error = "more than " + std::to_string(kMostCurves) + " curves";
    return false;
}

// More than most parts separated by commas: found without splitting a text
// of any length, only its first commas are looked for.
bool hasMorePartsThan(const std::string& text, int most)
{
    size_t from = 0;
    for (int commas = 0; commas < most; ++commas) {
        const size_t comma = text.find(',', from);
        if (comma == std::string::npos)
            return false;
        from = comma + 1;
    }
    return true;
}

// Values are appended, so the caller passes an empty vector; a blank part fails readFiniteNumber
// and names itself.
bool parseValueList(const std::string& text, std::vector<double>& values, std::string& error)
{
    if (hasMorePartsThan(text, kMostCurves))
        return tooManyCurves(error);
    for (const std::string& part : splitAtCommas(text)) {
        double value = 0;
        if (!readFiniteNumber(part, value))
            return notANumber(part, error);
        values.push_back(value);
    }
    return true;
}

// FROM..TO:N
bool parseRange(const std::string& text, bool geometric, std::vector<double>& values, std::string& error)
{
    const size_t mark = text.find(kRangeMark);
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon < mark) {
        error = "a range is FROM..TO:N";
        return false;
    }
    double from = 0;
    double to = 0;
    int count = 0;
    const std::string fromText = withoutBlanksAround(text.substr(0, mark));
    const std::string toText = withoutBlanksAround(text.substr(mark + 2, colon - mark - 2));
    if (!readFiniteNumber(fromText, from))
        return notANumber(fromText, error);
    if (!readFiniteNumber(toText, to))
        return notANumber(toText, error);
    // The count must be at least 1 and, below, at most kMostCurves.
    if (!readCount(withoutBlanksAround(text.substr(colon + 1)), count) || count < 1) {
        error = "N must be a whole number of at least 1";
        return false;
    }
    if (count > kMostCurves)
        return tooManyCurves(error);
    // Geometric spacing needs both ends positive; otherwise the plain spacing of rangeValues is
    // used even when geometric is asked for.
    values = rangeValues(from, to, count, geometric && from > 0 && to > 0);
    // Every generated value is checked, so a range whose values reach beyond the finite numbers is
    // refused whole.
    for (double value : values) {
        if (!std::isfinite(value)) {
            error = "the range " + text + " reaches beyond the finite numbers";
            return false;
        }
    }
    return true;
}

}  // namespace

// names is overwritten, and its contents are left as split even when an error is returned.
bool parseFunctionNames(const std::string& text, std::vector<std::string>& names, std::string& error)
{
    if (hasMorePartsThan(text, kMostCurves))
        return tooManyCurves(error);
    names = splitAtCommas(text);
    for (const std::string& name : names) {
        if (!isName(name)) {
            error = "\"" + name + "\" is not a function name";
            return false;
        }
    }
    return true;
}

bool isVaryRange(const std::string& text) { return text.find(kRangeMark) != std::string::npos; }

bool parseVary(const std::string& text, bool geometric, FamilyRequest& request, std::string& error)
{
    // Without '=' the whole text is taken as the name, and the npos check below refuses it.
    const size_t equals = text.find('=');
    const std::string name = withoutBlanksAround(text.substr(0, equals));
    if (equals == std::string::npos || !isName(name)) {
        error = "\"" + text + "\" is not NAME=V1,V2,... or NAME=FROM..TO:N";
        return false;
    }
    request.constant = name;
    const std::string values = text.substr(equals + 1);
    return isVaryRange(values) ? parseRange(values, geometric, request.values, error)
                               : parseValueList(values, request.values, error);
}

bool familyRequestOf(const FamilyText& text, FamilyRequest& request, std::string& error)
{
    // The request is reset first, so a failed parse leaves no values from an earlier call.
    request = FamilyRequest();
    if (!withoutBlanksAround(text.functions).empty() &&
        !parseFunctionNames(text.functions, request.functions, error)) {
        error = "比較する関数: " + error;
        return false;
    }
    // The pane's functions are drawn beside the program's probe.
    if (!request.functions.empty())
        request.functions.insert(request.functions.begin(), std::string());
    if (!withoutBlanksAround(text.vary).empty() && !parseVary(text.vary, text.geometric, request, error)) {
        error = "パラメータ変化: " + error;
        return false;
    }
    // The final check covers the request as a whole, for example a request that asks for no curve.
    error = familyRequestProblem(request);
    return error.empty();
}
