// A family as the settings panes write it: the functions drawn beside the
// probe, a constant's numbers as a list or a range, and every text refused
// with a message naming the row and the part at fault.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/family/family_text.h"

namespace {

struct Accepted {
    const char* name;
    FamilyText text;
    std::vector<std::string> functions;
    std::string constant;
    std::vector<double> values;
};

std::string repeatedText(const std::string& part, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

struct Refused {
    const char* name;
    FamilyText text;
    const char* error;
};

}  // namespace

TEST(FamilyText, PaneTextsMakeTheirRequest)
{
    const Accepted cases[] = {
        {"nothing asked", {"", " ", false}, {}, "", {}},
        {"functions beside the probe", {" G , H ", "", false}, {"", "G", "H"}, "", {}},
        {"a list with blanks", {"", "K = 1, 2.5 ,5e-1", false}, {}, "K", {1, 2.5, 0.5}},
        {"signed numbers", {"", "K=+2,-3", false}, {}, "K", {2, -3}},
        {"arithmetic range", {"", "K=1..100:3", false}, {}, "K", {1, 50.5, 100}},
        {"geometric range", {"", "K=1..100:3", true}, {}, "K", {1, 10, 100}},
        {"geometric needs positive ends", {"", "K=-1..1:3", true}, {}, "K", {-1, 0, 1}},
        // Read as every option reads numbers: hexadecimal, and an underflow to zero.
        {"as strtod reads them", {"", "K=0x1p-4, 1e-999, 1e-330", false}, {}, "K", {0.0625, 0, 0}},
        // Ends whose ratio overflows or underflows, though every value between them is finite.
        {"geometric from a subnormal end", {"", "K=1e-310..1:3", true}, {}, "K", {1e-310, 1e-155, 1}},
        {"geometric down over all numbers", {"", "K=1e300..1e-300:3", true}, {}, "K", {1e300, 1, 1e-300}},
    };
    for (const Accepted& c : cases) {
        FamilyRequest request;
        std::string error;
        ASSERT_TRUE(familyRequestOf(c.text, request, error)) << c.name << ": " << error;
        EXPECT_EQ(request.functions, c.functions) << c.name;
        EXPECT_EQ(request.constant, c.constant) << c.name;
        ASSERT_EQ(request.values.size(), c.values.size()) << c.name;
        // A subnormal end holds fewer digits, and a step's rounding grows with the ratio of the ends.
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_NEAR(request.values[i], c.values[i], 1e-12 * std::fabs(c.values[i])) << c.name << " value " << i;
    }
}

TEST(FamilyText, FaultyTextsAreRefusedNamingTheFault)
{
    const Refused cases[] = {
        {"not a name", {"G,2x", "", false}, "比較する関数: \"2x\" is not a function name"},
        {"empty name", {"G,,H", "", false}, "比較する関数: \"\" is not a function name"},
        {"not a number", {"", "K=1,x", false}, "パラメータ変化: \"x\" is not a finite number"},
        {"decimal comma", {"", "K=1..2,5:3", false}, "パラメータ変化: \"2,5\" is not a finite number"},
        {"infinite", {"", "K=1,inf", false}, "パラメータ変化: \"inf\" is not a finite number"},
        {"overflow", {"", "K=1,1e999", false}, "パラメータ変化: \"1e999\" is not a finite number"},
        {"hexadecimal with a blank inside", {"", "K=0x 1", false}, "パラメータ変化: \"0x 1\" is not a finite number"},
        {"no name", {"", "=1,2", false}, "パラメータ変化: \"=1,2\" is not NAME=V1,V2,... or NAME=FROM..TO:N"},
        {"no count", {"", "K=1..2", false}, "パラメータ変化: a range is FROM..TO:N"},
        {"zero count", {"", "K=1..2:0", false}, "パラメータ変化: N must be a whole number of at least 1"},
        {"too many", {"", "K=1..2:65", false}, "パラメータ変化: more than 64 curves"},
        // Refused by their count before any part is read, whatever follows.
        {"too many values", {"", "K=1" + repeatedText(",1", 64) + ",x", false},
         "パラメータ変化: more than 64 curves"},
        {"too many functions", {repeatedText("G,", 64) + "G", "", false}, "比較する関数: more than 64 curves"},
        {"both kinds", {"G", "K=1,2", false}, "several functions and a varied constant do not combine"},
    };
    for (const Refused& c : cases) {
        FamilyRequest request;
        std::string error;
        EXPECT_FALSE(familyRequestOf(c.text, request, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
}

TEST(FamilyText, TheProbeBesideOtherFunctionsIsNamedForItsStatement)
{
    FamilyRequest request;
    request.functions = {"", "G"};
    const std::vector<CurveChoice> curves = familyCurves(request);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].function, "");
    EXPECT_EQ(curves[0].legend, "PROBE");
    EXPECT_EQ(curves[1].legend, "G");
}

// The legend reads in six digits at most; the CSV's heading and the number
// written into the program keep the exact text.
TEST(FamilyText, LegendsShowSixDigitsWhereHeadingsKeepTheNumber)
{
    struct Case {
        std::vector<double> values;
        std::vector<std::string> legends;
        std::vector<std::string> headings;
    };
    const Case cases[] = {
        {{0.8947368421052632, 2, 1e-7}, {"K = 0.894737", "K = 2", "K = 1e-07"}, {"K=0.8947368421052632", "K=2", "K=1e-07"}},
        {{123456789}, {"K = 1.23457e+08"}, {"K=123456789"}},
        // Alike in six digits: the exact numbers tell them apart.
        {{1, 1.0000001, 3.00000004}, {"K = 1", "K = 1.0000001", "K = 3"}, {"K=1", "K=1.0000001", "K=3.00000004"}},
    };
    for (const Case& c : cases) {
        FamilyRequest request;
        request.constant = "K";
        request.values = c.values;
        const std::vector<CurveChoice> curves = familyCurves(request);
        ASSERT_EQ(curves.size(), c.values.size());
        for (size_t i = 0; i < curves.size(); ++i) {
            EXPECT_EQ(curves[i].legend, c.legends[i]);
            EXPECT_EQ(curves[i].heading, c.headings[i]);
            EXPECT_EQ(curves[i].numberText, c.headings[i].substr(2));
        }
    }
}
