// brenno-cli run as a user runs it: arguments, standard input, exit status, both outputs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/licence_notice.h"
#include "tests/analysis/analysis_fixture.h"
#include "tests/support/cli_output_kinds.h"
#include "tests/support/ordinary_user.h"

namespace {

// Outcome of one run. status is the exit status, or -1 when the process did not exit normally, for
// example when killed by a signal. out and err are the full contents of standard output and
// standard error.
struct CliResult {
    int status;
    std::string out;
    std::string err;
};

// ctest runs the cases in parallel processes: each keeps its files apart.
std::string tempPath(const std::string& name)
{
    // The process id keeps concurrently running test processes from sharing names. Within one
    // process the same name always maps to the same path, so a later run overwrites the files an
    // earlier one left.
    return ::testing::TempDir() + "brenno_cli_test_" + std::to_string(getpid()) + "_" + name;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file byte for byte; a file that cannot be opened yields an empty string
    // rather than an error.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string writeFile(const std::string& name, const std::string& bytes)
{
    const std::string path = tempPath(name);
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is handed to a run.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// fileSizeLimit: files the command writes cannot grow past that many KiB, as on a full disk.
// environment: assignments put before the command, as a shell takes them.
CliResult runCli(const std::string& args, const std::string& input = "", int fileSizeLimit = 0,
                 const std::string& environment = "")
{
    // Standard input always comes from a file, even when input is empty, so the command never
    // waits on the terminal; with input "" it reads end of file at once.
    const std::string in = writeFile("stdin", input);
    const std::string out = tempPath("stdout");
    const std::string err = tempPath("stderr");
    // args are pasted in unquoted, so the shell splits them. Callers wrap arguments in single
    // quotes where blanks or an empty value must reach the command.
    std::string cli = std::string(BRENNO_CLI) + " " + args;
    if (fileSizeLimit > 0)
        cli = "bash -c 'ulimit -f " + std::to_string(fileSizeLimit) + "; trap \"\" XFSZ; exec " + cli + "'";
    // Assignments in environment apply to this one command only; the redirections truncate the
    // output files on every call, so each result holds only this run's bytes.
    const std::string command = environment + " " + cli + " <" + in + " >" + out + " 2>" + err;
    // std::system hands the line to the shell and returns a wait status, which WIFEXITED and
    // WEXITSTATUS decode below.
    const int raw = std::system(command.c_str());
    return CliResult{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(out), readFile(err)};
}

long lineCount(const std::string& text)
{
    // Counts newline characters, so a CSV with a heading and 80 rows gives 81; a last line without
    // a newline is not counted.
    return std::count(text.begin(), text.end(), '\n');
}

std::string firstLine(const std::string& text)
{
    // Keeps the terminating newline. With no newline at all, find gives npos, npos + 1 wraps to 0,
    // and the result is empty.
    return text.substr(0, text.find('\n') + 1);
}

}  // namespace

TEST(Cli, BodeWithTheProgramsSetupWritesTheCsv)
{
    const CliResult r = runCli("bode --from-program " + writeFile("sample.txt", kSampleProgram));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "syntax: OK\n");
    // The heading, like every CSV row, ends with a blank before CR LF; the 81 lines are the
    // heading and 80 points.
    EXPECT_EQ(firstLine(r.out), "freq[Hz], gain[dB], phase[deg] \r\n");
    EXPECT_EQ(lineCount(r.out), 81);
    // The last three bytes show that the output ends on a complete row.
    EXPECT_EQ(r.out.substr(r.out.size() - 3), " \r\n");
}

TEST(Cli, FiltReadsStandardInputAndTakesTheSetupOptions)
{
    const CliResult r = runCli("filt --start 0.1 --end 4 --count 10 --filt 4,0,4,0.2 -", "F(s) = 1/s; PROBE F(s);");
    EXPECT_EQ(r.status, 0);
    // filt ends its syntax line with " \r\n", where bode's run above ends it with \n alone; both
    // are pinned exactly.
    EXPECT_EQ(r.err, "syntax: OK \r\n");
    EXPECT_EQ(firstLine(r.out), "time[sec], amplitude[linear] \r\n");
    EXPECT_EQ(lineCount(r.out), 11);
    // 1/s transforms back to a unit step, so the level at t = 0.1 sits just below 1. The row is
    // the heading's 10 points' first, matched with its exact formatting.
    EXPECT_NE(r.out.find("1.000000E-001, 9.996468E-001 \r\n"), std::string::npos) << r.out;
}

TEST(Cli, ExitStatusFollowsTheRunsEnding)
{
    struct Case {
        const char* args;
        const char* program;
        int status;
        const char* message;  // the start of standard error
        long csvLines;        // 0: nothing on standard output
    };
    // In this table status 1 always comes with no CSV. Status 2 is a run that divided by zero yet
    // still wrote its 81 lines. The last three sweeps mark the limit: ranges wholly above the
    // largest value are refused, and one that starts below it runs and writes 21 lines.
    const Case cases[] = {
        {"bode -", "H(s) = (1/s; PROBE H(s);", 1, " syntax error \r\n [LINE] ", 0},
        {"bode -", "H(s) = 1/s;", 1, "error: No PROBE-statement or Not found system-probing-IDENT\n", 0},
        {"filt -", "", 1, "error: No PROBE-statement or Not found system-probing-IDENT \r\n", 0},
        {"bode -", "", 1, "f(s) = ? \r\n", 0},
        {"bode --from-program -", "H(s) = 1; PROBE H(s);", 1, "Error : Not exist FREQ or OMEGA statement \r\n", 0},
        {"filt --from-program -", "H(s) = 1; PROBE H(s); TIME 1, 2, 3;", 1, "Error : Not exist TIME and FILT statement \r\n", 0},
        {"bode --start 0 --arith -", "H(s) = 1/s; PROBE H(s);", 2, "error: divided with Zero \r\n", 81},
        {"bode --geo --start 1e19 --end 2e19 --count 20 -", "H(s) = 1/(s+1); PROBE H(s);", 1,
         "error: the sweep from 1E+019 to 2E+019 rad/sec has no part below the largest frequency, 1E+018 rad/sec \r\n",
         0},
        {"filt --start 2e9 --end 3e9 -", "H(s) = 1/(s+1); PROBE H(s);", 1,
         "error: the time range from 2E+009 to 3E+009 sec has no part below the largest time, 1E+009 sec \r\n", 0},
        {"bode --geo --start 1e17 --end 2e19 --count 20 -", "H(s) = 1/(s+1); PROBE H(s);", 0, "syntax: OK\n", 21},
    };
    for (const Case& c : cases) {
        const CliResult r = runCli(c.args, c.program);
        EXPECT_EQ(r.status, c.status) << c.program;
        // rfind(message, 0) looks for the message only at position 0, so this is a starts-with
        // test on standard error.
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << c.program << "\n" << r.err;
        EXPECT_EQ(lineCount(r.out), c.csvLines) << c.program;
    }
}

// Whatever strtod reads in full as a finite number, and nothing with blanks around it.
TEST(Cli, NumbersAreWhatStrtodReadsInFull)
{
    const std::string file = writeFile("numbers.txt", kSampleProgram);
    const char* accepted[] = {
        "bode --start 1e-308",      // subnormal
        "bode --start 4.9e-324",    // the smallest subnormal
        "bode --start 1e-999",      // underflows to zero
        "bode --start 0x1p-4",      // hexadecimal
        "bode --end +2E1",
        "filt --filt 4,0,4,0x1p-3",
        "filt --tolerance 1e-3",
    };
    for (const char* args : accepted) {
        const CliResult r = runCli(std::string(args) + " " + file);
        // Only a usage refusal (status 64) is ruled out here; whether the run itself then succeeds
        // is not checked.
        EXPECT_NE(r.status, 64) << args << "\n" << r.err;
    }
    // The quotes are the shell's, so ' 1' reaches the command as an argument with a leading blank
    // and '' as an empty argument. 1e999 overflows strtod to infinity and is refused like inf. 5.0
    // is refused for --count, which takes whole numbers, and --tolerance must be above zero.
    const char* refused[] = {
        "bode --start inf",   "bode --start nan",  "bode --start 1e999",   "bode --start ''",
        "bode --start ' 1'",  "bode --start '1 '", "bode --count ' 5'",    "bode --count '5 '",
        "bode --count 5.0",   "filt --filt '4, 0,4,0.2'", "filt --tolerance 0", "filt --tolerance -1e-8",
    };
    for (const char* args : refused) {
        const CliResult r = runCli(std::string(args) + " " + file);
        EXPECT_EQ(r.status, 64) << args;
        EXPECT_NE(r.err.find("invalid value"), std::string::npos) << args << "\n" << r.err;
    }
    // --vary's numbers too, and a geometric range between any two finite positive ends.
    const std::string loop = writeFile("vary.txt", "K = 1; H(s) = K/(s+1); PROBE H(s);");
    // 1e-999 underflows to 0 and 1e-330 to a subnormal. With --geo, a range from 1e-310 to 1 has
    // both ends finite and positive. --count 2 keeps each run short.
    for (const char* vary : {"K=0x1p-4", "K=1e-999,1e-330", "K=1e-310..1:3 --geo"}) {
        const CliResult r = runCli(std::string("bode --quiet --count 2 --vary ") + vary + " " + loop);
        EXPECT_EQ(r.status, 0) << vary << "\n" << r.err;
    }
}

// "-" for --csv is standard output, never a file of that name.
TEST(Cli, CsvToStandardOutputByName)
{
    const CliResult byDefault = runCli("bode -", kSampleProgram);
    // The first "-" is --csv's value, and the last is the program file read from standard input;
    // the output must equal the default run's byte for byte.
    const CliResult named = runCli("bode --csv - -", kSampleProgram);
    EXPECT_EQ(named.status, 0);
    EXPECT_EQ(named.out, byDefault.out);
    // access fails when no file named "-" exists in the working directory the commands ran in,
    // which is this test's own.
    EXPECT_NE(access("-", F_OK), 0);

    // Sending --points to standard output alongside --csv - would mix two outputs there, so the
    // run is refused with status 64 before writing anything.
    const CliResult clash = runCli("bode --csv - --points -", kSampleProgram);
    EXPECT_EQ(clash.status, 64);
    EXPECT_NE(clash.err.find("would both write to standard output"), std::string::npos) << clash.err;
}

// The first line stays the name and version alone: scripts read it.
TEST(Cli, VersionAnswersAloneWithTheLicence)
{
    for (const char* args : {"--version", "bode --version"}) {
        const CliResult r = runCli(args);
        EXPECT_EQ(r.status, 0) << args;
        // BRENNO_VERSION is joined to the literal at compile time. Standard output must be exactly
        // the name-and-version line followed by the licence notice, with standard error empty,
        // even when an analysis precedes --version.
        EXPECT_EQ(r.out, std::string("brenno-cli " BRENNO_VERSION "\n") + kLicenceNotice) << args;
        EXPECT_EQ(r.err, "") << args;
    }
    EXPECT_NE(std::string(kLicenceNotice).find("License GPL-3.0-or-later: GNU GPL version 3 or later"),
              std::string::npos);
}

TEST(Cli, UsageErrors)
{
    const std::string file = writeFile("usage.txt", kSampleProgram);
    // Every entry must be refused before any work: status 64, the usage line on standard error,
    // and nothing on standard output. The entries span unknown analyses, missing or duplicate
    // files, options that do not apply to an analysis, bad values and conflicting combinations.
    const std::string argumentLists[] = {
        "",
        "fft " + file,
        "bode",
        "bode " + file + " " + file,
        "bode --filt 1,2,3,4 " + file,
        "filt --hz " + file,
        "filt --filt 1,2,3 " + file,
        "bode --from-program --start 1 " + file,
        "bode --count many " + file,
        "bode --start nan " + file,
        "bode --units deg " + file,
        "bode --csv",
        "bode --loud " + file,
        "bode --jobs 0 " + file,
        "filt --jobs 257 " + file,
        "margins --csv out.csv " + file,
        "margins --points " + file,
        "margins --filt 1,2,3,4 " + file,
        "stepinfo --image x.png " + file,
        "bode --error " + file,
        "nyquist --style classic --image x.png " + file,
        "nyquist --summary --image - " + file,
        "nichols --fit --image x.png " + file,
        "nichols --summary " + file,
        "nyquist --open-loop-unstable 1 " + file,
        "nyquist --summary --open-loop-unstable -1 " + file,
        "nyquist --summary --csv - " + file,
        "nichols --units rad " + file,
        "margins --region 0,1,0,1 " + file,
        "stability --region 0,1,0,1 " + file,
        "poles --region 1,0,0,1 " + file,
        "zeros --region 0,1,2 " + file,
        "poles --start 1 " + file,
        "stability --vary K=1,2 " + file,
        "rootlocus " + file,
        "rootlocus --vary K=1,2 --units rad " + file,
        "stability --image x.png " + file,
        "poles --damping " + file,
        "bode --phase grad --image x.png " + file,
        "bode --phase deg " + file,
        "filt --phase deg --image x.png " + file,
        "bode --style classic --phase deg --image x.png " + file,
        "bode --markers some --image x.png " + file,
        "filt --markers on " + file,
        "nyquist --markers on --image x.png " + file,
        "bode --style modern --fit --image x.png " + file,
        "nichols --wrap sometimes --image x.png " + file,
        "nyquist --wrap on --image x.png " + file,
        "nichols --wrap on " + file,
    };
    for (const std::string& args : argumentLists) {
        const CliResult r = runCli(args);
        EXPECT_EQ(r.status, 64) << args;
        EXPECT_NE(r.err.find("usage: brenno-cli bode|filt [options] FILE"), std::string::npos) << args;
        EXPECT_TRUE(r.out.empty()) << args;
    }
    // --help prints usage too but ends with status 0.
    EXPECT_EQ(runCli("--help").status, 0);
}

TEST(Cli, MarginsPrintEveryReadingEmptyWhereItDoesNotExist)
{
    const std::string loop = "K = 2; L(s) = K/(s*(s+1)*(s+2)); PROBE L(s);";
    // K = 2 on 1/(s(s+1)(s+2)): the phase reaches -180 degrees at omega = sqrt 2, where |j omega
    // (j omega + 1)(j omega + 2)| = sqrt2 * sqrt3 * sqrt6 = 6. So |L| = 1/3 and the gain margin is
    // 20 log10 3 = 9.5424 dB, as listed below.
    const CliResult r = runCli("margins --quiet --geo --start 0.01 --end 100 -", loop);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "syntax: OK\nbrenno-cli: note: bandwidth_rad_s is empty: the gain has no finite limit as s "
                     "goes to 0\nbrenno-cli: note: peak_gain_db is empty: the gain has no local maximum inside the "
                     "swept range\nbrenno-cli: note: peak_rad_s is empty: the gain has no local maximum inside the "
                     "swept range\n");
    const std::string lines[] = {"gain_crossover_rad_s, 0.749368275822", "phase_margin_deg, 32.61309704777",
                                 "phase_crossover_rad_s, 1.414213562373", "gain_margin_db, 9.542425094393",
                                 "bandwidth_rad_s, \n", "peak_gain_db, \n", "peak_rad_s, \n",
                                 "delay_margin_s, 0.75958102460", "stability_margin, 0.4324672140", "stability_margin_rad_s, 0.92529",
                                 "gain_margin_db_at_rad_s, 9.542425094393", "phase_margin_deg_at_rad_s, 32.61309704777",
                                 "delay_margin_s_at_rad_s, 0.75958102460",
                                 "closed_loop_stable, yes\nunstable_closed_loop_poles, 0\nopen_loop_unstable_poles, 0\n"};
    size_t from = 0;
    for (const std::string& line : lines) {
        // from moves to the start of each match, so the lines must appear in the listed order. A
        // missing line leaves from unchanged, and the remaining lines are still searched.
        const size_t found = r.out.find(line, from);
        EXPECT_NE(found, std::string::npos) << line << "\n" << r.out;
        from = found == std::string::npos ? from : found;
    }
    EXPECT_EQ(lineCount(r.out), 16) << "the readings, a line a crossing, the closed loop's three";

