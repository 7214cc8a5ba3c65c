// A constant's assignment found by the scanner's tokens, and the source edited in place.
#include "lang/constant_edit.h"

#include <cstring>

#include "lang/scanner.h"
#include "lang/statement_tokens.h"
#include "lang/workareas.h"

namespace {

// NAME(s) = ...: the name is a function.
bool definesFunction(const std::vector<ScannedToken>& statement)
{
    return tokensAre(statement, {TOKEN_IDENT, TOKEN_LPAREN, TOKEN_S, TOKEN_RPAREN, TOKEN_ASSIGN}) &&
           statement[0].named;
}

bool assigns(const std::vector<ScannedToken>& statement)
{
    // Only the opening NAME = is tested, so K = K + 1; counts as an assignment too.
    return tokensAre(statement, {TOKEN_IDENT, TOKEN_ASSIGN}) && statement[0].named;
}

// NAME = NUMBER; and nothing else.
bool assignsPlainNumber(const std::vector<ScannedToken>& statement)
{
    // This is called after assigns, so the name is already checked; K = -5; has five tokens and
    // counts as an expression.
    return statement.size() == 4 && tokensAre(statement, {TOKEN_IDENT, TOKEN_ASSIGN, TOKEN_NUMBER, TOKEN_SEMICOLON});
}

}  // namespace

ConstantPlace findConstantNumber(WorkAreas& w, const char* name)
{
    resetCompiler(w);
    ConstantPlace place;
    int assignments = 0;
    bool function = false;
    for (auto statement = nextStatement(w, name); !statement.empty(); statement = nextStatement(w, name)) {
        function = function || definesFunction(statement);
        if (!assigns(statement))
            continue;
        ++assignments;
        // Each assignment overwrites the place, so the last one is kept; statement[2] is the first
        // token after =.
        place.assignment = assignsPlainNumber(statement) ? CONSTANT_NUMBER : CONSTANT_EXPRESSION;
        place.start = statement[2].start;
        place.end = statement[2].end;
    }
    resetCompiler(w);
    // A function outranks a repeated assignment: K(s) = ...; together with two assignments to K
    // still gives CONSTANT_FUNCTION.
    if (function)
        place.assignment = CONSTANT_FUNCTION;
    else if (assignments > 1)
        place.assignment = CONSTANT_REASSIGNED;
    return place;
}

bool replaceSourceBytes(WorkAreas& w, int start, int end, const char* text)
{
    char* source = w.source;
    const size_t length = std::strlen(source);
    const size_t inserted = std::strlen(text);
    // For "K = 10;" (7 bytes), start 4, end 6 and text "2.5", this gives 7 - 2 + 3 = 8 bytes. The
    // test comes before any write, so false leaves the source as it was.
    const size_t edited = length - static_cast<size_t>(end - start) + inserted;
    if (edited > static_cast<size_t>(kSourceTextLimit))
        return false;
    // The tail and its terminator move first, with memmove because the ranges overlap; then the
    // text fills the gap, giving "K = 2.5;".
    std::memmove(source + start + inserted, source + end, length - static_cast<size_t>(end) + 1);
    std::memcpy(source + start, text, inserted);
    return true;
}
