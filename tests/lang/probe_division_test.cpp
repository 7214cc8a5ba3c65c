// The program edited so that its probe is divided by s.
#include "lang/probe_division.h"

#include "tests/lang/lang_fixture.h"

class ProbeDivisionTest : public LangTest {
protected:
    // This returns the name's index in the identifier table, which is the number divideProbeByS
    // takes, or -1 if the name is absent.
    int identifierNumber(const char* name) const
    {
        for (int i = 0; i < workAreas.identCount; ++i)
            if (std::strcmp(workAreas.identifiers[i], name) == 0)
                return i;
        return -1;
    }
};

TEST_F(ProbeDivisionTest, WritesTheDivisionAsAUserWould)
{
    struct Case {
        const char* program;
        const char* probe;  // nullptr: the anonymous result
        const char* edited;
    };
    // A named probe gets "NAME/s;" as a new statement right after the PROBE statement, before any
    // comment or END. An anonymous result has its last expression statement wrapped in parentheses
    // with its inner text and spacing kept, then "/s".
    const Case cases[] = {
        {"H(s) = 1/(s+1); PROBE H;", "H", "H(s) = 1/(s+1); PROBE H; H/s;"},
        {"H(s) = 1/s; PROBE H(s); /* note; */\r\n", "H", "H(s) = 1/s; PROBE H(s); H/s; /* note; */\r\n"},
        {"K = 2; PROBE K; END K = 3;", "K", "K = 2; PROBE K; K/s; END K = 3;"},
        {"1/(s+1);", nullptr, "(1/(s+1))/s;"},
        {"G(s)=1/s; 3; G(s)*2 ; FREQ 1,2,3,GEO; x = 1;", nullptr, "G(s)=1/s; 3; (G(s)*2 )/s; FREQ 1,2,3,GEO; x = 1;"},
        {"-s;", nullptr, "(-s)/s;"},
    };
    for (const Case& c : cases) {
        compile(c.program);
        ASSERT_EQ(workAreas.errorCount, 0) << c.program;
        const int probe = c.probe ? identifierNumber(c.probe) : -1;
        ASSERT_TRUE(divideProbeByS(workAreas, probe)) << c.program;
        EXPECT_STREQ(workAreas.source, c.edited);
        // The edited text must still compile with no errors.
        EXPECT_EQ(compileProgram(workAreas), 0) << c.edited;
    }
}

TEST_F(ProbeDivisionTest, LeavesASourceThatWouldNotFitAsItWas)
{
    for (const std::string program : {"H(s)=s;PROBE H;", "1/s;"}) {
        // The padded text is kSourceTextLimit - 1 bytes long, too short to take the four or more
        // bytes the division adds, so the call must fail and leave the source as it was.
        const std::string text = std::string(kSourceTextLimit - program.size() - 1, ' ') + program;
        compile(text);
        const int probe = program[0] == 'H' ? identifierNumber("H") : -1;
        EXPECT_FALSE(divideProbeByS(workAreas, probe)) << program;
        EXPECT_EQ(std::string(workAreas.source), text);
    }
}
