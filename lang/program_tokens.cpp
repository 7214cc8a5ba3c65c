// The scanner run over a program in work areas of its own, so that what the
// notes see is exactly what the compile reads.
#include "lang/program_tokens.h"

#include <algorithm>

#include "lang/encoding.h"
#include "lang/scanner.h"
#include "lang/source_text.h"
#include "lang/workareas.h"

namespace {

// Code page 932's lead bytes start a two-byte character.
bool isLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// CR LF is one line end; a lone CR or LF is one too.
bool endsLine(const std::string& source, size_t i)
{
    return source[i] == '\n' || (source[i] == '\r' && (i + 1 >= source.size() || source[i + 1] != '\n'));
}

// Characters in source[from, to), counting a two-byte character once.
int charactersBetween(const std::string& source, size_t from, size_t to)
{
    int characters = 0;
    for (size_t i = from; i < to; ++characters)
        i += isLeadByte(static_cast<unsigned char>(source[i])) && i + 1 < to ? 2 : 1;
    return characters;
}

}  // namespace

SourcePlace placeInSource(const std::string& cp932Source, int start, int end)
{
    const size_t at = std::min(static_cast<size_t>(start), cp932Source.size());
    SourcePlace place;
    place.line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < at; ++i) {
        if (endsLine(cp932Source, i)) {
            ++place.line;
            lineStart = i + 1;
        }
    }
    place.column = 1 + charactersBetween(cp932Source, lineStart, at);
    const size_t to = std::min(static_cast<size_t>(std::max(start, end)), cp932Source.size());
    place.length = charactersBetween(cp932Source, at, to);
    return place;
}

std::vector<ProgramToken> programTokens(const std::string& utf8Program)
{
    WorkAreas w;
    std::vector<ProgramToken> tokens;
    if (allocWorkAreas(w) != 0)
        return tokens;
    resetCompiler(w);
    loadSourceText(w, utf8Program);
    const std::string source(w.source);
    for (;;) {
        const int token = scanToken(w);
        if (token == TOKEN_END_OF_TEXT)
            break;
        ProgramToken scanned;
        scanned.token = token;
        scanned.start = w.tokenStart;
        scanned.end = w.sourcePos;
        scanned.text = cp932ToUtf8(source.substr(scanned.start, scanned.end - scanned.start));
        scanned.place = placeInSource(source, scanned.start, scanned.end);
        tokens.push_back(scanned);
        if (token == TOKEN_INVALID || token == TOKEN_END)
            break;
    }
    return tokens;
}

bool hasStatement(const std::vector<ProgramToken>& tokens, int keyword)
{
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].token == keyword && (i == 0 || tokens[i - 1].token == TOKEN_SEMICOLON))
            return true;
    }
    return false;
}