    const CliResult lag = runCli("margins -", "H(s) = 1/(s+1); PROBE H(s);");
    EXPECT_EQ(lag.status, 0);
    // |1/(1 + j omega)| is below 1 for every omega > 0, so the gain never crosses 0 dB and both
    // crossover readings stay empty.
    EXPECT_NE(lag.out.find("gain_crossover_rad_s, \nphase_margin_deg, \n"), std::string::npos) << lag.out;

    // H reads G before G's line is evaluated. The run ends with status 1, yet it still writes 13
    // lines of readings with the closed-loop verdict unknown.
    const CliResult history = runCli("margins -", "H(s) = G(s)/s; G(s) = 1/(s+1); PROBE H(s);");
    EXPECT_EQ(history.status, 1);
    EXPECT_NE(history.err.find("depends on s alone"), std::string::npos) << history.err;
    EXPECT_EQ(lineCount(history.out), 13);
    EXPECT_NE(history.out.find("closed_loop_stable, unknown\nunstable_closed_loop_poles, \n"), std::string::npos);
}

// margins keeps its readings, then gives every crossing and the closed
// loop's verdict. On an unstable loop the margins say on standard error that
// they do not measure its distance from instability, and the delay margin is
// empty. e^(-7s)/(s(s+1)) closes with poles at 0.147316 +- 0.264594j
// (s^2 + s + e^(-7s) = 0), though its nearest margins look safe.
TEST(Cli, MarginsNeverReadSafeOnAnUnstableLoop)
{
    struct Case {
        const char* program;
        std::vector<std::string> out;
        std::vector<std::string> err;
    };
    // Notes are matched as fragments, so this sentence only needs to appear somewhere in standard
    // error.
    const char* unstableNote = "margins measure the distance to instability only for a stable loop\n";
    // Further cases: the 333 s delay stays unstable behind a 172-degree phase margin. 0.5/(s-1)
    // closes at s = 0.5, one pole right of the axis besides the open-loop pole at 1. 3(s+3)/(s+1)
    // tends to 3 as s grows, so stability stays undecided. e^(-2s) has gain exactly 1 at every
    // frequency.
    const Case cases[] = {
        {"L(s) = exp(-7*s)/(s*(s+1)); PROBE L(s);",
         {"phase_margin_deg, 96.5252003457", "gain_margin_db, 3.129116142", "delay_margin_s, \n",
          "gain_margin_db_at_rad_s, -13.960914323", "gain_margin_db_at_rad_s, 3.129116142",
          "closed_loop_stable, no\nunstable_closed_loop_poles, 2\nopen_loop_unstable_poles, 0\n"
          "closed_loop_pole, 0.1473163432"},
         {"note: delay_margin_s is empty: the closed loop is unstable, and a delay margin measures",
          "note: the closed loop is unstable (2 poles in the right half-plane), and margins measure"}},
        {"L(s) = exp(-333*s)/(s*(s+1)); PROBE L(s);",
         {"phase_margin_deg, 172.45634307", "gain_margin_db, 0.13724073", "closed_loop_stable, no\n"},
         {unstableNote}},
        {"L(s) = 0.5/(s-1); PROBE L(s);",
         {"closed_loop_stable, no\nunstable_closed_loop_poles, 1\nopen_loop_unstable_poles, 1\n"},
         {"(1 pole in the right half-plane)"}},
        {"L(s) = 3*(s+3)/(s+1); PROBE L(s);",
         {"closed_loop_stable, unknown\nunstable_closed_loop_poles, \nopen_loop_unstable_poles, \n"},
         {"note: closed_loop_stable is unknown: |L(s)| does not fall below 0.5 far out"}},
        {"L(s) = exp(-2*s); PROBE L(s);", {"gain_crossover_rad_s, \nphase_margin_deg, \n"},
         {"note: gain_crossover_rad_s is empty: the gain is 0 dB over a stretch of the swept range"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const CliResult r = runCli("margins --quiet -", c.program);
        // Every case ends with status 0: an unstable or undecided loop is a reading, not a failed
        // run.
        EXPECT_EQ(r.status, 0) << r.err;
        for (const std::string& line : c.out)
            EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
        for (const std::string& note : c.err)
            EXPECT_NE(r.err.find(note), std::string::npos) << note << "\n" << r.err;
    }
}

namespace {

// One listed point: its place in the s-plane and its multiplicity.
struct FoundPoint {
    std::complex<double> s;
    int multiplicity;
};

// The "re, im, multiplicity" of each line that starts with prefix.
std::vector<FoundPoint> pointsOf(const std::string& out, const std::string& prefix)
{
    std::vector<FoundPoint> points;
    size_t from = 0;
    // Only complete lines are scanned; text after the last newline is ignored.
    for (size_t end; (end = out.find('\n', from)) != std::string::npos; from = end + 1) {
        const std::string line = out.substr(from, end - from);
        double re = 0, im = 0;
        int multiplicity = 0;
        // An empty prefix matches every line. The heading "re, im, multiplicity" then drops out
        // because sscanf reads no number from it; a line counts only when all three fields parse.
        if (line.rfind(prefix, 0) == 0 && std::sscanf(line.c_str() + prefix.size(), "%lf, %lf, %d", &re, &im,
                                                      &multiplicity) == 3)
            points.push_back({{re, im}, multiplicity});
    }
    return points;
}

}  // namespace

// poles and zeros list the probe's in a region as CSV; stability the closed
// loop around it. Each list against its closed form: the poles of
// (s + 0.5)/((s + 1)(s^2 + 2s + 2)(s + 4)) inside -3..1 x -2..2, the zero of
// e^(-s)(s - 1), K/(s - 1) closing at s = 1 - K, 2/(s^2 + 4) at +-j sqrt 6.
TEST(Cli, PolesZerosAndStabilityOfTheProbe)
{
    struct Case {
        const char* args;
        const char* program;
        const char* firstLines;
        const char* prefix;
        std::vector<std::complex<double>> points;
    };
    const char* rational = "H(s) = (s+0.5)/((s+1)*(s*s+2*s+2)*(s+4)); PROBE H(s);";
    const double root6 = std::sqrt(6.0);
    // The poles of (s+1)(s^2+2s+2)(s+4) are -1, -1 +- j and -4, and -4 lies left of the region's
    // -3 edge, so three are expected. K = 2 on 1/(s-1) closes at s = -1, so only the open-loop
    // pole at 1 is listed. 1/(s(s+1)) closes on s^2+s+1, whose roots both lie left of the axis, so
    // no closed_loop_pole line appears.
    const Case cases[] = {
        {"poles --region -3,1,-2,2", rational, "re, im, multiplicity\n", "", {{-1, -1}, {-1, 0}, {-1, 1}}},
        {"zeros --region -3,1,-2,2", rational, "re, im, multiplicity\n", "", {{-0.5, 0}}},
        {"zeros", "H(s) = exp(-s)*(s-1); PROBE H(s);", "re, im, multiplicity\n", "", {{1, 0}}},
        {"stability", "L(s) = 0.5/(s-1); PROBE L(s);",
         "closed_loop_stable, no\nunstable_closed_loop_poles, 1\nopen_loop_unstable_poles, 1\n", "closed_loop_pole, ",
         {{0.5, 0}}},
        {"stability", "L(s) = 2/(s-1); PROBE L(s);",
         "closed_loop_stable, yes\nunstable_closed_loop_poles, 0\nopen_loop_unstable_poles, 1\n", "open_loop_pole, ",
         {{1, 0}}},
        {"stability", "L(s) = 2/(s*s+4); PROBE L(s);",
         "closed_loop_stable, no\nunstable_closed_loop_poles, 2\nopen_loop_unstable_poles, 0\n", "closed_loop_pole, ",
         {{0, -root6}, {0, root6}}},
        {"stability", "L(s) = 1/(s*(s+1)); PROBE L(s);",
         "closed_loop_stable, yes\nunstable_closed_loop_poles, 0\nopen_loop_unstable_poles, 0\n", "closed_loop_pole, ",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.args) + " " + c.program);
        const CliResult r = runCli(std::string(c.args) + " --quiet -", c.program);
        EXPECT_EQ(r.status, 0) << r.err;
        // The output must begin with firstLines exactly, before any point lines.
        EXPECT_EQ(r.out.rfind(c.firstLines, 0), 0u) << r.out;
        const std::vector<FoundPoint> found = pointsOf(r.out, c.prefix);
        // A wrong count ends the test before the per-point search, so the message shows the whole
        // output.
        ASSERT_EQ(found.size(), c.points.size()) << r.out;
        for (const std::complex<double>& expected : c.points) {
            const bool listed = std::any_of(found.begin(), found.end(), [&](const FoundPoint& p) {
                // A point matches only if it is simple and lies within 1e-10 of the expected
                // value, scaled by |expected| once that exceeds 1; for +-j sqrt 6 the allowance is
                // about 2.45e-10.
                return p.multiplicity == 1 && std::abs(p.s - expected) <= 1e-10 * std::max(1.0, std::abs(expected));
            });
            EXPECT_TRUE(listed) << expected << "\n" << r.out;
        }
    }
}

// rootlocus lists every branch's points under the constant's name and notes
// the imaginary-axis crossings: s^3 + 3s^2 + 2s + K crosses at K = 6, w = sqrt 2.
// The s-plane pictures are drawn for poles, zeros and rootlocus alike.
TEST(Cli, RootLocusAndTheSPlanePictures)
{
    const char* loop = "K = 1; L(s) = K/(s*(s+1)*(s+2)); PROBE L(s);";
    // At s = j omega, s^3 + 3s^2 + 2s + K = 0 splits into K - 3 omega^2 = 0 and 2 omega - omega^3
    // = 0, giving omega^2 = 2 and K = 6. The sweep runs K from 0.5 to 10 in 12 values.
    const CliResult r = runCli("rootlocus --vary K=0.5..10:12 --region -4,1,-3,3 --quiet -", loop);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(firstLine(r.out), "K, re, im, branch\n");
    // At least the heading plus three branches at each of the 12 values; more rows may follow.
    EXPECT_GE(lineCount(r.out), 1 + 3 * 12);
    const std::string note = "imaginary-axis crossing: K = ";
    const size_t at = r.err.find(note);
    ASSERT_NE(at, std::string::npos) << r.err;
    // strtod reads the number right after the note text and ignores whatever follows it.
    EXPECT_NEAR(std::strtod(r.err.c_str() + at + note.size(), nullptr), 6, 1e-9) << r.err;
    EXPECT_NE(r.err.find("omega = 1.4142135623731"), std::string::npos) << r.err;
#ifdef BRENNO_CLI_IMAGES
    // Built only when BRENNO_CLI_IMAGES is defined. Each picture goes to a file, leaving standard
    // output empty, and the file must begin with the PNG signature.
    for (const std::string args : {"rootlocus --vary K=0.5..10:12 --region -4,1,-3,3 --damping",
                                   "poles --region -4,1,-3,3", "zeros --region -4,1,-3,3"}) {
        const std::string image = tempPath("s_plane.png");
        const CliResult drawn = runCli(args + " --quiet --image " + image + " -", loop);
        EXPECT_EQ(drawn.status, 0) << args << ": " << drawn.err;
        EXPECT_EQ(drawn.out, "") << args;
        EXPECT_EQ(readFile(image).substr(0, 4), "\x89PNG") << args;
        // The same path serves every command, so it is removed after each check.
        std::remove(image.c_str());
    }
#endif
}

// What cannot be searched or decided is said, with status 1.
TEST(Cli, SearchesThatCannotBeDecidedSayWhy)
{
    struct Case {
        const char* args;
        const char* program;
        const char* error;
    };
    const char* history = "H(s) = G(s)/s; G(s) = 1/(s+1); PROBE H(s);";
    // sqrt(s) has a branch cut that the region -1..1 x -1..1 crosses. 3(s+3)/(s+1) stays near 3
    // far out. The history program reads G before G is evaluated.
    const Case cases[] = {
        {"zeros --region -1,1,-1,1", "H(s) = sqrt(s) - 1; PROBE H(s);",
         "brenno-cli: cannot resolve the region: the region crosses a branch cut"},
        {"stability", "L(s) = 3*(s+3)/(s+1); PROBE L(s);",
         "brenno-cli: cannot decide whether the closed loop is stable: |L(s)| does not fall below 0.5"},
        {"poles", history, "depends on s alone"},
        {"stability", history, "depends on s alone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const CliResult r = runCli(std::string(c.args) + " --quiet -", c.program);
        // A search that cannot be decided ends with status 1, not the usage status 64.
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    }
}

TEST(Cli, StepinfoAndTheFiltErrorEstimate)
{
    // F is the step response of 4/(s^2+2s+4): natural frequency 2, damping 0.5. The final value is
    // 4/4 = 1, the peak comes at pi/(2 sqrt 0.75) = 1.814 s, and the overshoot is e^(-pi*0.5/sqrt
    // 0.75) = 16.30 %.
    const std::string step = "F(s) = 4/(s*(s*s + 2*s + 4)); PROBE F(s);";
    const CliResult r = runCli("stepinfo --start 0.05 --end 8 --count 80 -", step);
    EXPECT_EQ(r.status, 0);
    // The default FILT parameters: levels good to a few 1e-4, so the overshoot of 16.30 % reads 16.27 %.
    const std::string names[] = {"final_value, 1\n", "rise_time_s, 0.81", "overshoot_percent, 16.2",
                                 "peak_time_s, 1.81", "settling_time_s, 4.0"};
    for (const std::string& name : names)
        EXPECT_NE(r.out.find(name), std::string::npos) << name << "\n" << r.out;
    // Five readings, one line each.
    EXPECT_EQ(lineCount(r.out), 5);

    const CliResult withError = runCli("stepinfo --error -", step);
    // --error adds max_error_estimate as a sixth reading.
    EXPECT_EQ(lineCount(withError.out), 6);
    EXPECT_NE(withError.out.find("\nmax_error_estimate, "), std::string::npos) << withError.out;

    const CliResult csv = runCli("filt --error -", step);
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(firstLine(csv.out), "time[sec], amplitude[linear], error[linear] \r\n");
    // 41 lines: the heading and the 40 rows filt writes in these runs when no --count is given.
    EXPECT_EQ(lineCount(csv.out), 41);

}

// The estimate's second inversion never changes how a run ends: status,
// message and the time and level columns are those of the run without it;
// its own divisions by zero are a note. Programs that read values left by
// earlier evaluations get an estimate too.
TEST(Cli, TheErrorEstimateNeverChangesTheRun)
{
    struct Case {
        const char* program;
        int status;
        int estimateDivisions;  // noted below the message by --error
    };
    // The cases include a run whose estimate alone divides by zero 25 times, programs whose
    // functions read other functions' values, a probe named without (s), a run ending in status 2,
    // and an assignment of Z to itself after the PROBE.
    const Case cases[] = {
        {"F(s) = 1/(s*exp(-s*6)); PROBE F(s);", 0, 25},
        {"F(s) = G(s)/s; G(s) = 1/(s+1); PROBE F(s);", 0, 0},
        {"G(s) = 2*H(s); H(s) = 1/(s+1); PROBE G;", 0, 0},
        {"F(s) = 1/(s-s); PROBE F(s);", 2, 3587},
        {"F(s) = 1/(s+1); PROBE F(s); Z = Z;", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const CliResult without = runCli("filt -", c.program);
        const CliResult with = runCli("filt --error -", c.program);
        EXPECT_EQ(without.status, c.status);
        EXPECT_EQ(with.status, c.status);
        // The note follows the run's own standard error, so the --error run's standard error is
        // the plain run's plus the note, or equals it when the estimate never divided by zero.
        const std::string note = "note: the error estimate's second inversion divided by zero " +
                                 std::to_string(c.estimateDivisions) + " times; the estimate is not reliable \r\n";
        EXPECT_EQ(with.err, without.err + (c.estimateDivisions ? note : ""));
        ASSERT_EQ(lineCount(with.out), 41);
        EXPECT_EQ(firstLine(with.out), "time[sec], amplitude[linear], error[linear] \r\n");
        // Each line is the line without the estimate with a third number before its end.
        size_t from = firstLine(without.out).size();
        size_t withFrom = firstLine(with.out).size();
        while (from < without.out.size()) {
            const std::string line = without.out.substr(from, without.out.find('\n', from) + 1 - from);
            // Each plain row ends in " \r\n". Dropping those three bytes and adding ", " gives the
            // prefix the matching --error row must start with: "1.0E-1, 9.9E-1 \r\n" becomes
            // "1.0E-1, 9.9E-1, ".
            const std::string levels = line.substr(0, line.size() - 3) + ", ";
            EXPECT_EQ(with.out.compare(withFrom, levels.size(), levels), 0) << line;
            from += line.size();
            // The --error rows are longer, so withFrom walks its own output one newline at a time
            // rather than following from.
            withFrom = with.out.find('\n', withFrom) + 1;
        }
        // --error must leave the --code listing untouched as well.
        EXPECT_EQ(runCli("filt --error --code -", c.program).out, runCli("filt --code -", c.program).out);
    }
}

TEST(Cli, ListingsAreTabSeparated)
{
    const CliResult r = runCli("bode --code --points -", "H(s) = 1/s; PROBE H(s);");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(firstLine(r.out), "NO.\tOP_CODE\tSUB_CODE\tIDENT_No.\t\n");
    EXPECT_NE(r.out.find("\n0\tPSH_NMBR\t1\t\t\n"), std::string::npos) << r.out;
    // An empty line separates the listing from the point table. points + 2 skips the listing's
    // last newline and the empty line, so the count covers the table heading and 80 rows.
    const size_t points = r.out.find("\n\nNo.\tomega[rad/sec]\tgain[linear]\tphase[rad]\t\n");
    ASSERT_NE(points, std::string::npos) << r.out;
    EXPECT_EQ(lineCount(r.out.substr(points + 2)), 81);
    // For 1/s at omega = 0.1 the gain is 1/0.1 = 10 and the phase is -pi/2 = -1.5708 rad.
    EXPECT_NE(r.out.find("\n1\t0.1\t10\t-1.5708\t\n"), std::string::npos) << r.out;
}

TEST(Cli, DisplayFlagsAndCsvFile)
{
    const std::string csv = tempPath("out.csv");
    const CliResult r = runCli("bode --units hz --gain db --csv " + csv + " -", kSampleProgram);
    ASSERT_EQ(r.status, 0);
    // With --csv naming a file, standard output stays empty; the file gets the heading the units
    // and gain flags select and all 81 lines.
    EXPECT_TRUE(r.out.empty());
    const std::string written = readFile(csv);
    EXPECT_EQ(firstLine(written), "freq[Hz], gain[dB], phase[deg] \r\n");
    EXPECT_EQ(lineCount(written), 81);

    // A directory that does not exist makes the write fail: status 1 and the system's error text
    // after the path.
    const CliResult failed = runCli("bode --csv " + tempPath("missing/out.csv") + " -", kSampleProgram);
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find("missing/out.csv: No such file or directory"), std::string::npos) << failed.err;
}

TEST(Cli, ProgramFiles)
{
    const CliResult missing = runCli("bode " + tempPath("absent.txt"));
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("absent.txt: No such file or directory"), std::string::npos) << missing.err;

    // Not UTF-8: read as code page 932, with a Japanese comment.
    const CliResult cp932 = runCli("bode " + writeFile("cp932.txt", "H(s) = 1/(s+1); /* \x88\xea\x8e\x9f */ PROBE H(s);"));
    EXPECT_EQ(cp932.status, 0) << cp932.err;
    EXPECT_EQ(lineCount(cp932.out), 81);

    // Refused at once: nothing is read from a device or waited for on a pipe.
    const std::string pipe = tempPath("pipe");
    // The named pipe has no writer, so opening it for reading would block; only a refusal before
    // any read lets this run return.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::pair<std::string, std::string> refused[] = {
        {"/dev/zero", "/dev/zero: a device, not a program file"},
        {pipe, pipe + ": a pipe, not a program file"},
        {::testing::TempDir(), ": Is a directory"},
    };
    for (const auto& [path, message] : refused) {
        const CliResult r = runCli("bode " + path);
        EXPECT_EQ(r.status, 1) << path;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    }
    std::remove(pipe.c_str());
    // 5 << 20 is 5242880 blanks, more than the 4194304 (4 << 20) bytes accepted from standard
    // input.
    EXPECT_NE(runCli("bode -", std::string(5 << 20, ' ')).err.find("standard input: larger than 4194304 bytes"),
              std::string::npos);
}

