// A family as the settings panes write it: the functions drawn beside the
// probe, a constant's numbers as a list or a range, and every text refused
// with a message naming the row and the part at fault.
#include <gtest/gtest.h>

#include "analysis/family/family_text.h"

namespace {

struct Accepted {
    const char* name;
    FamilyText text;
    std::vector<std::string> functions;
    std::string constant;
    std::vector<double> values;
};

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
    };
    for (const Accepted& c : cases) {
        FamilyRequest request;
        std::string error;
        ASSERT_TRUE(familyRequestOf(c.text, request, error)) << c.name << ": " << error;
        EXPECT_EQ(request.functions, c.functions) << c.name;
        EXPECT_EQ(request.constant, c.constant) << c.name;
        ASSERT_EQ(request.values.size(), c.values.size()) << c.name;
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_DOUBLE_EQ(request.values[i], c.values[i]) << c.name << " value " << i;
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
        {"no name", {"", "=1,2", false}, "パラメータ変化: \"=1,2\" is not NAME=V1,V2,... or NAME=FROM..TO:N"},
        {"no count", {"", "K=1..2", false}, "パラメータ変化: a range is FROM..TO:N"},
        {"zero count", {"", "K=1..2:0", false}, "パラメータ変化: N must be a whole number of at least 1"},
        {"too many", {"", "K=1..2:65", false}, "パラメータ変化: more than 64 curves"},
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
