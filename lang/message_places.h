// Where each compile message points: the line, the column and the token the
// compile stopped at, with a hint for the usual slips. The messages' own
// words stay as the compile writes them; this is said beside them.
#pragma once
#include <string>
#include <vector>

#include "lang/program_tokens.h"

struct MessagePlace {
    std::string message;  // the compile message's words ("syntax error")
    SourcePlace place;
    std::string token;    // as written; empty at the end of the text
    std::string hint;     // empty, or what to write instead ("use ** for a power")
};

// One place for each message of the program's compile, in their order.
std::vector<MessagePlace> compileMessagePlaces(const std::string& utf8Program);

// The message with its token and hint: syntax error at "^"; use ** for a power
std::string placedMessage(const MessagePlace& place);