TEST(Cli, FullDiskKeepsTheOldCsv)
{
    for (const char* command : {"bode", "nyquist", "nichols"}) {
        // mkdtemp replaces the trailing XXXXXX in place, so folder then holds the created
        // directory's name.
        std::string folder = tempPath("full_XXXXXX");
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        const std::string csv = folder + "/kept.csv";
        std::ofstream(csv, std::ios::binary) << "rows of the last export\r\n";
        // A file-size limit of 1 lets the command write almost nothing, so writing the CSV fails
        // as on a full disk.
        const CliResult r = runCli(std::string(command) + " --csv " + csv + " -", kSampleProgram, 1);
        EXPECT_EQ(r.status, 1) << command;
        EXPECT_NE(r.err.find("Couldn't write " + csv + ": File too large"), std::string::npos) << command << r.err;
        // The export that was already there must survive byte for byte.
        EXPECT_EQ(readFile(csv), "rows of the last export\r\n") << command;
        std::remove(csv.c_str());
        // rmdir only succeeds on an empty directory, so it fails if the run left a partly written
        // or temporary file beside kept.csv.
        EXPECT_EQ(rmdir(folder.c_str()), 0) << command << ": a temporary file was left behind";
    }
}

// As cp or an editor would: a read-only file is refused, even the user's own,
// whatever kind of file it would receive.
TEST(Cli, ReadOnlyFilesAreRefusedAndKept)
{
    std::string folder = tempPath("read_only_XXXXXX");
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    // The directory is opened to every user so that a refusal can only come from the target file's
    // own mode, not from the folder.
    chmod(folder.c_str(), 0777);
    const std::string program = folder + "/program.txt";
    std::ofstream(program, std::ios::binary) << kSampleProgram;
    // Any user may read the program file.
    chmod(program.c_str(), 0644);
    const std::string old = "what the user saved before\r\n";
    for (const CliOutputKind& kind : cliOutputKinds()) {
        SCOPED_TRACE(kind.file);
        const std::string target = folder + "/" + kind.file;
        std::ofstream(target, std::ios::binary) << old;
        // 0444 makes the target read-only for everyone, its owner included.
        chmod(target.c_str(), 0444);
        // ASSERT_TRUE ends the test if giveToOrdinaryUser reports failure, before any run.
        ASSERT_TRUE(giveToOrdinaryUser(target));
        std::string options;
        for (const std::string& option : cliOutputOptions(kind, target))
            options += option + " ";
        // The program comes from the file, so the empty input is never read; the fourth argument
        // puts asOrdinaryUserPrefix() before the command in the shell line.
        const CliResult r = runCli("bode " + options + program, "", 0, asOrdinaryUserPrefix());
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("Couldn't write " + target + ": Permission denied"), std::string::npos) << r.err;
        EXPECT_EQ(readFile(target), old);
        std::remove(target.c_str());
    }
    std::remove(program.c_str());
    EXPECT_EQ(rmdir(folder.c_str()), 0) << "a temporary file was left behind";
}

