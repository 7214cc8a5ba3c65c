/*
 * Checks parseCliOptions directly, without running the program. parse builds an argv whose first
 * entry is the program name and splits the rest at whitespace, then records the function's bool
 * result with the options and error text it fills in. One table pairs accepted command lines with
 * a lambda that inspects the resulting CliOptions. The other pairs refused lines with the exact
 * error message expected. Because words are split at blanks, arguments that themselves contain
 * blanks cannot be expressed here.
 */
#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One parse outcome: ok is the value parseCliOptions returned, and error is the message it left,
// which the refusal table compares word for word. options is whatever the call filled in.
struct Parsed {
    bool ok;
    CliOptions options;
    std::string error;
};

// The command line "brenno-cli " + words, split at blanks.
Parsed parse(const std::string& words)
{
    // The first argv entry is the program name, so an empty words string gives argc 1 and no
    // arguments, as in the "no analysis given" case.
    std::vector<std::string> args = {"brenno-cli"};
    std::istringstream in(words);
    for (std::string word; in >> word;)
        args.push_back(word);
    // The pointers are taken only after args is complete, because a push_back that reallocates
    // args can move short strings' characters and leave earlier c_str pointers dangling. args
    // outlives the call, so the pointers stay valid while parseCliOptions reads them.
    std::vector<const char*> argv;
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    Parsed parsed;
    parsed.ok = parseCliOptions(int(argv.size()), argv.data(), parsed.options, parsed.error);
    return parsed;
}

// A command line and the checks that must hold on the options it produces; check runs only after
// parsing succeeded.
struct Accepted {
    const char* words;
    std::function<void(const CliOptions&)> check;
};

TEST(CliOptions, CommandLinesBecomeOptions)
{
    const Accepted cases[] = {
        {"bode prog.txt",
         [](const CliOptions& o) {
             EXPECT_EQ(o.analysis, CLI_BODE);
             EXPECT_FALSE(o.readings);
             EXPECT_EQ(o.curve, CURVE_NONE);
             EXPECT_EQ(o.file, "prog.txt");
         }},
        {"filt --start 0 --end 5 --count 100 --filt 4,0,4,0.2 prog.txt",
         [](const CliOptions& o) {
             EXPECT_EQ(o.analysis, CLI_FILT);
             EXPECT_EQ(o.start, 0.0);
             EXPECT_EQ(o.end, 5.0);
             EXPECT_EQ(o.count, 100);
             // The extra parentheses keep the braced list's commas from splitting the EXPECT_EQ
             // macro arguments.
             EXPECT_EQ(o.filt, (std::array<double, 4>{4, 0, 4, 0.2}));
         }},
        {"margins --from-program -",
         [](const CliOptions& o) {
             EXPECT_TRUE(o.readings);
             EXPECT_TRUE(o.fromProgram);
             EXPECT_EQ(o.file, kStandardStream);
         }},
        {"nyquist --summary --open-loop-unstable=2 prog",
         [](const CliOptions& o) {
             EXPECT_EQ(o.curve, CURVE_NYQUIST);
             EXPECT_TRUE(o.summary);
             EXPECT_EQ(o.openLoopUnstable, 2);
         }},
        {"bode --geo --hz -- --a-file-named-so",
         [](const CliOptions& o) {
             // --geo clears arithmetic and --hz clears inOmega. The lone "--" ends option parsing,
             // so the word after it is taken as the file even though it starts with "--".
             EXPECT_EQ(o.arithmetic, 0);
             EXPECT_EQ(o.inOmega, 0);
             EXPECT_EQ(o.file, "--a-file-named-so");
         }},
        {"bode --image out.png --size 800x600 --style modern --units rad --gain linear prog",
         [](const CliOptions& o) {
             EXPECT_EQ(o.imagePath, "out.png");
             ASSERT_TRUE(o.imageSize.has_value());
             EXPECT_EQ(o.style, GRAPH_STYLE_MODERN);
             EXPECT_EQ(o.radianUnits, 1);
             EXPECT_EQ(o.linearGain, 1);
         }},
        {"filt --vary K=1..8:4 --geo prog",
         [](const CliOptions& o) {
             EXPECT_TRUE(o.geometricRange);
             EXPECT_EQ(o.family.constant, "K");
             ASSERT_EQ(o.family.values.size(), 4u);
             // With --geo the four values of 1..8 share the ratio (8/1)^(1/3) = 2, giving 1, 2, 4,
             // 8, so index 1 holds 2 and index 3 holds 8.
             EXPECT_DOUBLE_EQ(o.family.values[1], 2);
             EXPECT_DOUBLE_EQ(o.family.values[3], 8);
         }},
        {"stepinfo --tolerance 1e-12 --method fourier prog",
         [](const CliOptions& o) {
             EXPECT_EQ(o.tolerance, 1e-12);
             EXPECT_EQ(o.inversionMethod, INVERSION_FOURIER);
         }},
        {"filt --method filt prog", [](const CliOptions& o) { EXPECT_EQ(o.inversionMethod, INVERSION_FILT); }},
        {"filt prog", [](const CliOptions& o) { EXPECT_EQ(o.inversionMethod, INVERSION_AUTO); }},
        // --help and --version answer alone, wherever they stand.
        {"--help", [](const CliOptions& o) { EXPECT_TRUE(o.help); }},
        {"filt --start 1 --version", [](const CliOptions& o) { EXPECT_TRUE(o.version); }},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.words);
        const Parsed parsed = parse(c.words);
        // ASSERT_TRUE returns from the whole test on a refused line, so the remaining cases are
        // skipped. The streamed text is parseCliOptions' own error, and SCOPED_TRACE names the
        // command line.
        ASSERT_TRUE(parsed.ok) << parsed.error;
        c.check(parsed.options);
    }
}

TEST(CliOptions, MisusesAreRefusedWithTheirReason)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "no analysis given"},
        {"fft prog", "unknown analysis \"fft\""},
        {"bode", "no program file given"},
        {"bode a b", "more than one program file given"},
        {"bode --loud prog", "unknown option --loud"},
        {"bode --filt 1,2,3,4 prog", "--filt does not apply to bode"},
        {"margins --points prog", "--points does not apply to margins"},
        {"bode --csv", "--csv needs a value"},
        {"bode --fit=yes prog", "--fit takes no value"},
        {"bode --count many prog", "invalid value \"many\" for --count"},
        {"bode --from-program --start 1 prog",
         "--from-program takes the setup from the program; it cannot be combined with --start"},
        {"bode --size 800x600 prog", "--size needs --image"},
        {"bode --csv - --code prog", "--csv - and --code would both write to standard output"},
        {"nyquist --open-loop-unstable 1 prog", "--open-loop-unstable needs --summary"},
        {"filt --geo prog", "--geo does not apply to filt without a --vary range"},
        {"filt --method talbot prog", "invalid value \"talbot\" for --method"},
        {"bode --method filt prog", "--method does not apply to bode"},
    };
    // EXPECT rather than ASSERT lets every refusal be checked even after one fails; the words are
    // streamed so a failure names its command line.
    for (const auto& [words, error] : cases) {
        const Parsed parsed = parse(words);
        EXPECT_FALSE(parsed.ok) << words;
        EXPECT_EQ(parsed.error, error) << words;
    }
}

}  // namespace
