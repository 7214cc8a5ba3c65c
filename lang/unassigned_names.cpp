// Names read but never assigned, found from the tokens: NAME = and NAME(s) =
// at a statement's start assign the name's cell; every other NAME reads it.
#include "lang/unassigned_names.h"

#include <algorithm>
#include <cctype>

#include "lang/scanner.h"

namespace {

// The language's own functions, as the reference writes them.
const char* const kFunctions[] = {"EXP", "LOG", "LN", "SQRT", "SIN", "COS", "TAN", "SINH", "COSH", "TANH"};
// The hint for every kCommonFunctions entry other than pow; it lists the kFunctions entries, so
// the two lists have to change together.
constexpr const char* kFunctionList = "the functions are EXP, LOG, LN, SQRT, SIN, COS, TAN, SINH, COSH, TANH";

// A name another language gives meaning to, and the hint shown when a program reads it unassigned;
// commonHint compares name by exact case.
struct CommonName {
    const char* name;
    const char* hint;
};

// Names that other languages know and this one does not.
constexpr CommonName kCommonConstants[] = {
    {"pi", "write pi = 3.141592653589793; first"},
    {"PI", "write PI = 3.141592653589793; first"},
    {"Pi", "write Pi = 3.141592653589793; first"},
    {"j", "s is the only complex variable; for the imaginary unit write j = SQRT(-1); first"},
    {"i", "s is the only complex variable; for the imaginary unit write i = SQRT(-1); first"},
    {"e", "write e = EXP(1); first, or EXP(x) for a power of e"},
};

constexpr CommonName kCommonFunctions[] = {
    {"pow", "use ** for a power"},
    {"abs", kFunctionList}, {"atan", kFunctionList}, {"asin", kFunctionList}, {"acos", kFunctionList},
    {"atan2", kFunctionList}, {"arg", kFunctionList}, {"angle", kFunctionList}, {"real", kFunctionList},
    {"imag", kFunctionList}, {"conj", kFunctionList}, {"erf", kFunctionList}, {"erfc", kFunctionList},
    {"gamma", kFunctionList}, {"sign", kFunctionList}, {"floor", kFunctionList}, {"ceil", kFunctionList},
    {"asinh", kFunctionList}, {"acosh", kFunctionList}, {"atanh", kFunctionList},
};

// Returns a copy with each byte uppercased; the cast to unsigned char keeps bytes above 127 valid
// input for toupper.
std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// One letter changed, added, dropped, or two neighbours swapped; case aside.
bool oneSlipApart(const std::string& typed, const std::string& meant)
{
    const std::string a = upper(typed);
    const std::string b = upper(meant);
    if (a == b)
        return true;
    // Skips the shared prefix so the rests begin at the first difference; for GAIM against GAIN,
    // first stops at 3 and the rests are M and N.
    const size_t common = std::min(a.size(), b.size());
    size_t first = 0;
    while (first < common && a[first] == b[first])
        ++first;
    const std::string aRest = a.substr(first);
    const std::string bRest = b.substr(first);
    // Equal rests differ by one changed first letter or by a swap of their first two. They are
    // never empty here, since equal lengths and a != b mean first stopped short of the end.
    if (aRest.size() == bRest.size()) {
        if (aRest.substr(1) == bRest.substr(1))
            return true;
        return aRest.size() >= 2 && aRest[0] == bRest[1] && aRest[1] == bRest[0] && aRest.substr(2) == bRest.substr(2);
    }
    // A rest one letter longer must equal the other after dropping its first letter: GAN against
    // GAIN leaves N and IN, which match.
    if (aRest.size() + 1 == bRest.size())
        return aRest == bRest.substr(1);
    if (bRest.size() + 1 == aRest.size())
        return bRest == aRest.substr(1);
    return false;
}

// Short names are one slip from too many others to guess at.
constexpr size_t kShortestGuessed = 3;

// Prefers any candidate equal to name apart from case, wherever it stands in the list; otherwise
// takes the first one-slip match, leaving out names and candidates under three letters; empty when
// nothing fits.
std::string guessAmong(const std::string& name, const std::vector<std::string>& candidates)
{
    for (const std::string& candidate : candidates) {
        if (upper(candidate) == upper(name))
            return candidate;
    }
    if (name.size() < kShortestGuessed)
        return std::string();
    for (const std::string& candidate : candidates) {
        if (candidate.size() >= kShortestGuessed && oneSlipApart(name, candidate))
            return candidate;
    }
    return std::string();
}

// Looks the name up by exact case in the functions table when it is read as name(...), else in the
// constants table; null when absent.
const char* commonHint(const std::string& name, bool function)
{
    const auto matches = [&name](const CommonName& common) { return name == common.name; };
    if (function) {
        const auto* found = std::find_if(std::begin(kCommonFunctions), std::end(kCommonFunctions), matches);
        return found == std::end(kCommonFunctions) ? nullptr : found->hint;
    }
    const auto* found = std::find_if(std::begin(kCommonConstants), std::end(kCommonConstants), matches);
    return found == std::end(kCommonConstants) ? nullptr : found->hint;
}

bool isToken(const std::vector<ProgramToken>& tokens, size_t i, int token)
{
    return i < tokens.size() && tokens[i].token == token;
}

bool startsStatement(const std::vector<ProgramToken>& tokens, size_t i)
{
    // A statement begins at the first token or right after a semicolon.
    return i == 0 || tokens[i - 1].token == TOKEN_SEMICOLON;
}

// NAME = ... or NAME(s) = ... at the start of a statement.
bool isAssigned(const std::vector<ProgramToken>& tokens, size_t i)
{
    if (!startsStatement(tokens, i))
        return false;
    if (isToken(tokens, i + 1, TOKEN_ASSIGN))
        return true;
    // Only the token s between the parentheses counts, so NAME(x) = ... is not taken as an
    // assignment.
    return isToken(tokens, i + 1, TOKEN_LPAREN) && isToken(tokens, i + 2, TOKEN_S) &&
           isToken(tokens, i + 3, TOKEN_RPAREN) && isToken(tokens, i + 4, TOKEN_ASSIGN);
}

std::string noteFor(const UnassignedName& name, const std::vector<std::string>& assigned)
{
    std::string note = name.function
                           ? "note: " + name.name + " is not a function of the program; " + name.name + "(...) reads as 0"
                           : "note: " + name.name + " is read but never assigned; it reads as 0";
    // The hint, when there is one, follows the note after a semicolon.
    const std::string hint = nearMissHint(name.name, name.function, assigned);
    return hint.empty() ? note : note + "; " + hint;
}

}  // namespace

