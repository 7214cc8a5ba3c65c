// The program read statement by statement through the scanner, for the edits
// a run makes to the source before it compiles it.
#pragma once
#include <initializer_list>
#include <vector>

struct WorkAreas;

struct ScannedToken {
    int token;
    bool named;  // the name looked for
    int start;   // the token's bytes in the source buffer
    int end;
};

// The tokens of the next statement, its ";" included; none once the program
// ends (at END or the end of the text). named marks the identifiers spelt
// as name (none when name is null).
std::vector<ScannedToken> nextStatement(WorkAreas& w, const char* name);

// The statement starts with these tokens.
bool tokensAre(const std::vector<ScannedToken>& statement, std::initializer_list<int> tokens);
