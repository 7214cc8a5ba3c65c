#include "analysis/output/code_listing.h"

#include "tests/analysis/analysis_fixture.h"
#include "tests/analysis/recording_hooks.h"

using CodeListing = WorkAreasTest;

using Row = std::vector<std::string>;

TEST_F(CodeListing, FreqStatementListsItsFourSettings)
{
    // Each setting becomes its own instruction, numbered from 0, and numbers print with a
    // three-digit exponent, as in 1e-005.
    ASSERT_EQ(compile("FREQ 0.1, 10, 80, GEO;\r\nOMEGA 1e-5, 2, 3, ARITH;"), 0);
    const Listing listing = codeListing(workAreas);
    const std::vector<std::string> headings = {"NO.", "OP_CODE", "SUB_CODE", "IDENT_No.", ""};
    ASSERT_EQ(listing.columns.size(), headings.size());
    for (size_t i = 0; i < headings.size(); ++i)
        EXPECT_EQ(listing.columns[i].heading, headings[i]);
    EXPECT_EQ(listing.columns[0].width, 40);
    const std::vector<Row> rows = {
        {"0", "SET_FREQ_INITIAL", "0.1", "", ""},    {"1", "SET_FREQ_FINAL", "10", "", ""},
        {"2", "SET_FREQ_TICKS", "80", "", ""},       {"3", "SET_FREQ_SEQ_TYPE", "GEOMETRIC", "", ""},
        {"4", "SET_OMEGA_INITIAL", "1e-005", "", ""}, {"5", "SET_OMEGA_FINAL", "2", "", ""},
        {"6", "SET_OMEGA_TICKS", "3", "", ""},       {"7", "SET_OMEGA_SEQ_TYPE", "ARITHMETIC", "", ""},
    };
    EXPECT_EQ(listing.rows, rows);
}

TEST_F(CodeListing, EveryKindOfInstruction)
{
    ASSERT_EQ(compile("Gain = 2;"), 0);
    // Compiling makes Gain an identifier so its number is known; the compiled code is then
    // replaced by the hand-built instructions below.
    const int gain = identNumber("Gain");
    const Instruction code[] = {
        {PSH_IDNT, gain, 0},  {POP_IDNT, -1, 0},      {PSH_S, 0, 0},          {SET_PROBE, -1, 0},
        {PSH_LEXPR, gain, 0}, {PSH_NMBR, 0, 2.5},     {CAL, FN_MUL, 0},       {CAL, FN_PARALLEL, 0},
        {CAL, 99, 0},         {SET_FREQ_SEQ_TYPE, 7, 0}, {SET_FILT_K2, 0, 0.2}, {0, 0, 0},
        {24, 3, 0},           {PSH_IDNT, 5000, 0},
    };
    const std::vector<Row> rows = {
        {"0", "PSH_IDNT", "Gain", std::to_string(gain), ""},
        {"1", "POP_IDNT", "sysIDENT", "-1", ""},
        {"2", "PSH_S", "s", "0", ""},
        {"3", "SET_PROBE", "sysIDENT", "-1", ""},
        {"4", "PSH_LEXPR", "Gain", std::to_string(gain), ""},
        {"5", "PSH_NMBR", "2.5", "", ""},
        {"6", "CAL", "MUL", "", ""},
        {"7", "CAL", "PARALLEL", "", ""},
        {"8", "CAL", "????", "", ""},
        {"9", "SET_FREQ_SEQ_TYPE", "????", "", ""},
        {"10", "SET_FILT_K2", "0.2", "", ""},
        {"11", "????", "????", "", ""},
        {"12", "????", "????", "", ""},
        {"13", "PSH_IDNT", "????", "5000", ""},
    };
    // Overwrites the compiled code from index 0, so only the hand-built instructions are listed.
    workAreas.codeCount = 0;
    for (const Instruction& in : code)
        workAreas.code[workAreas.codeCount++] = in;
    EXPECT_EQ(codeListing(workAreas).rows, rows);
}
