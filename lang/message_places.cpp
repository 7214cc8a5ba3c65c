// The compile run again in work areas of its own that keep where each message
// was raised; the hints read the tokens around that place.
#include "lang/message_places.h"

#include <algorithm>

#include "lang/parser.h"
#include "lang/scanner.h"
#include "lang/source_text.h"
#include "lang/unassigned_names.h"
#include "lang/workareas.h"

namespace {

constexpr const char* kCommentHint = "comments are /* … */";

using Tokens = std::vector<ProgramToken>;

// Past the last token it answers TOKEN_END_OF_TEXT, so a hint can look at at == tokens.size(),
// where a message with no token lands.
int tokenAt(const Tokens& tokens, size_t i)
{
    return i < tokens.size() ? tokens[i].token : TOKEN_END_OF_TEXT;
}

bool isOneOf(int token, std::initializer_list<int> tokens)
{
    return std::find(tokens.begin(), tokens.end(), token) != tokens.end();
}

// This relies on the enum's run from TOKEN_EXP (273) to TOKEN_SQRT (282), the ten function
// keywords with nothing else between.
bool isFunctionKeyword(int token)
{
    return token >= TOKEN_EXP && token <= TOKEN_SQRT;
}

// It gives the index of the first token after the nearest ";" before at, or 0. For A = 1 ; B = 2
// with at 6, the start is 4.
size_t statementStart(const Tokens& tokens, size_t at)
{
    size_t start = std::min(at, tokens.size());
    while (start > 0 && tokens[start - 1].token != TOKEN_SEMICOLON)
        --start;
    return start;
}

// A "//" where a statement starts, or first on its line, is a comment in other languages.
bool isSlashComment(const Tokens& tokens, size_t at)
{
    if (tokenAt(tokens, at) != TOKEN_PARALLEL)
        return false;
    // When at is 0 the first test already holds, so tokens[at - 1] is read only when a previous
    // token exists.
    return statementStart(tokens, at) == at || tokens[at - 1].place.line < tokens[at].place.line;
}

// A statement opened by a setup keyword gets its form whatever token the compile stopped at.
const char* analysisStatementForm(int keyword)
{
    switch (keyword) {
    case TOKEN_FREQ: return "FREQ takes start and end in Hz, a count and GEO or ARITH, plain numbers: FREQ 0.1, 10, 80, GEO;";
    case TOKEN_OMEGA: return "OMEGA takes start and end in rad/s, a count and GEO or ARITH, plain numbers: OMEGA 1, 100, 80, GEO;";
    case TOKEN_TIME: return "TIME takes start, end and count, plain numbers: TIME 0.01, 5, 80;";
    case TOKEN_FILT: return "FILT takes four plain numbers: FILT 4.0, 0.0, 4.0, 0.2;";
    default: return nullptr;
    }
}

// The name before the innermost parenthesis still open at the token, or none.
const ProgramToken* openCall(const Tokens& tokens, size_t at)
{
    // It walks back from the token before at: each ")" deepens and each "(" closes one, and the
    // first unmatched "(" ends the search. For H ( 2 ) with at on 2, that is the "(" after H, so H
    // is returned; SIN( gives none.
    int depth = 0;
    for (size_t i = std::min(at, tokens.size()); i > statementStart(tokens, at); --i) {
        const int token = tokens[i - 1].token;
        depth += token == TOKEN_RPAREN ? 1 : token == TOKEN_LPAREN ? -1 : 0;
        if (depth < 0)
            return i >= 2 && tokens[i - 2].token == TOKEN_IDENT ? &tokens[i - 2] : nullptr;
    }
    return nullptr;
}

// NAME( with something other than s): a call of a function the language lacks, or H(2).
std::string callHint(const Tokens& tokens, size_t at)
{
    const ProgramToken* call = openCall(tokens, at);
    if (call == nullptr)
        return std::string();
    const std::string& name = call->text;
    // A name found among assignedNames gets the argument hint, as for H(2). Any other name is
    // reported as no function of the program, with nearMissHint's words when it has any.
    const std::vector<std::string> assigned = assignedNames(tokens);
    if (std::find(assigned.begin(), assigned.end(), name) != assigned.end())
        return "only s stands inside " + name + "(s)";
    const std::string hint = nearMissHint(name, true, assigned);
    return name + " is not a function of the program" + (hint.empty() ? "" : "; " + hint);
}

std::string functionKeywordHint(const Tokens& tokens, size_t at)
{
    if (at == 0 || !isFunctionKeyword(tokens[at - 1].token) || tokenAt(tokens, at) == TOKEN_LPAREN)
        return std::string();
    // LOG10 scans as LOG, matched by prefix, then the number 10, which is the case this hint
    // answers.
    if (tokens[at - 1].token == TOKEN_LOG && tokenAt(tokens, at) == TOKEN_NUMBER)
        return "LOG is the common logarithm already: write LOG(s)";
    return "a function's argument stands in parentheses: " + tokens[at - 1].text + "(s)";
}

// K = ... takes a constant; a function of s is written K(s) = ...
std::string plainNameHint(const Tokens& tokens, size_t at)
{
    const size_t start = statementStart(tokens, at);
    if (tokenAt(tokens, start) != TOKEN_IDENT || tokenAt(tokens, start + 1) != TOKEN_ASSIGN)
        return std::string();
    // Only s itself, or a "(" right after a name, marks the right side as a function of s: a stop
    // at s in K = 1/s; or at "(" in K = G(s);.
    const bool dependsOnS = tokenAt(tokens, at) == TOKEN_S ||
                            (tokenAt(tokens, at) == TOKEN_LPAREN && tokens[at - 1].token == TOKEN_IDENT);
    if (!dependsOnS)
        return std::string();
    const std::string& name = tokens[start].text;
    return name + " = takes a constant; a function of s is written " + name + "(s) = ...";
}

bool isOperatorOrOpening(int token)
{
    return isOneOf(token, {TOKEN_SEMICOLON, TOKEN_LPAREN, TOKEN_ASSIGN, TOKEN_COMMA, TOKEN_PLUS, TOKEN_MINUS,
                           TOKEN_TIMES, TOKEN_DIVIDE, TOKEN_PARALLEL, TOKEN_POWER});
}

bool isProductWithoutStar(const Tokens& tokens, size_t at)
{
    if (at == 0 || at >= tokens.size())
        return false;
    const int before = tokens[at - 1].token;
    const int token = tokens[at].token;
    // Two operands side by side mean a missing *. After a name, a following "(" is left out, since
    // NAME( is a call that callHint handles.
    if (isOneOf(before, {TOKEN_NUMBER, TOKEN_S, TOKEN_RPAREN}))
        return isOneOf(token, {TOKEN_NUMBER, TOKEN_IDENT, TOKEN_S, TOKEN_LPAREN}) || isFunctionKeyword(token);
    return before == TOKEN_IDENT && (isOneOf(token, {TOKEN_NUMBER, TOKEN_IDENT, TOKEN_S}) || isFunctionKeyword(token));
}

std::string syntaxHint(const Tokens& tokens, size_t at)
{
    // The checks run in order and the first that gives a hint wins; the missing ";" at the end of
    // the text comes last.
    if (isSlashComment(tokens, at))
        return kCommentHint;
    if (const char* form = analysisStatementForm(tokenAt(tokens, statementStart(tokens, at))))
        return form;
    for (const auto& hintAt : {callHint, functionKeywordHint, plainNameHint}) {
        std::string hint = hintAt(tokens, at);
        if (!hint.empty())
            return hint;
    }
    if (tokenAt(tokens, at) == TOKEN_PLUS && (at == 0 || isOperatorOrOpening(tokens[at - 1].token)))
        return "there is no unary plus";
    if (isProductWithoutStar(tokens, at))
        return "a product is written with *";
    if (at >= tokens.size())
        return "a statement ends with ;";
    return std::string();
}

std::string invalidCharacterHint(const std::string& character)
{
    if (character == "^")
        return "use ** for a power";
    if (character == "#")
        return kCommentHint;
    if (character == "[" || character == "]" || character == "{" || character == "}")
        return "only ( and ) group";
    return std::string();
}

std::string hintFor(const std::string& message, const Tokens& tokens, size_t at)
{
    // A character that starts no token gets its hint whatever the message; other messages than
    // syntax error get none.
    if (at < tokens.size() && tokens[at].token == TOKEN_INVALID)
        return invalidCharacterHint(tokens[at].text);
    if (message == "syntax error")
        return syntaxHint(tokens, at);
    return std::string();
}

std::vector<MessageSpot> compileKeepingSpots(const std::string& utf8Program, std::string& source)
{
    std::vector<MessageSpot> spots;
    WorkAreas w;
    if (allocWorkAreas(w) != 0)
        return spots;
    resetCompiler(w);
    loadSourceText(w, utf8Program);
    // It is copied before the compile, so this is the loaded text the spots' byte offsets count
    // in.
    source = w.source;
    w.messageSpots = &spots;
    compileProgram(w);
    // messageSpots points at this function's local vector, so it is cleared before that vector
    // goes out of scope.
    w.messageSpots = nullptr;
    return spots;
}

}  // namespace

