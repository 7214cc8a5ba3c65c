// Finding the number a program assigns a constant, and writing another in its place.
#include "lang/constant_edit.h"

#include "tests/lang/lang_fixture.h"

// The fixture adds nothing, so each test works on the work areas that LangTest allocates and
// frees.
class ConstantEditTest : public LangTest {};

TEST_F(ConstantEditTest, FindsOnlyAPlainNumberAssignedOnce)
{
    struct Case {
        const char* program;
        ConstantAssignment assignment;
        const char* number;  // the bytes found, for CONSTANT_NUMBER
    };
    // Neither the comment nor the statement after END counts as an assignment. Lowercase k is
    // another name, and a minus sign or a product makes the right side an expression. Two
    // assignments give CONSTANT_REASSIGNED, and K(s) = gives CONSTANT_FUNCTION.
    const Case cases[] = {
        {"K = 3; G(s) = K/s;", CONSTANT_NUMBER, "3"},
        {"/* K = 1; */ K=2.5e-3 ;", CONSTANT_NUMBER, "2.5e-3"},
        {"G(s) = K/s; K = 3;", CONSTANT_NUMBER, "3"},
        {"k = 3; G(s) = k*K;", CONSTANT_UNASSIGNED, ""},
        {"PROBE K; T = K;", CONSTANT_UNASSIGNED, ""},
        {"K = -3;", CONSTANT_EXPRESSION, ""},
        {"K = 3*2;", CONSTANT_EXPRESSION, ""},
        {"K = 3; K = 4;", CONSTANT_REASSIGNED, ""},
        {"K(s) = 1/s;", CONSTANT_FUNCTION, ""},
        {"K = 3; END K = 4;", CONSTANT_NUMBER, "3"},
    };
    for (const Case& c : cases) {
        compile(c.program);
        const ConstantPlace place = findConstantNumber(workAreas, "K");
        EXPECT_EQ(place.assignment, c.assignment) << c.program;
        if (place.assignment == CONSTANT_NUMBER) {
            // start and end index the program's bytes with end exclusive. For "K = 3; ..." they
            // are 4 and 5, which gives "3".
            EXPECT_EQ(std::string(c.program).substr(place.start, place.end - place.start), c.number) << c.program;
        }
        // A count of one means only s is in the table, as after resetCompiler, so the search does
        // not leave K entered.
        EXPECT_EQ(workAreas.identCount, 1) << "the compiler is left reset: " << c.program;
    }
}

TEST_F(ConstantEditTest, WritesTheNumberInPlaceWhileItFits)
{
    resetCompiler(workAreas);
    loadSourceText(workAreas, "K = 3; G(s) = K/s;");
    ConstantPlace place = findConstantNumber(workAreas, "K");
    // The bytes from start up to end are replaced by the new text, here one byte by five.
    ASSERT_TRUE(replaceSourceBytes(workAreas, place.start, place.end, "-0.25"));
    EXPECT_STREQ(workAreas.source, "K = -0.25; G(s) = K/s;");

    // The 6 bytes of "K = 3;" plus kSourceTextLimit - 6 spaces put the source exactly at the
    // limit, so any net growth is refused.
    const std::string full = "K = 3;" + std::string(kSourceTextLimit - 6, ' ');
    setSource(full);
    place = findConstantNumber(workAreas, "K");
    // "30" would add one byte, but the "4" below swaps one byte for one and fits.
    EXPECT_FALSE(replaceSourceBytes(workAreas, place.start, place.end, "30"));
    EXPECT_EQ(std::string(workAreas.source), full) << "a number that does not fit leaves the source as it was";
    EXPECT_TRUE(replaceSourceBytes(workAreas, place.start, place.end, "4"));
}
