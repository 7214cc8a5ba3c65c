// The work areas: allocation, reset, the node area and the diagnostics cap.
#include <gtest/gtest.h>

#include <string>

#include "lang_fixture.h"

namespace {

using WorkAreasTest = LangTest;

TEST_F(WorkAreasTest, AllocationStartsWithZeroValuesAndTheNameS)
{
    EXPECT_TRUE(workAreasHeld(workAreas));
    EXPECT_STREQ(workAreas.identifiers[0], "s");
    EXPECT_EQ(workAreas.identValues[kIdentValueCapacity - 1].re, 0);
    EXPECT_EQ(workAreas.evalStack[0].im, 0);
    EXPECT_EQ(workAreas.sweepPoints[kResultCapacity - 1].value.re, 0);
}

TEST_F(WorkAreasTest, FreeingTwiceReleasesNothingTwice)
{
    // After a free, source is null and workAreasHeld is false, so the second free and the
    // fixture's TearDown release nothing twice, and allocation works again.
    freeWorkAreas(workAreas);
    EXPECT_FALSE(workAreasHeld(workAreas));
    EXPECT_EQ(workAreas.source, nullptr);
    freeWorkAreas(workAreas);
    EXPECT_EQ(allocWorkAreas(workAreas), 0);
}

TEST_F(WorkAreasTest, ResetKeepsValuesButRestartsTheCompile)
{
    // The failed compile leaves errors, a message, names and code for the reset to clear. Cell 1
    // is set by hand to show that values are kept.
    compile("a = 1; b = #");
    workAreas.identValues[1] = q_complex(3, 4);
    resetCompiler(workAreas);
    EXPECT_EQ(workAreas.errorCount, 0);
    EXPECT_EQ(workAreas.codeCount, 0);
    EXPECT_EQ(workAreas.identCount, 1);
    EXPECT_EQ(workAreas.diagLength, 0);
    EXPECT_EQ(diagnostics(), "");
    EXPECT_EQ(workAreas.sourcePos, 0);
    EXPECT_EQ(workAreas.identValues[1].re, 3);
}

TEST_F(WorkAreasTest, FullNodeAreaRefusesTheNodeWithoutCountingAnError)
{
    resetCompiler(workAreas);
    // Setting the count directly reaches a full node area without building nodes. Each refused
    // node writes its own message but counts no error, and the compile counts the failure (see
    // AStatementBeyondTheNodeAreaFailsTheCompile).
    workAreas.nodeCount = kNodeCapacity;
    EXPECT_EQ(newNode(workAreas, NODE_NUMBER, 0, 1), nullptr);
    EXPECT_EQ(newNode(workAreas, NODE_NUMBER, 0, 1), nullptr);
    EXPECT_EQ(workAreas.nodeCount, kNodeCapacity);
    EXPECT_EQ(workAreas.errorCount, 0);
    EXPECT_EQ(diagnostics(), "ERROR : node-area over-flow. \r\nERROR : node-area over-flow. \r\n");
}

std::string sumOfOnes(int terms)
{
    // This builds "x = 1+1+...+1;" with terms ones, which needs terms number nodes and terms - 1
    // plus nodes.
    std::string text = "x = 1";
    for (int i = 1; i < terms; ++i)
        text += "+1";
    return text + ";";
}

TEST_F(WorkAreasTest, AStatementFillingTheCodeAreaFits)
{
    // 2048 instructions fill kCodeCapacity exactly without an error.
    EXPECT_EQ(compile(sumOfOnes(1024)), 0);  // 2047 nodes, 2048 instructions with the pop
    EXPECT_EQ(workAreas.errorCount, 0);
    EXPECT_EQ(workAreas.codeCount, kCodeCapacity);
}

TEST_F(WorkAreasTest, AStatementBeyondTheNodeAreaFailsTheCompile)
{
    compile(sumOfOnes(1026));  // 2051 nodes
    EXPECT_EQ(diagnostics(), "ERROR : node-area over-flow. \r\nERROR : node-area over-flow. \r\n"
                             "ERROR : node-area over-flow. \r\n");
    // 2051 nodes with room for 2048 refuse the last three, one message each, but the statement
    // counts as a single error.
    EXPECT_EQ(workAreas.errorCount, 1);
}

TEST_F(WorkAreasTest, ErrorRecoveryFreesTheNodesOfTheSkippedStatement)
{
    std::string bad = sumOfOnes(1000);
    // " 1" before the ";" leaves "...+1 1;", a syntax error after about 1999 nodes are built.
    // Three such statements fit only because each skipped statement frees its nodes. Then only y =
    // 2 compiles, to 2 instructions.
    bad.insert(bad.size() - 1, " 1");
    EXPECT_EQ(compile(bad + "\n" + bad + "\n" + bad + "\ny = 2;"), 0);
    EXPECT_EQ(workAreas.errorCount, 3);
    EXPECT_EQ(diagnostics().find("node-area"), std::string::npos);
    EXPECT_EQ(workAreas.codeCount, 2);
}

TEST_F(WorkAreasTest, ARefusedNameFailsTheCompile)
{
    std::string text;
    for (int i = 1; i <= 1024; ++i)
        text += "n" + std::to_string(i) + ";";
    compile(text);
    EXPECT_EQ(diagnostics(), "ERROR : pool-area over-flow. \r\n");
    EXPECT_EQ(workAreas.errorCount, 1);
}

TEST_F(WorkAreasTest, DiagnosticsStopAtTheCapButErrorsAreStillCounted)
{
    // Each line is a syntax error, since there is no unary plus, and its message repeats the
    // 252-character line, so 64 of them pass kDiagnosticsCap. Every error is counted, but the text
    // stops within kDiagnosticsCapacity, and the last message kept ends whole.
    const std::string line = "+" + std::string(250, ' ') + ";\n";
    std::string text;
    for (int i = 0; i < 64; ++i)
        text += line;
    compile(text);
    EXPECT_EQ(workAreas.errorCount, 64);
    EXPECT_GE(workAreas.diagLength, kDiagnosticsCap);
    EXPECT_LT(workAreas.diagLength, kDiagnosticsCapacity);
    const std::string shown = diagnostics();
    EXPECT_EQ(shown.size(), static_cast<size_t>(workAreas.diagLength));
    EXPECT_EQ(shown.substr(shown.size() - 3), " \r\n") << "the last message shown is whole";
}

TEST_F(WorkAreasTest, AppendedMessagesFollowEachOther)
{
    resetCompiler(workAreas);
    // appendDiagnostic formats printf-style and adds nothing between messages. "first \r\n" is 8
    // bytes and the second message 29, making 37.
    appendDiagnostic(workAreas, "%s \r\n", "first");
    appendDiagnostic(workAreas, " %s \r\n [LINE] %s \r\n", "second", "the line");
    EXPECT_EQ(diagnostics(), "first \r\n second \r\n [LINE] the line \r\n");
    EXPECT_EQ(workAreas.diagLength, 37);
}

}  // namespace
