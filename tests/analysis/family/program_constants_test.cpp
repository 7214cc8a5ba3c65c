// The constants a family can vary, found in the editor's text, and that text
// given another number: the same program a family's curve compiles.
#include <cstring>
#include <memory>

#include "analysis/family/family.h"
#include "analysis/family/family_run.h"
#include "analysis/family/program_constants.h"
#include "analysis/run/quiet_hooks.h"
#include "tests/analysis/analysis_fixture.h"

// Adds nothing to WorkAreasTest: each test passes its workAreas to programConstants and
// programWithNumber.
class ProgramConstantsTest : public WorkAreasTest {};

TEST_F(ProgramConstantsTest, ListsThePlainNumbersAssignedOnce)
{
    // Each case lists the constants expected, as name and value pairs in the order assigned, and
    // an empty list means none qualifies. In "case matters", k is assigned twice and drops out
    // while K, assigned once, stays, so names differ by case. 2e1 is listed as 20.
    struct Case {
        const char* name;
        const char* program;
        std::vector<std::pair<std::string, double>> constants;
    };
    const Case cases[] = {
        {"in the order assigned", "T = 0.5; K = 2e1; G(s) = K/(1+s*T); PROBE G(s);", {{"T", 0.5}, {"K", 20}}},
        {"zero", "K = 0; G(s) = K + 1/s;", {{"K", 0}}},
        {"negative: an expression", "K = -3; G(s) = K/s;", {}},
        {"expression", "K = 2*3; T = K; G(s) = T/s;", {}},
        {"assigned twice", "K = 1; K = 2; G(s) = K/s;", {}},
        {"function", "K(s) = 1/s; P = 1; G(s) = K(s)*P;", {{"P", 1}}},
        {"only used", "G(s) = K/s; PROBE G(s);", {}},
        {"not past END", "K = 1; END T = 2;", {{"K", 1}}},
        {"case matters", "k = 1; K = 2; k = 3;", {{"K", 2}}},
    };
    for (const Case& c : cases) {
        const std::vector<ProgramConstant> found = programConstants(workAreas, c.program);
        std::vector<std::pair<std::string, double>> listed;
        // Pairs let EXPECT_EQ check names, values and order in one comparison, with the case's
        // name on failure.
        for (const ProgramConstant& constant : found)
            listed.emplace_back(constant.name, constant.value);
        EXPECT_EQ(listed, c.constants) << c.name;
    }
}

// A comment in Japanese, and a character code page 932 lacks, come before
// the number: its bytes are found in the editor's text all the same, and the
// edit keeps every other character.
TEST_F(ProgramConstantsTest, FindsTheNumberAmongCharactersOfEveryWidth)
{
    const std::string program = "/* ゲイン ✓ 😀 */ K = 2.50; G(s) = K/s; /* 後 */";
    const std::vector<ProgramConstant> found = programConstants(workAreas, program);
    ASSERT_EQ(found.size(), 1u);
    // start and end are byte offsets into program, counted past the multibyte characters before
    // the number, and the span is the literal as typed: 2.50 keeps its trailing zero.
    EXPECT_EQ(program.substr(found[0].start, found[0].end - found[0].start), "2.50");
    // The longer 0.125 replaces exactly those four bytes, and the text on both sides, the closing
    // comment included, is unchanged.
    EXPECT_EQ(programWithNumber(workAreas, program, "K", "0.125"),
              std::optional<std::string>("/* ゲイン ✓ 😀 */ K = 0.125; G(s) = K/s; /* 後 */"));
}

TEST_F(ProgramConstantsTest, RefusesWhatAFamilyRefuses)
{
    EXPECT_EQ(programWithNumber(workAreas, "K = 2*3; G(s) = K/s;", "K", "1"), std::nullopt);
    EXPECT_EQ(programWithNumber(workAreas, "G(s) = 1/s;", "K", "1"), std::nullopt);
    // full is exactly kSourceTextLimit characters long: 6 for "K = 3;" and the rest spaces.
    // Writing 30 adds one character and passes the limit, while 4 keeps the length and is
    // accepted.
    const std::string full = "K = 3;" + std::string(kSourceTextLimit - 6, ' ');
    EXPECT_EQ(programWithNumber(workAreas, full, "K", "30"), std::nullopt) << "no longer fits the source buffer";
    EXPECT_TRUE(programWithNumber(workAreas, full, "K", "4"));
}

// The edited program run alone gives the family's curve for that number, bit for bit.
TEST_F(ProgramConstantsTest, TheEditedProgramRunsAsTheFamilysCurve)
{
    const std::string program = "/* 遅れ */ T = 0.3; K = 2; G(s) = K*exp(-s*T)/(s*(1+s)); PROBE G(s);";
    const double number = 0.7071;
    FamilyRequest request;
    request.constant = "T";
    // curves[1], compared below, is the curve for the second value, number.
    request.values = {0.1, number};
    QuietHooks familyHooks(program);
    auto family = std::make_unique<ViewData>();
    // Both runs sweep 200 points, so the two arrays have the same length for the byte comparison.
    family->settings.sweepCount = 200;
    const CurveComputer compute = [](const RunPlan& plan, int& count) {
        count = computeRunPoints(plan, nullptr);
        return true;
    };
    ASSERT_EQ(runFamily(workAreas, *family, familyHooks, GRAPH_BODE, 0, familyCurves(request), compute), RUN_CLEAN);

    // The edited text has to read back as exactly the double 0.7071 for the two curves to match
    // bit for bit.
    const std::optional<std::string> edited = programWithNumber(workAreas, program, "T", shortestNumberText(number));
    ASSERT_TRUE(edited);
    QuietHooks singleHooks(*edited);
    auto single = std::make_unique<ViewData>();
    single->settings.sweepCount = 200;
    ASSERT_EQ(RunBodeAnalysis(workAreas, *single, singleHooks, 0), RUN_CLEAN);
    const std::vector<FrequencyPoint>& curve = family->curves[1].frequencyPoints;
    ASSERT_EQ(curve.size(), 200u);
    // memcmp compares whole FrequencyPoint objects byte by byte, which is stricter than == on each
    // double.
    EXPECT_EQ(std::memcmp(curve.data(), single->frequencyPoints.data(), curve.size() * sizeof(FrequencyPoint)), 0);
}
