#include "lang/unassigned_names.h"

#include <gtest/gtest.h>

// Program in, notes out: every name read but never assigned, with its hint.
TEST(UnassignedNames, NotesAndHints)
{
    struct Case {
        const char* program;
        const char* notes;
    };
    const Case cases[] = {
        {"k = 2; H(s) = K/(s+1); PROBE H(s);",
         "note: K is read but never assigned; it reads as 0; did you mean k? \r\n"},
        {"Gain = 2; H(s) = Gian/(s+1); PROBE H(s);",
         "note: Gian is read but never assigned; it reads as 0; did you mean Gain? \r\n"},
        {"H(s) = erfc(s); PROBE H(s);",
         "note: erfc is not a function of the program; erfc(...) reads as 0; the functions are EXP, LOG, LN, "
         "SQRT, SIN, COS, TAN, SINH, COSH, TANH \r\n"},
        {"H(s) = abs(s) + atan(s); PROBE H(s);",
         "note: abs is not a function of the program; abs(...) reads as 0; the functions are EXP, LOG, LN, SQRT, "
         "SIN, COS, TAN, SINH, COSH, TANH \r\n"
         "note: atan is not a function of the program; atan(...) reads as 0; the functions are EXP, LOG, LN, SQRT, "
         "SIN, COS, TAN, SINH, COSH, TANH \r\n"},
        {"H(s) = sqr(s) * pow(s); PROBE H(s);",
         "note: sqr is not a function of the program; sqr(...) reads as 0; did you mean SQRT? \r\n"
         "note: pow is not a function of the program; pow(...) reads as 0; use ** for a power \r\n"},
        {"Plant(s) = 1/(s+1); H(s) = plant(s); PROBE H(s);",
         "note: plant is not a function of the program; plant(...) reads as 0; did you mean Plant? \r\n"},
        {"H(s) = 2*pi*s + j; PROBE H(s);",
         "note: pi is read but never assigned; it reads as 0; write pi = 3.141592653589793; first \r\n"
         "note: j is read but never assigned; it reads as 0; s is the only complex variable; for the imaginary "
         "unit write j = SQRT(-1); first \r\n"},
        // Read once as a name and again as a function: two notes; read twice: one.
        {"H(s) = T*s + T(s) + T; PROBE H(s);",
         "note: T is read but never assigned; it reads as 0 \r\n"
         "note: T is not a function of the program; T(...) reads as 0 \r\n"},
        {"PROBE G(s);", "note: G is not a function of the program; G(...) reads as 0 \r\n"},
        {"PROBE Q;", "note: Q is read but never assigned; it reads as 0 \r\n"},
        // Assigned in either form, read in either form: one cell, nothing to say.
        {"K = 2; H(s) = K(s) * s; G(s) = H * 2; PROBE G(s);", ""},
        // Assigned after it is read still assigns it (the next evaluation sees it).
        {"H(s) = K*s; K = 2; PROBE H(s);", ""},
        // Names in comments and after END are not read; short names get no guess.
        {"/* K */ ab = 1; H(s) = ba; END H(s) = zz;", "note: ba is read but never assigned; it reads as 0 \r\n"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unassignedNamesText(unassignedNames(std::string(c.program))), c.notes) << c.program;
}

// Every place a name is read, in lines and characters as the editor shows them.
TEST(UnassignedNames, PlacesCountCharactersNotBytes)
{
    const auto names = unassignedNames(std::string("/* 利得 */ H(s) = K/s\r\n  + K;\nPROBE H(s);"));
    ASSERT_EQ(names.size(), 1u);
    ASSERT_EQ(names[0].places.size(), 2u);
    EXPECT_EQ(names[0].places[0].line, 1);
    EXPECT_EQ(names[0].places[0].column, 17);
    EXPECT_EQ(names[0].places[0].length, 1);
    EXPECT_EQ(names[0].places[1].line, 2);
    EXPECT_EQ(names[0].places[1].column, 5);
}
