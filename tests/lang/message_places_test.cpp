/*
 * These tests check where compile messages are placed and which hints they carry.
 * compileMessagePlaces compiles a program and returns one MessagePlace per message, holding a
 * line, a column and a length. placedMessage renders that message with the offending token and a
 * hint. Lines and columns count from 1, and columns count characters, not bytes. In the case with
 * a comment holding two kanji, "^" is at column 21, where counting their UTF-8 bytes would give
 * 25.
 */
#include "lang/message_places.h"

#include <gtest/gtest.h>

namespace {

// Every message placed: "LINE:COLUMN: message at token; hint", one a line.
std::string placedText(const std::string& program)
{
    std::string text;
    // Each place becomes "line:column: " followed by its rendered message, one line per place.
    for (const MessagePlace& place : compileMessagePlaces(program))
        text += std::to_string(place.place.line) + ":" + std::to_string(place.place.column) + ": " +
                placedMessage(place) + "\n";
    return text;
}

}  // namespace

TEST(MessagePlaces, PointAtTheTokenWithAHint)
{
    struct Case {
        const char* program;
        const char* placed;
    };
    // In "H(s) = 1/(s^2", the "^" is character 12. It gets two messages at the same place, "WORD
    // OR CHARACTER INVALID" and a syntax error, with the same hint. A missing ";" is placed one
    // past the last character: "H(s) = 1/s" is 10 characters, so column 11. Each bad statement
    // gets its own message, and a correct program gives empty text.
    const Case cases[] = {
        {"H(s) = 1/(s^2+s+1);\nPROBE H(s);",
         "1:12: WORD OR CHARACTER INVALID at \"^\"; use ** for a power\n"
         "1:12: syntax error at \"^\"; use ** for a power\n"},
        {"# plant\nH(s) = 1/s;", "1:1: WORD OR CHARACTER INVALID at \"#\"; comments are /* … */\n"},
        {"H(s) = 1/s;\n// plant\nPROBE H(s);", "2:1: syntax error at \"//\"; comments are /* … */\n"},
        {"H(s) = 1/s; // plant\nPROBE H(s);", "1:13: syntax error at \"//\"; comments are /* … */\n"},
        {"H(s) = epx(-s);", "1:12: syntax error at \"-\"; epx is not a function of the program; did you mean EXP?\n"},
        {"H(s) = abs(s-1);",
         "1:13: syntax error at \"-\"; abs is not a function of the program; the functions are EXP, LOG, LN, SQRT, "
         "SIN, COS, TAN, SINH, COSH, TANH\n"},
        {"G(s) = 1/s; H(s) = G(2);", "1:22: syntax error at \"2\"; only s stands inside G(s)\n"},
        {"H(s) = log10(s);", "1:11: syntax error at \"10\"; LOG is the common logarithm already: write LOG(s)\n"},
        {"H(s) = exp s;", "1:12: syntax error at \"s\"; a function's argument stands in parentheses: exp(s)\n"},
        {"K = s;", "1:5: syntax error at \"s\"; K = takes a constant; a function of s is written K(s) = ...\n"},
        {"H(s) = 2s + 1;", "1:9: syntax error at \"s\"; a product is written with *\n"},
        {"H(s) = +s;", "1:8: syntax error at \"+\"; there is no unary plus\n"},
        {"H(s) = 1/s", "1:11: syntax error at the end of the text; a statement ends with ;\n"},
        {"FREQ 0.1, 10, 80;",
         "1:17: syntax error at \";\"; FREQ takes start and end in Hz, a count and GEO or ARITH, plain numbers: "
         "FREQ 0.1, 10, 80, GEO;\n"},
        {"FILT 4.0, -1.0, 4.0, 0.2;",
         "1:11: syntax error at \"-\"; FILT takes four plain numbers: FILT 4.0, 0.0, 4.0, 0.2;\n"},
        {"H(s) = (1/s;", "1:12: syntax error at \";\"\n"},
        // Two bad statements: two messages, each where its statement fails.
        {"H(s) = 1/;\nG(s) = );", "1:10: syntax error at \";\"\n2:8: syntax error at \")\"\n"},
        {"/* 利得 */ H(s) = 1/(s^2);", "1:21: WORD OR CHARACTER INVALID at \"^\"; use ** for a power\n"
                                      "1:21: syntax error at \"^\"; use ** for a power\n"},
        {"H(s) = 1/(s+1); PROBE H(s);", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placedText(c.program), c.placed) << c.program;
}

TEST(MessagePlaces, AnOverLongNameIsPlacedAtItsStart)
{
    const std::string name(70, 'a');
    // "H(s) = " is 7 characters, so the name starts at column 8. Its place spans all 70
    // characters, though ScannerTest shows that only 63 are kept, and no syntax error follows it.
    const auto places = compileMessagePlaces("H(s) = " + name + ";");
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0].message, "IDENT SIZE TOO LONG");
    EXPECT_EQ(places[0].place.column, 8);
    EXPECT_EQ(places[0].place.length, 70);
}
