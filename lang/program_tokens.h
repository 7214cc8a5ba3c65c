// A program's tokens as the compile reads them, each with where it stands in
// the text as the user sees it, for the notes and hints shown beside the
// compile's own messages.
#pragma once
#include <string>
#include <vector>

// A place in the program: line and column count from 1, columns in characters.
struct SourcePlace {
    int line = 0;
    int column = 0;
    int length = 0;  // characters of the token; 0 at the end of the text
};

struct ProgramToken {
    int token = 0;     // the scanner's token number
    std::string text;  // as written (UTF-8)
    int start = 0;     // bytes in the compiled source (code page 932)
    int end = 0;
    SourcePlace place;
};

// The program's tokens up to where the compile stops reading: the end of the
// text, or END or a character that starts no token (either is the last token).
std::vector<ProgramToken> programTokens(const std::string& utf8Program);

// Whether the program has a statement that starts with the keyword (FREQ, TIME ...).
bool hasStatement(const std::vector<ProgramToken>& tokens, int keyword);

// The place of a byte of the compiled source, and of a byte range.
SourcePlace placeInSource(const std::string& cp932Source, int start, int end);