// The files of a command are replaced together or not at all.
TEST(Cli, AFailedPictureKeepsTheOldCsv)
{
    const std::string csv = writeFile("together.csv", "rows of the last export\r\n");
    // The CSV's directory exists and the picture's does not, so the picture fails while the CSV
    // alone could have been written.
    const CliResult r = runCli("bode --csv " + csv + " --image " + tempPath("missing/graph.png") + " -", kSampleProgram);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(readFile(csv), "rows of the last export\r\n");
}

TEST(Cli, TextOutputLoadsNoQtLibrary)
{
    const std::string commands[] = {"bode -", "filt --code --points -", "bode --csv " + tempPath("qt.csv") + " -"};
    for (const std::string& command : commands) {
        // LD_DEBUG=libs makes the glibc dynamic loader report the libraries it loads on standard
        // error.
        const CliResult r = runCli(command, kSampleProgram, 0, "LD_DEBUG=libs");
        ASSERT_EQ(r.status, 0) << r.err;
        // The libstdc++ check shows the report is present, so a missing libQt line means no such
        // library was loaded rather than no report at all.
        EXPECT_NE(r.err.find("libstdc++"), std::string::npos) << "the loader reports the libraries it loads";
        EXPECT_EQ(r.err.find("libQt"), std::string::npos) << command;
    }
}