std::vector<MessagePlace> compileMessagePlaces(const std::string& utf8Program)
{
    std::string source;
    const std::vector<MessageSpot> spots = compileKeepingSpots(utf8Program, source);
    std::vector<MessagePlace> places;
    if (spots.empty())
        return places;
    // A second scan of the same text gives the tokens, so a spot is matched to its token by the
    // byte where the token starts.
    const Tokens tokens = programTokens(utf8Program);
    for (const MessageSpot& spot : spots) {
        const auto found = std::find_if(tokens.begin(), tokens.end(),
                                        [&spot](const ProgramToken& token) { return token.start == spot.tokenStart; });
        const size_t at = static_cast<size_t>(found - tokens.begin());
        MessagePlace place;
        place.message = spot.text;
        // A spot with no token at its byte is placed by offset alone, with empty token text and at
        // == tokens.size().
        place.place = found == tokens.end() ? placeInSource(source, spot.tokenStart, spot.tokenStart) : found->place;
        place.token = found == tokens.end() ? std::string() : found->text;
        place.hint = hintFor(spot.text, tokens, at);
        places.push_back(place);
    }
    return places;
}

std::string placedMessage(const MessagePlace& place)
{
    // With no token it reads, for example: syntax error at the end of the text; a statement ends
    // with ;
    std::string text = place.message + (place.token.empty() ? " at the end of the text" : " at \"" + place.token + "\"");
    return place.hint.empty() ? text : text + "; " + place.hint;
}
