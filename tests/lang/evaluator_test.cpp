// Evaluation: statement order, values kept between evaluations and compiles,
// the anonymous result and the division-by-zero count.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lang/evaluator.h"
#include "lang_fixture.h"

namespace {

// Each test starts from a zero anonymous result and a zero division count, because evaluations
// keep both and the tests below read them.
class EvaluatorTest : public LangTest {
protected:
    void SetUp() override
    {
        LangTest::SetUp();
        workAreas.anonymousResult = q_complex();
        workAreas.divZeroCount = 0;
    }

    // An ASSERT inside a void helper returns only from the helper, so a failed compile is reported
    // but the test goes on.
    void compileClean(const std::string& text)
    {
        compile(text);
        ASSERT_EQ(workAreas.errorCount, 0) << diagnostics();
    }

    // The value of a program whose last expression statement is the result.
    q_complex anonymousValue(const std::string& text, q_complex s = q_complex())
    {
        compileClean(text);
        // Passing -1 as the last argument returns the anonymous result. A number of 0 or more
        // returns that identifier cell, as EmptyCodeReturnsTheProbedCell shows with cell 3.
        return evaluateProgram(workAreas, s, -1);
    }
};

TEST_F(EvaluatorTest, SampleProgramAtOneRadianPerSecond)
{
    compileClean(kSampleProgram);
    // At omega 1 the sample is evaluated at s = j: (1 - exp(-1.2j))/j = (1 - cos 1.2 + j sin
    // 1.2)/j = sin 1.2 + j(cos 1.2 - 1).
    const q_complex h = evaluateAtOmega(workAreas, 1.0, 1);
    EXPECT_NEAR(h.re, std::sin(1.2), 1e-15);
    EXPECT_NEAR(h.im, std::cos(1.2) - 1, 1e-15);
    EXPECT_EQ(workAreas.divZeroCount, 0);
}

struct ValueCase {
    const char* text;
    double value;
};

TEST_F(EvaluatorTest, OperatorsFollowPrecedenceAndAssociativity)
{
    // Unary minus binds looser than **, so -(2**2) = -4. ** groups to the right: 2**9 = 512. / and
    // - group left to right. // shares precedence with * and groups left: (6//3)*2, where 6//3 =
    // 6*3/(6+3) = 2, gives 4. The last expression statement gives the result.
    const ValueCase cases[] = {
        {"-2 ** 2;", -4}, {"2 ** 3 ** 2;", 512}, {"8/2/2;", 2}, {"1-2-3;", -4},
        {"6 // 3 * 2;", 4}, {"2 ** -1;", 0.5}, {"1 - -2;", 3}, {"2 * -3 + 1;", -5},
        {"K = 2 * 3; K + 1;", 7}, {"1; 2; 3;", 3},
    };
    for (const ValueCase& c : cases) {
        const q_complex z = anonymousValue(c.text);
        EXPECT_EQ(z.re, c.value) << c.text;
        EXPECT_EQ(z.im, 0) << c.text;
    }
}

TEST_F(EvaluatorTest, AReferenceBeforeItsDefinitionSeesThePreviousEvaluation)
{
    compileClean("G(s) = 2 * H(s); H(s) = 1/s; PROBE G;");
    // Statements run in order, so G reads H's cell before H's statement writes it and sees the
    // value left by the previous evaluation.
    const q_complex first = evaluateProgram(workAreas, q_complex(2, 0), 1);
    EXPECT_EQ(first.re, 0) << "H was never evaluated before";
    const q_complex second = evaluateProgram(workAreas, q_complex(4, 0), 1);
    EXPECT_EQ(second.re, 1) << "2 * H at the first point, 1/2";
}

TEST_F(EvaluatorTest, ALaterDefinitionOverwritesAnEarlierOne)
{
    // The second statement reads what the first just wrote: at s = 3+2j, H = s + 1 = 4+2j.
    compileClean("H(s) = s; H(s) = H(s) + 1; PROBE H;");
    const q_complex h = evaluateProgram(workAreas, q_complex(3, 2), 1);
    EXPECT_EQ(h.re, 4);
    EXPECT_EQ(h.im, 2);
}

TEST_F(EvaluatorTest, NearZeroDivisorsAreCountedAndTheEvaluationGoesOn)
{
    // A zero divisor is replaced by -1e-128, so 1/s stays finite and the count rises by one.
    q_complex z = anonymousValue("1/s;", q_complex(0, 0));
    EXPECT_EQ(z.re, 1 / -1e-128);
    EXPECT_EQ(workAreas.divZeroCount, 1);

    z = anonymousValue("1 // 0;");
    EXPECT_EQ(z.re, 0);
    EXPECT_EQ(workAreas.divZeroCount, 1) << "the parallel's sum 1 is no near-zero divisor";

    // At any s, s + (-s) is zero, so each of the two evaluations counts once, taking the count
    // from 1 to 3.
    compileClean("s // -s;");
    evaluateProgram(workAreas, q_complex(1, 1), -1);
    evaluateProgram(workAreas, q_complex(2, 0), -1);
    EXPECT_EQ(workAreas.divZeroCount, 3);

    anonymousValue("0 ** -1; ln(0);");
    EXPECT_EQ(workAreas.divZeroCount, 3) << "infinities of other operations are not counted";
}

TEST_F(EvaluatorTest, ValuesSurviveARecompile)
{
    compileClean("a = 5; b = 7;");
    evaluateProgram(workAreas, q_complex(), -1);
    // resetCompiler keeps identValues, and a recompile renumbers the names, so a cell keeps its
    // value under whichever name now holds that number.
    compileClean("c = 1; PROBE b;");  // c takes a's number 1; b, now number 2, is never assigned
    const q_complex b = evaluateProgram(workAreas, q_complex(), 2);
    EXPECT_EQ(b.re, 7);
    EXPECT_EQ(workAreas.identValues[1].re, 1);
}

TEST_F(EvaluatorTest, AProgramWithoutExpressionStatementsKeepsTheAnonymousResult)
{
    anonymousValue("42;");
    // The second program has no expression statement, so the result the first left is returned.
    const q_complex z = anonymousValue("a = 1;");
    EXPECT_EQ(z.re, 42);
}

TEST_F(EvaluatorTest, EmptyCodeReturnsTheProbedCell)
{
    // With no code to run, the cell named by the last argument comes back untouched and s is
    // unused.
    workAreas.identValues[3] = q_complex(1.5, -2);
    compileClean("/* nothing */");
    const q_complex z = evaluateProgram(workAreas, q_complex(9, 9), 3);
    EXPECT_EQ(z.re, 1.5);
    EXPECT_EQ(z.im, -2);
}

TEST_F(EvaluatorTest, SettingInstructionsDoNotDisturbTheStack)
{
    compileClean("FREQ 1, 2, 3, GEO; H(s) = s * 2; TIME 1, 2, 3; FILT 1, 2, 3, 4; PROBE H(s);");
    // At omega 3, H = 2s = 6j. The setting statements before and after it must leave H's value on
    // top of the stack for the probe.
    EXPECT_EQ(evaluateAtOmega(workAreas, 3, 1).im, 6);
}

}  // namespace