TEST(Cli, AnyNumberOfJobsWritesTheSameBytes)
{
    const std::string file = writeFile("jobs.txt", kSampleProgram);
    // The single-job run is the reference; runs with 2 and 7 jobs must write byte-identical CSVs.
    const CliResult one = runCli("filt --count 300 --filt 4,0,200,0.2 --jobs 1 " + file);
    ASSERT_EQ(one.status, 0) << one.err;
    for (const char* jobs : {"2", "7"}) {
        const CliResult r = runCli(std::string("filt --count 300 --filt 4,0,200,0.2 --jobs ") + jobs + " " + file);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, one.out) << jobs << " jobs";
    }
}

TEST(Cli, NyquistAndNicholsWriteTheRefinedCurve)
{
    const std::string loop = "L(s) = exp(-5*s)/(s+1); PROBE L(s);";
    const CliResult nyquist = runCli("nyquist --geo --start 0.01 --end 100 -", loop);
    EXPECT_EQ(nyquist.status, 0);
    EXPECT_EQ(nyquist.err, "syntax: OK\n");
    EXPECT_EQ(firstLine(nyquist.out), "omega[rad/sec], re, im \r\n");
    // At omega = 0.01, e^(-0.05j)/(1 + 0.01j) = (0.99875 - 0.04998j)(0.9999 - 0.0100j) = 0.99815 -
    // 0.05996j, the row matched here.
    EXPECT_NE(nyquist.out.find("\r\n1.000000E-002, 9.981507E-001, -5.996068E-002 \r\n"), std::string::npos);
    EXPECT_GT(lineCount(nyquist.out), 1000) << "refined far beyond the 80 points of the sweep";
    const CliResult nichols = runCli("nichols --geo --start 0.01 --end 100 -", loop);
    EXPECT_EQ(firstLine(nichols.out), "omega[rad/sec], phase[deg], gain[dB] \r\n");
    // Nichols writes the same refined frequencies as Nyquist, so the line counts agree.
    EXPECT_EQ(lineCount(nichols.out), lineCount(nyquist.out));
    // At omega = 100 the delay alone turns the phase by -500 rad = -28648 degrees and the lag adds
    // -atan 100 = -89.43, giving -28737 degrees unwrapped. The gain is -20 log10 sqrt 10001 =
    // -40.0004 dB.
    EXPECT_NE(nichols.out.find("\r\n1.000000E+002, -2.873732E+004, -4.000043E+001 \r\n"), std::string::npos)
        << "the phase unwrapped over every turn of the delay";

    const std::string csv = tempPath("curve.csv");
    const CliResult toFile = runCli("nyquist --geo --start 0.01 --end 100 --csv " + csv + " -", loop);
    EXPECT_EQ(toFile.status, 0);
    EXPECT_TRUE(toFile.out.empty());
    // The file written with --csv must equal what the run sends to standard output.
    EXPECT_EQ(readFile(csv), nyquist.out);
    for (const char* jobs : {"1", "3"}) {
        const CliResult r = runCli(std::string("nyquist --geo --start 0.01 --end 100 --jobs ") + jobs + " -", loop);
        EXPECT_EQ(r.out, nyquist.out) << jobs << " jobs";
    }
}

TEST(Cli, NyquistSummary)
{
    const std::string args = "nyquist --summary --geo --start 0.01 --end 100 ";
    // K e^(-s)/(s+1) loses its stability at K = 2.262, so K = 2.3 is just past it. Two clockwise
    // encirclements and P = 0 give Z = N + P = 2 closed-loop poles right of the axis.
    const CliResult unstable =
        runCli(args + "--open-loop-unstable 0 -", "K = 2.3; L(s) = K*exp(-s)/(s+1); PROBE L(s);");
    EXPECT_EQ(unstable.status, 0);
    EXPECT_EQ(unstable.err, "syntax: OK\nbrenno-cli: note: the closed loop is unstable\n");
    // "encirclements_cw, " is 18 characters, so 20 covers it plus "2\n" and fixes the reading as
    // the first line. The later checks use 21 for "-1\n" and 19 for an empty value.
    EXPECT_EQ(unstable.out.substr(0, 20), "encirclements_cw, 2\n");
    EXPECT_NE(unstable.out.find("\nmin_distance, 0.01600619899"), std::string::npos) << unstable.out;
    EXPECT_NE(unstable.out.find("\nmin_distance_rad_s, 2.032971"), std::string::npos) << unstable.out;
    EXPECT_NE(unstable.out.find("\nunstable_closed_loop_poles, 2\n"), std::string::npos) << unstable.out;

    // 2/(s-1) has one unstable open-loop pole, and its curve circles -1 once counter-clockwise,
    // read as -1 clockwise. Z = N + P = -1 + 1 = 0, and indeed 1 + L closes at s = -1.
    const CliResult openLoopUnstable = runCli(args + "--open-loop-unstable 1 -", "L(s) = 2/(s-1); PROBE L(s);");
    EXPECT_EQ(openLoopUnstable.out.substr(0, 21), "encirclements_cw, -1\n");
    EXPECT_NE(openLoopUnstable.out.find("\nunstable_closed_loop_poles, 0\n"), std::string::npos)
        << openLoopUnstable.out;
    EXPECT_NE(openLoopUnstable.err.find("note: the closed loop is stable"), std::string::npos);

    // Without --open-loop-unstable, P comes from the pole search. The integrator's pole at 0 sits
    // on the axis, and the contour passes it on its right at 1E-6.
    const CliResult integrator = runCli(args + "-", "L(s) = 1/(s*(s+1)); PROBE L(s);");
    EXPECT_EQ(integrator.status, 0);
    EXPECT_EQ(integrator.out.substr(0, 20), "encirclements_cw, 0\n");
    EXPECT_NE(integrator.out.find("\nopen_loop_unstable_poles, 0\nunstable_closed_loop_poles, 0\n"),
              std::string::npos) << "Z from the P found: " << integrator.out;
    EXPECT_NE(integrator.err.find("the contour passes its poles there on their right, at s = 1.000000E-006 + j "
                                  "omega\n"), std::string::npos) << integrator.err;

    // 1/s^2 at s = j omega is -1/omega^2, real and negative, so the curve runs along the negative
    // real axis through -1 at omega = 1, and the encirclement count is left empty.
    const CliResult marginal = runCli(args + "--open-loop-unstable 0 -", "L(s) = 1/(s*s); PROBE L(s);");
    EXPECT_EQ(marginal.status, 0);
    EXPECT_EQ(marginal.out.substr(0, 19), "encirclements_cw, \n");
    EXPECT_NE(marginal.out.find("\nunstable_closed_loop_poles, \n"), std::string::npos) << marginal.out;
    EXPECT_NE(marginal.err.find("note: encirclements_cw is empty: the curve passes within 0.001 of -1\n"),
              std::string::npos) << marginal.err;

    // 1 + 0.5/(s-1) = 0 at s = 0.5. The given P = 0 disagrees with the one open-loop pole found at
    // 1, and the notes report both that and the closed-loop pole the search finds.
    const CliResult disagreeing = runCli(args + "--open-loop-unstable 0 -", "L(s) = 0.5/(s-1); PROBE L(s);");
    EXPECT_NE(disagreeing.out.find("\nopen_loop_unstable_poles, 1\nunstable_closed_loop_poles, 0\n"),
              std::string::npos) << "Z from the P given: " << disagreeing.out;
    EXPECT_NE(disagreeing.err.find("note: the open loop's unstable poles given, P = 0, disagree with the 1 the search "
                                   "for poles finds right of the axis\n"), std::string::npos) << disagreeing.err;
    EXPECT_NE(disagreeing.err.find("note: the search for poles finds 1 closed-loop poles on or right of the imaginary "
                                   "axis\n"), std::string::npos) << disagreeing.err;

    // 2(s+1)/(s+3) tends to 2 as s grows, so |L| stays above 0.5 far out and the open-loop count
    // is left empty.
    const CliResult notProper = runCli(args + "-", "L(s) = 2*(s+1)/(s+3); PROBE L(s);");
    EXPECT_NE(notProper.out.find("\nopen_loop_unstable_poles, \n"), std::string::npos) << notProper.out;
    EXPECT_NE(notProper.err.find("note: open_loop_unstable_poles is empty: |L(s)| does not fall below 0.5 far out"),
              std::string::npos) << notProper.err;

    // --arith --start 0 puts omega = 0 in the sweep, where 1/(s(s+1)) divides by zero: status 2
    // and no curve at all.
    const CliResult divided = runCli("nyquist --summary --arith --start 0 -", "L(s) = 1/(s*(s+1)); PROBE L(s);");
    EXPECT_EQ(divided.status, 2);
    EXPECT_NE(divided.err.find("note: nyquist and nichols make the curve only after a clean run\n"),
              std::string::npos) << divided.err;
    EXPECT_TRUE(divided.out.empty());

    const CliResult history = runCli("nyquist -", "H(s) = G(s)/s; G(s) = 1/(s+1); PROBE H(s);");
    EXPECT_EQ(history.status, 1);
    EXPECT_NE(history.err.find("depends on s alone"), std::string::npos) << history.err;
    EXPECT_TRUE(history.out.empty());
}