// Each name appears once, compared by exact text, in the order of its first assignment.
std::vector<std::string> assignedNames(const std::vector<ProgramToken>& tokens)
{
    std::vector<std::string> assigned;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].token == TOKEN_IDENT && isAssigned(tokens, i) &&
            std::find(assigned.begin(), assigned.end(), tokens[i].text) == assigned.end())
            assigned.push_back(tokens[i].text);
    }
    return assigned;
}

// Searches the program's assigned names first, then the common-name tables, then the built-in
// functions, but only for a name read as a function. For example, nearMissHint("sqrt", true, {})
// finds no table entry and matches SQRT apart from case, giving "did you mean SQRT?".
std::string nearMissHint(const std::string& name, bool function, const std::vector<std::string>& assigned)
{
    const std::string mine = guessAmong(name, assigned);
    if (!mine.empty())
        return "did you mean " + mine + "?";
    if (const char* common = commonHint(name, function))
        return common;
    if (!function)
        return std::string();
    const std::string builtIn = guessAmong(name, {std::begin(kFunctions), std::end(kFunctions)});
    return builtIn.empty() ? std::string() : "did you mean " + builtIn + "?";
}

std::vector<UnassignedName> unassignedNames(const std::vector<ProgramToken>& tokens)
{
    const std::vector<std::string> assigned = assignedNames(tokens);
    std::vector<UnassignedName> names;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const ProgramToken& token = tokens[i];
        // A name assigned anywhere is skipped, so a read that comes before its assignment gives no
        // note.
        if (token.token != TOKEN_IDENT || isAssigned(tokens, i) ||
            std::find(assigned.begin(), assigned.end(), token.text) != assigned.end())
            continue;
        // Entries are keyed by text and by function use, so K and K(s) read in one program give
        // two entries.
        const bool function = isToken(tokens, i + 1, TOKEN_LPAREN);
        auto known = std::find_if(names.begin(), names.end(), [&](const UnassignedName& name) {
            return name.name == token.text && name.function == function;
        });
        // known is set only after push_back, so a reallocation cannot leave it pointing at freed
        // storage.
        if (known == names.end()) {
            names.push_back(UnassignedName{token.text, function, {}, std::string()});
            known = names.end() - 1;
        }
        known->places.push_back(token.place);
    }
    // Notes are written once every read has been gathered.
    for (UnassignedName& name : names)
        name.note = noteFor(name, assigned);
    return names;
}

std::vector<UnassignedName> unassignedNames(const std::string& utf8Program)
{
    return unassignedNames(programTokens(utf8Program));
}

std::string unassignedNamesText(const std::vector<UnassignedName>& names)
{
    std::string text;
    // An empty list gives an empty string.
    for (const UnassignedName& name : names)
        text += name.note + " \r\n";
    return text;
}
