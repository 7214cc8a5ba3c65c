/*
 * nextStatement pulls tokens from scanToken until a ";" or the program's end, recording each
 * token's byte range and whether it is the sought name. tokensAre then matches a statement's
 * opening tokens as a prefix.
 */
#include "lang/statement_tokens.h"

#include <cstring>

#include "lang/scanner.h"
#include "lang/workareas.h"

std::vector<ScannedToken> nextStatement(WorkAreas& w, const char* name)
{
    std::vector<ScannedToken> statement;
    for (;;) {
        const int token = scanToken(w);
        if (token == TOKEN_END_OF_TEXT || token == TOKEN_END)
            return statement;
        const bool named = name != nullptr && token == TOKEN_IDENT && std::strcmp(w.token, name) == 0;
        statement.push_back({token, named, w.tokenStart, w.sourcePos});
        if (token == TOKEN_SEMICOLON)
            return statement;
    }
}

bool tokensAre(const std::vector<ScannedToken>& statement, std::initializer_list<int> tokens)
{
    // A statement shorter than the pattern never matches, which keeps statement[i] in range.
    if (statement.size() < tokens.size())
        return false;
    size_t i = 0;
    for (int token : tokens) {
        if (statement[i++].token != token)
            return false;
    }
    return true;
}