// Measured: a sweep starting at 10 rad/s once moved the contour 1e-3 right of
// the axis, past closed-loop poles at +2.27e-4 +- 1.4147j, and read stable.
TEST(Cli, NyquistSummaryNeverReadsStableWithClosedLoopPolesNearTheAxis)
{
    // 6.005 is 0.005 past the K = 6 at which s^3 + 3s^2 + 2s + K reaches the imaginary axis, so
    // its closed-loop poles lie just right of it.
    const CliResult nearAxis =
        runCli("nyquist --summary --geo --start 10 --end 1000 -", "L(s) = 6.005/(s*(s+1)*(s+2)); PROBE L(s);");
    EXPECT_EQ(nearAxis.status, 0) << nearAxis.err;
    EXPECT_NE(nearAxis.out.find("\nmin_distance, 0.00035519"), std::string::npos) << "|1 + L(j omega)| on the axis: "
                                                                                   << nearAxis.out;
    EXPECT_EQ(nearAxis.err.find("the closed loop is stable"), std::string::npos) << nearAxis.err;
    EXPECT_NE(nearAxis.err.find("note: the closed loop is unstable"), std::string::npos) << nearAxis.err;

    // The long delay closes with the two poles 0.147 +- 0.265j named above the margins test, both
    // right of the axis.
    const CliResult longDelay = runCli("nyquist --summary -", "L(s) = exp(-7*s)/(s*(s+1)); PROBE L(s);");
    EXPECT_NE(longDelay.out.find("\nopen_loop_unstable_poles, 0\nunstable_closed_loop_poles, 2\n"), std::string::npos)
        << longDelay.out;
    EXPECT_NE(longDelay.err.find("note: the closed loop is unstable\n"), std::string::npos) << longDelay.err;
}

namespace {

// The program text with every occurrence of one part replaced.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    // The search resumes after the inserted text, so a replacement that contains from is not
    // replaced again. Mapping "K = 3;" to itself changes nothing and still ends.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    for (size_t from = 0, end; from < text.size(); from = end + 1) {
        end = text.find('\n', from);
        // Each line loses its '\n', but a CR before it stays, so CSV rows end in " \r".
        result.push_back(text.substr(from, end - from));
    }
    return result;
}

// The rows of separate runs' CSVs side by side, the abscissa once: what a family's rows must be.
std::vector<std::string> joinedRows(const std::vector<std::string>& csvs)
{
    std::vector<std::string> rows;
    const std::vector<std::string> first = lines(csvs.front());
    // Row 0 of each CSV is the heading and is skipped. The first CSV's row is kept without its
    // trailing " \r"; every other CSV contributes only the part from its first comma up to " \r".
    // For example, "0.1, 3, 4 \r" and "0.1, 5, 6 \r" join to "0.1, 3, 4, 5, 6 \r".
    for (size_t r = 1; r < first.size(); ++r) {
        std::string row = first[r].substr(0, first[r].size() - 2);
        for (size_t c = 1; c < csvs.size(); ++c) {
            const std::string other = lines(csvs[c])[r];
            row += other.substr(other.find(','), other.size() - 2 - other.find(','));
        }
        // The blank and CR go back on so the rows compare equal to lines() of the family's output.
        rows.push_back(row + " \r");
    }
    return rows;
}

}  // namespace

