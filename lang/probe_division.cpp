/*
 * Divides the compiled program's probe by s by editing the source text before a compile.
 * statementPlaces reads the statements with the scanner between two compiler resets. It keeps
 * where the last one ends and the first token and ";" of the last expression statement. A named
 * probe gets " NAME/s;" inserted at that end; the anonymous result gets its statement wrapped, so
 * 1/(s+1); becomes (1/(s+1))/s;.
 */
#include "lang/probe_division.h"

#include <cstring>
#include <string>

#include "lang/constant_edit.h"
#include "lang/scanner.h"
#include "lang/statement_tokens.h"
#include "lang/workareas.h"

namespace {

// Assignments, setups, PROBE and empty statements leave the anonymous result alone.
bool isExpressionStatement(const std::vector<ScannedToken>& statement)
{
    switch (statement.front().token) {
    case TOKEN_FREQ:
    case TOKEN_OMEGA:
    case TOKEN_TIME:
    case TOKEN_FILT:
    case TOKEN_PROBE:
    case TOKEN_SEMICOLON:
        return false;
    default:
        break;
    }
    // Only the opening tokens are tested, so any NAME = or NAME(s) = statement is excluded,
    // whatever name it assigns.
    return !tokensAre(statement, {TOKEN_IDENT, TOKEN_ASSIGN}) &&
           !tokensAre(statement, {TOKEN_IDENT, TOKEN_LPAREN, TOKEN_S, TOKEN_RPAREN, TOKEN_ASSIGN});
}

// Where the statements the compile reads end, and the last expression statement.
struct StatementPlaces {
    int end = -1;
    int expressionStart = -1;
    int expressionSemicolon = -1;
};

StatementPlaces statementPlaces(WorkAreas& w)
{
    resetCompiler(w);
    StatementPlaces places;
    for (auto statement = nextStatement(w, nullptr); !statement.empty(); statement = nextStatement(w, nullptr)) {
        // A last statement without ";" still sets end but is never enclosed.
        places.end = statement.back().end;
        if (statement.back().token == TOKEN_SEMICOLON && isExpressionStatement(statement)) {
            places.expressionStart = statement.front().start;
            places.expressionSemicolon = statement.back().start;
        }
    }
    resetCompiler(w);
    return places;
}

}  // namespace

bool divideProbeByS(WorkAreas& w, int probe)
{
    const StatementPlaces places = statementPlaces(w);
    if (probe >= 0) {
        const std::string division = " " + std::string(w.identifiers[probe]) + "/s;";
        return places.end >= 0 && replaceSourceBytes(w, places.end, places.end, division.c_str());
    }
    if (places.expressionStart < 0)
        return false;
    // Both insertions together add four bytes. Testing them up front keeps either from failing
    // after the other has written, so their results are not checked.
    if (std::strlen(w.source) + 4 > static_cast<size_t>(kSourceTextLimit))
        return false;
    // The closing part first, so that the opening one does not move it.
    replaceSourceBytes(w, places.expressionSemicolon, places.expressionSemicolon, ")/s");
    replaceSourceBytes(w, places.expressionStart, places.expressionStart, "(");
    return true;
}