TEST(Cli, FamilyColumnsAreSeparateRunsOfTheEditedProgram)
{
    struct Case {
        const char* args;
        const char* program;
        const char* option;             // the family's option
        std::vector<std::string> from;  // replaced in the program for each separate run
        std::vector<std::string> to;
    };
    // A comment in Japanese before the constant: the program is edited in its own code page.
    const std::string loop = "/* ループ */ K = 3;\r\nT = 0.5; G(s) = K*exp(-0.1*s)/(s*(1+T*s));\r\n"
                             "H(s) = G(s)/(1+G(s));\r\nPROBE G(s);\r\n";
    // Each case lists, for each curve, the text replaced and its replacement. The identical pair
    // "K = 3;" to "K = 3;" runs the program as written. The separate runs' texts spell 1e-7 as
    // "1e-07".
    const Case cases[] = {
        {"bode --quiet --count 40 --start 0.01 --end 100", loop.c_str(), "--vary K=-1,0.25,3e0,1e-7",
         {"K = 3;", "K = 3;", "K = 3;", "K = 3;"}, {"K = -1;", "K = 0.25;", "K = 3;", "K = 1e-07;"}},
        {"filt --quiet --count 30 --error", "K = 2; T = 0.5; F(s) = K/(s*(1+T*s)); PROBE F(s);",
         "--vary T=0.1..0.3:3", {"T = 0.5;", "T = 0.5;", "T = 0.5;"}, {"T = 0.1;", "T = 0.2;", "T = 0.3;"}},
        // Every curve starts from the value cells a run of its own starts from.
        {"bode --quiet --count 20", "K = 3; P = P + 1; G(s) = K*P/(s+P); PROBE G(s);", "--vary K=1,2",
         {"K = 3;", "K = 3;"}, {"K = 1;", "K = 2;"}},
        {"bode --quiet --count 25 --units rad --gain linear", loop.c_str(), "--probe H,G",
         {"PROBE G(s);", "PROBE G(s);"}, {"PROBE H(s);", "PROBE G(s);"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> separate;
        for (size_t i = 0; i < c.from.size(); ++i) {
            // Each curve's reference is a whole run of the edited program, read from standard
            // input with the same setup options.
            const CliResult r = runCli(std::string(c.args) + " -", replaced(c.program, c.from[i], c.to[i]));
            ASSERT_EQ(r.status, 0) << c.to[i] << r.err;
            separate.push_back(r.out);
        }
        const CliResult family = runCli(std::string(c.args) + " " + c.option + " -", c.program);
        ASSERT_EQ(family.status, 0) << c.option << family.err;
        std::vector<std::string> rows = lines(family.out);
        // The family's heading names every curve and differs from any single run's, so only the
        // rows are compared.
        rows.erase(rows.begin());
        EXPECT_EQ(rows, joinedRows(separate)) << c.option;
    }
}

TEST(Cli, FamilyHeadingsLegendsAndMessages)
{
    const std::string program = "K = 3; T = 1; G(s) = K/(1+T*s); H(s) = G(s)/(1+G(s)); PROBE G(s);";
    // K=1..100:3 with --geo gives 1, 10, 100: three values in the ratio (100/1)^(1/2) = 10.
    const CliResult vary = runCli("bode --quiet --count 3 --vary K=1..100:3 --geo -", program);
    ASSERT_EQ(vary.status, 0) << vary.err;
    EXPECT_EQ(firstLine(vary.out), "omega[rad/sec], gain[dB] (K=1), phase[rad] (K=1), gain[dB] (K=10), "
                                   "phase[rad] (K=10), gain[dB] (K=100), phase[rad] (K=100) \r\n");
    // Each curve's syntax line carries its value as a prefix.
    EXPECT_EQ(vary.err, "K = 1: syntax: OK\nK = 10: syntax: OK\nK = 100: syntax: OK\n");

    const CliResult programSweep =
        runCli("bode --quiet --from-program --vary K=1..100:3 --geo -", program + std::string(" FREQ 1, 2, 3, ARITH;"));
    EXPECT_EQ(programSweep.status, 0) << "--geo for a range leaves the sweep to the program\n" << programSweep.err;
    EXPECT_EQ(firstLine(programSweep.out).rfind("freq[Hz], gain[linear] (K=1), phase[deg] (K=1), gain[linear] (K=10)", 0),
              0u)
        << programSweep.out;
    const CliResult filtRange = runCli("filt --quiet --count 3 --vary K=1..100:3 --geo -", "K=0; F(s)=K/s; PROBE F(s);");
    EXPECT_NE(filtRange.out.find("(K=10)"), std::string::npos) << "filt takes --geo for the range";
    // -1..1:3 gives -1, 0, 1.
    const CliResult negative = runCli("bode --quiet --count 3 --vary K=-1..1:3 --geo -", program);
    EXPECT_NE(negative.out.find("(K=-1), phase[rad] (K=-1), gain[dB] (K=0)"), std::string::npos)
        << "a range through zero stays arithmetic\n" << negative.out;

    // Two functions named with --probe give a gain and a phase column for each in the point table.
    const CliResult listing = runCli("bode --quiet --count 2 --points --probe G,H -", program);
    ASSERT_EQ(listing.status, 0) << listing.err;
    EXPECT_EQ(firstLine(listing.out),
              "No.\tomega[rad/sec]\tgain[linear] (G)\tphase[rad] (G)\tgain[linear] (H)\tphase[rad] (H)\t\n");

    const CliResult code = runCli("bode --quiet --code --vary K=5,7 -", program);
    EXPECT_EQ(code.out, runCli("bode --quiet --code -", replaced(program, "K = 3", "K = 5")).out)
        << "the work areas end holding the first curve's program";

    const std::string single = "bode --quiet --count 5 --from-program -";
    const std::string withH = program + std::string(" OMEGA 1, 10, 5, GEO; PROBE H(s);");
    // The same run reached two ways: --probe H over the program's own PROBE G, and the program
    // with a second PROBE H appended. Output and messages must match byte for byte.
    const CliResult probed = runCli(single + " --probe H", program + std::string(" OMEGA 1, 10, 5, GEO;"));
    const CliResult written = runCli(single, withH);
    EXPECT_EQ(probed.out, written.out) << "one --probe name is a single run of that function";
    EXPECT_EQ(probed.err, written.err);
}

TEST(Cli, HelpFitsEightyColumns)
{
    const CliResult r = runCli("--help");
    // lines() leaves any CR in place, so a CR counts toward the 80.
    for (const std::string& line : lines(r.out))
        EXPECT_LE(line.size(), 80u) << line;
}

TEST(Cli, FamilyRefusals)
{
    struct Case {
        const char* args;
        const char* program;
        int status;
        const char* message;
    };
    // K is a plain number, T is assigned an expression of K, U is assigned twice, G is a function,
    // and Q appears nowhere. Errors about the program end with status 1 and malformed option
    // values with 64.
    const char* program = "K = 3; T = 2*K; G(s) = K/(s+1); U = 1; U = 2; PROBE G(s);";
    const Case cases[] = {
        {"--vary Q=1,2", program, 1, "error: Q is not a constant of the program"},
        {"--vary T=1,2", program, 1, "error: T is assigned an expression, not a number"},
        {"--vary G=1,2", program, 1, "error: G is a function, not a constant"},
        {"--vary U=1,2", program, 1, "error: U is assigned more than once"},
        {"--probe G,Q", program, 1, "error: Q is not a function of the program"},
        {"--probe K", program, 1, "error: K is not a function of the program"},
        {"--vary K=1,x", program, 64, "brenno-cli: --vary: \"x\" is not a finite number"},
        {"--vary K=1,inf", program, 64, "brenno-cli: --vary: \"inf\" is not a finite number"},
        {"--vary K=1..2:0", program, 64, "brenno-cli: --vary: N must be a whole number of at least 1"},
        {"--vary K=1..2:65", program, 64, "brenno-cli: --vary: more than 64 curves"},
        {"--vary K=-1e308..1e308:3", program, 64,
         "brenno-cli: --vary: the range -1e308..1e308:3 reaches beyond the finite numbers"},
        {"--vary K", program, 64, "brenno-cli: --vary: \"K\" is not NAME=V1,V2,... or NAME=FROM..TO:N"},
        {"--probe G,H --vary K=1,2", program, 64, "brenno-cli: several functions and a varied constant do not combine"},
        {"--probe G,", program, 64, "brenno-cli: invalid value \"G,\" for --probe"},
    };
    for (const Case& c : cases) {
        const CliResult r = runCli(std::string("bode --quiet ") + c.args + " -", c.program);
        EXPECT_EQ(r.status, c.status) << c.args;
        // Standard error must start with the message, and nothing may reach standard output in
        // either kind of refusal.
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << c.args << "\n" << r.err;
        EXPECT_TRUE(r.out.empty()) << c.args;
    }
    std::string many = "--vary K=1";
    // The values 1 to 65 make 65 curves, one past the limit of 64; cutting the last ",65" below
    // leaves exactly 64, which runs.
    for (int i = 2; i <= 65; ++i)
        many += "," + std::to_string(i);
    EXPECT_EQ(runCli("bode " + many + " -", program).status, 64);
    EXPECT_EQ(runCli("bode " + many.substr(0, many.rfind(',')) + " --quiet --count 2 -", program).status, 0);
    // filt with --geo but no --vary has no range to space.
    EXPECT_EQ(runCli("filt --geo -", program).status, 64) << "--geo spaces a range only";

    // A program that fills the source buffer has no room for a longer number;
    // the family ends before any curve runs.
    std::string full = "K = 1; G(s) = K/(s+1); PROBE G(s); /*";
    // The program is padded to exactly 16381 bytes: the prefix, then 16381 - size - 2 x's, then
    // the two-byte comment end. Writing "K = 1.5" in place of "K = 1" adds two bytes.
    full += std::string(16381 - full.size() - 2, 'x') + "*/";
    const CliResult tooLong = runCli("bode --vary K=1,1.5 -", full);
    EXPECT_EQ(tooLong.status, 1);
    EXPECT_EQ(tooLong.err, "error: the program with K = 1.5 does not fit the source buffer \r\n");
    EXPECT_TRUE(tooLong.out.empty());
}

TEST(Cli, FamilyReadingsComeOneBlockACurve)
{
    const std::string loop = "K = 2; L(s) = K/(s*(s+1)*(s+2)); PROBE L(s);";
    const CliResult family = runCli("margins --quiet --geo --start 0.01 --end 100 --vary K=2,8 -", loop);
    const CliResult two = runCli("margins --quiet --geo --start 0.01 --end 100 -", loop);
    const CliResult eight = runCli("margins --quiet --geo --start 0.01 --end 100 -", replaced(loop, "K = 2", "K = 8"));
    EXPECT_EQ(family.status, 0);
    // Each block opens with its "curve, K = value" line, and one empty line joins the blocks, so
    // the family's output is the two single runs stitched together.
    EXPECT_EQ(family.out, "curve, K = 2\n" + two.out + "\ncurve, K = 8\n" + eight.out);
    EXPECT_NE(family.err.find("brenno-cli: K = 8: note: bandwidth_rad_s is empty"), std::string::npos) << family.err;

    const std::string step = "Z = 0.5; F(s) = 1/(s*(s*s + 2*Z*s + 1)); PROBE F(s);";
    const CliResult steps = runCli("stepinfo --quiet --start 0.05 --end 20 --count 200 --vary Z=0.2,0.7,1 -", step);
    EXPECT_EQ(steps.status, 0) << steps.err;
    // Three blocks of six lines (the curve line and five readings) plus the two empty lines
    // between them.
    EXPECT_EQ(lineCount(steps.out), 3 * 6 + 2);
    const CliResult history = runCli("margins --vary K=1,2 -", "K = 1; H(s) = G(s)/s; G(s) = K/(s+1); PROBE H(s);");
    // The program reads G before G is evaluated, so no curve has readings.
    EXPECT_EQ(history.status, 1) << "a curve without readings fails the command";
}

// Every line a curve's run writes to standard error starts with the curve's
// name, the notes below its message included; a family's loop curves are
// made for its clean runs, the others left out with a note, whichever curve
// divides by zero.
TEST(Cli, FamilyNotesAndTheLoopCurvesOfCleanRuns)
{
    // 1e999 overflows to infinity when read, so H is not finite at either of the 2 frequencies.
    // Each curve's syntax line and note carry its value as a prefix.
    const CliResult notes = runCli("bode --quiet --count 2 --vary K=1,2 -", "K = 1; H(s) = K*1e999/(s+1); PROBE H;");
    EXPECT_EQ(notes.err, "K = 1: syntax: OK\r\nK = 1: note: the probed function is not finite at 2 of 2 values of s \r\n"
                         "K = 2: syntax: OK\r\nK = 2: note: the probed function is not finite at 2 of 2 values of s \r\n");

    const std::string program = "K = 1; H(s) = 2/((s+1)*K); PROBE H;";
    const std::string range = " --quiet --count 5 --start 0.1 --end 10 --vary ";
    for (const char* analysis : {"nyquist", "nichols", "nyquist --summary"}) {
        for (const char* values : {"K=1,0", "K=0,1"}) {
            SCOPED_TRACE(std::string(analysis) + " " + values);
            // K = 0 makes H divide by zero. Whatever the order of the values, the K = 0 curve is
            // left out with a note, the K = 1 curve is still written, and the status is 2.
            const CliResult family = runCli(analysis + range + values + " -", program);
            EXPECT_EQ(family.status, 2);
            // Headings say "(K=1)", the summary "curve, K = 1".
            const auto names = [&family](const char* value) {
                return family.out.find(std::string("K=") + value) != std::string::npos ||
                       family.out.find(std::string("K = ") + value) != std::string::npos;
            };
            EXPECT_TRUE(names("1")) << family.out;
            EXPECT_FALSE(names("0")) << family.out;
            EXPECT_NE(family.err.find("brenno-cli: K = 0: note: nyquist and nichols make the curve only after a clean run"),
                      std::string::npos)
                << family.err;
        }
    }
    // With every curve left out, nothing is written at all, but the status is still 2.
    const CliResult none = runCli("nyquist" + range + "K=0,0 -", program);
    EXPECT_EQ(none.status, 2);
    EXPECT_TRUE(none.out.empty());
}

TEST(Cli, FamilyBytesAtAnyNumberOfJobs)
{
    const std::string args = "filt --quiet --count 200 --filt 4,0,60,0.2 --vary K=0.5,1,2 -";
    const std::string program = "K = 1; H(s) = K*(1-exp(-s*1.2))/s; PROBE H(s);";
    // The single-job run is the reference; three jobs must give the same bytes for the whole
    // family.
    const CliResult one = runCli(args + " --jobs 1", program);
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(runCli(args + " --jobs 3", program).out, one.out);
}

namespace {

// A CSV's rows without its heading line.
std::string rowsOf(const std::string& csv)
{
    // Everything after the first newline. With no newline, npos + 1 wraps to 0 and the whole text
    // is returned.
    return csv.substr(csv.find('\n') + 1);
}

// The blocks of a loop family's CSV, apart by an empty line.
std::vector<std::string> blocksOf(const std::string& csv)
{
    std::vector<std::string> blocks;
    // Blocks are separated by the end of a block's last row followed by a line holding only a
    // blank.
    const std::string gap = " \r\n \r\n";
    size_t from = 0;
    for (size_t at = csv.find(gap); at != std::string::npos; from = at + gap.size(), at = csv.find(gap, from))
        blocks.push_back(csv.substr(from, at + 3 - from));
    blocks.push_back(csv.substr(from));
    return blocks;
}

}  // namespace

TEST(Cli, LoopFamilyBlocksAreSeparateRunsOfTheEditedProgram)
{
    struct Case {
        const char* command;
        const char* option;
        std::vector<std::string> to;  // replacing "K = 2;" or "PROBE G(s);" for each separate run
        std::vector<std::string> headings;
    };
    // The loops' adaptive frequencies differ from curve to curve. H's pole at
    // the origin moves the contour off the axis for the whole program.
    const std::string program = "K = 2; G(s) = K*exp(-s)/(s+1); H(s) = 1/(s*(s+1)); PROBE G(s);";
    // The contour point every heading in this program names after omega[rad/sec].
    const std::string shifted = "s = 1.000000E-006 + j omega";
    const Case cases[] = {
        {"nyquist", "--vary K=1,2.5", {"K = 1;", "K = 2.5;"},
         {"omega[rad/sec] at " + shifted + " (K=1), re (K=1), im (K=1) \r\n",
          "omega[rad/sec] at " + shifted + " (K=2.5), re (K=2.5), im (K=2.5) \r\n"}},
        {"nichols", "--probe H,G", {"PROBE H(s);", "PROBE G(s);"},
         {"omega[rad/sec] at " + shifted + " (H), phase[deg] (H), gain[dB] (H) \r\n",
          "omega[rad/sec] at " + shifted + " (G), phase[deg] (G), gain[dB] (G) \r\n"}},
    };
    const std::string setup = " --quiet --geo --start 0.01 --end 100 ";
    for (const Case& c : cases) {
        const CliResult family = runCli(c.command + setup + c.option + " -", program);
        ASSERT_EQ(family.status, 0) << c.option << family.err;
        const std::vector<std::string> blocks = blocksOf(family.out);
        ASSERT_EQ(blocks.size(), c.to.size()) << c.option;
        for (size_t i = 0; i < c.to.size(); ++i) {
            // Cases whose replacements start with 'K' edit the constant's line, the others the
            // PROBE line.
            const std::string from = c.to[i].front() == 'K' ? "K = 2;" : "PROBE G(s);";
            const CliResult alone = runCli(c.command + setup + "-", replaced(program, from, c.to[i]));
            ASSERT_EQ(alone.status, 0) << c.to[i] << alone.err;
            EXPECT_EQ(firstLine(blocks[i]), c.headings[i]);
            // Rows must match the lone run, while headings carry the curve's name and are checked
            // separately.
            EXPECT_EQ(rowsOf(blocks[i]), rowsOf(alone.out)) << c.to[i];
        }
    }
    // One curve named: byte for byte the run of that function alone.
    const CliResult probed = runCli("nyquist" + setup + "--probe H -", program);
    const CliResult written = runCli("nyquist" + setup + "-", replaced(program, "PROBE G(s);", "PROBE H(s);"));
    EXPECT_EQ(probed.out, written.out);
    EXPECT_EQ(probed.err, written.err);
}

TEST(Cli, LoopFamilySummaryComesOneBlockACurve)
{
    // K e^(-s)/(s+1) loses its stability at K = 2.262.
    const std::string program = "K = 2; G(s) = K*exp(-s)/(s+1); PROBE G(s);";
    const std::string args = "nyquist --quiet --summary --open-loop-unstable 0 --geo --start 0.01 --end 100 ";
    const CliResult family = runCli(args + "--vary K=1,2.5 -", program);
    ASSERT_EQ(family.status, 0) << family.err;
    const CliResult one = runCli(args + "-", replaced(program, "K = 2;", "K = 1;"));
    const CliResult two = runCli(args + "-", replaced(program, "K = 2;", "K = 2.5;"));
    // Each summary block opens with its curve line, and one empty line joins the blocks.
    EXPECT_EQ(family.out, "curve, K = 1\n" + one.out + "\ncurve, K = 2.5\n" + two.out);
    EXPECT_NE(two.out.find("unstable_closed_loop_poles, 2\n"), std::string::npos) << two.out;
    EXPECT_NE(family.err.find("brenno-cli: K = 1: note: the closed loop is stable\n"), std::string::npos);
    EXPECT_NE(family.err.find("brenno-cli: K = 2.5: note: the closed loop is unstable\n"), std::string::npos);

    // An unknown name among the probes refuses the whole family before any block is written.
    const CliResult unknown = runCli(args + "--probe G,Q -", program);
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.err.find("Q is not a function of the program"), std::string::npos) << unknown.err;
    EXPECT_TRUE(unknown.out.empty());
}

// The delay loop at 80 points turns its phase by more than half a turn
// between some points: the run says so where the Bode graph is drawn, and
// the CSV keeps each point's own phase, within one turn.
TEST(Cli, ACoarseSweepIsNotedWhereTheGraphIsDrawnAndTheCsvKeepsThePointsPhase)
{
    // The program file uses EXP in capitals and CR LF line ends.
    const std::string file = writeFile("delay.txt", "L(s) = EXP(-0.5*s)/(s*(s+2));\r\nPROBE L(s);\r\n");
    const std::string sweep = "bode --geo --start 0.01 --end 100 ";
    const CliResult csv = runCli(sweep + file);
    EXPECT_EQ(csv.err, "syntax: OK\n");
    const std::vector<std::string> rows = lines(csv.out);
    ASSERT_EQ(rows.size(), 81u);
    for (size_t i = 1; i < rows.size(); ++i) {
        // The phase is the last column. Every row must hold a phase within (-pi, pi] radians, with
        // a little slack at the ends.
        const double phase = std::stod(rows[i].substr(rows[i].rfind(", ") + 2));
        EXPECT_TRUE(phase > -3.1416 && phase <= 3.1416) << rows[i];
    }
#ifdef BRENNO_CLI_IMAGES
    // Built only when BRENNO_CLI_IMAGES is defined; the coarse sweep is noted only when the graph
    // is drawn.
    const CliResult drawn = runCli(sweep + "--image " + tempPath("delay.svg") + " " + file);
    EXPECT_EQ(drawn.status, 0);
    EXPECT_NE(drawn.err.find("note: the phase turns by more than 180 degrees between neighbouring points"),
              std::string::npos)
        << drawn.err;
#endif
}

// Below the run's message: names that read as 0, each compile message placed
// as FILE:LINE:COLUMN, and the setup a run lacks or leaves unused. The CSV and
// the exit status are what they were without them.
TEST(Cli, NotesPointAtTheProgram)
{
    struct Case {
        const char* args;
        const char* program;
        int status;
        const char* err;
        long csvLines;
    };
    // K is read but only k is assigned, so K reads as 0 and H is 0 everywhere, yet the CSV is
    // still written with status 0. The ^ case places both messages at column 12, counting from 1
    // at the H of "H(s) = 1/(s^2+s+1);".
    const Case cases[] = {
        {"bode -", "k = 2; H(s) = K/(s+1); PROBE H(s);", 0,
         "syntax: OK\r\nnote: K is read but never assigned; it reads as 0; did you mean k? \r\n", 81},
        {"bode -", "H(s) = erfc(s); PROBE H(s);", 0,
         "syntax: OK\r\nnote: erfc is not a function of the program; erfc(...) reads as 0; the functions are EXP, "
         "LOG, LN, SQRT, SIN, COS, TAN, SINH, COSH, TANH \r\n", 81},
        {"bode -", "H(s) = 1/(s^2+s+1);\nPROBE H(s);", 1,
         "WORD OR CHARACTER INVALID \r\n syntax error \r\n [LINE] H(s) = 1/(s^2+s+1); \r\n"
         "<stdin>:1:12: WORD OR CHARACTER INVALID at \"^\"; use ** for a power\n"
         "<stdin>:1:12: syntax error at \"^\"; use ** for a power\n", 0},
        {"margins --from-program -", "H(s) = 1/(s+1); PROBE H(s);", 1,
         "Error : Not exist FREQ or OMEGA statement \r\n"
         "brenno-cli: note: add a FREQ or OMEGA statement to the program, or leave out --from-program and give --start, --end "
         "and --count\n", 0},
        {"bode -", "H(s) = 1/(s+1); PROBE H(s); FREQ 0.1, 10, 80, GEO;", 0,
         "syntax: OK\nbrenno-cli: note: the program's FREQ statement is not used; --from-program uses it\n", 81},
        {"filt -", "H(s) = 1/(s+1); PROBE H(s); TIME 0.1, 5, 10;", 0,
         "syntax: OK \r\nbrenno-cli: note: the program's TIME and FILT statements are not used; --from-program uses them\n",
         41},
    };
    for (const Case& c : cases) {
        const CliResult r = runCli(c.args, c.program);
        EXPECT_EQ(r.status, c.status) << c.program;
        // Standard error is compared whole, so the notes must add nothing beyond these lines.
        EXPECT_EQ(r.err, c.err) << c.program;
        EXPECT_EQ(lineCount(r.out), c.csvLines) << c.program;
    }
    // The place names the file as given.
    const std::string file = writeFile("power.txt", "H(s) = s^2;");
    // In "H(s) = s^2;" the ^ is the 9th character, hence :1:9, and the place begins with the path
    // exactly as passed.
    EXPECT_NE(runCli("bode " + file).err.find(file + ":1:9: WORD OR CHARACTER INVALID at \"^\""), std::string::npos);
}
