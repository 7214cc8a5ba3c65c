/*
 * Writes notes on standard error: each compile message with a FILE:LINE:COLUMN place, then at most
 * one kind of setup note. A run whose message starts with a missing-setup message gets the options
 * that would supply the setup. Otherwise, a run that did not fail and searched nothing gets notes
 * on the program's setup statements that were ignored because --from-program was not given.
 */
#include "cli/program_notes.h"

#include <cstdio>
#include <vector>

#include "analysis/run/run_messages.h"
#include "cli/cli_options.h"
#include "cli/command_output.h"
#include "lang/message_places.h"
#include "lang/scanner.h"

namespace {

bool startsWith(const std::string& text, const char* start)
{
    // rfind from position 0 can only match at index 0, so this tests the prefix without scanning
    // the rest of the text.
    return text.rfind(start, 0) == 0;
}

std::string shownFile(const std::string& file)
{
    // "-" stands for standard input in the options, so it is shown as <stdin> in the printed
    // places.
    return file == "-" ? "<stdin>" : file;
}

// The run's setup taken from the options while the program has its own.
void noteUnusedSetup(const CliOptions& options, const std::vector<ProgramToken>& tokens)
{
    // With --from-program the program's own statements are the setup, so none of them goes unused.
    if (options.fromProgram)
        return;
    if (options.analysis == CLI_BODE) {
        // Each of FREQ and OMEGA is checked on its own, so a program with both gets two notes.
        for (int keyword : {TOKEN_FREQ, TOKEN_OMEGA}) {
            if (hasStatement(tokens, keyword))
                printError(std::string("note: the program's ") + (keyword == TOKEN_FREQ ? "FREQ" : "OMEGA") +
                           " statement is not used; --from-program uses it");
        }
        return;
    }
    // A FILT analysis gets one note that covers both TIME and FILT, whichever of them is present.
    if (hasStatement(tokens, TOKEN_TIME) || hasStatement(tokens, TOKEN_FILT))
        printError("note: the program's TIME and FILT statements are not used; --from-program uses them");
}

}  // namespace

void printCompilePlaces(const std::string& file, const std::string& program)
{
    // Alone on its line, without the command's name, so that editors read the place.
    for (const MessagePlace& place : compileMessagePlaces(program)) {
        const std::string line = shownFile(file) + ":" + std::to_string(place.place.line) + ":" +
                                 std::to_string(place.place.column) + ": " + placedMessage(place) + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

void printSetupNotes(const CliOptions& options, const std::string& program, const std::string& runMessage,
                     bool failed)
{
    // The missing-setup checks come first, so a run lacking its setup never also gets the
    // unused-setup notes.
    if (startsWith(runMessage, kNoFreqSetupMessage))
        printError("note: add a FREQ or OMEGA statement to the program, or leave out --from-program and give "
                   "--start, --end and --count");
    else if (startsWith(runMessage, kNoTimeSetupMessage))
        printError("note: add TIME and FILT statements to the program, or leave out --from-program and give "
                   "--start, --end, --count and --filt");
    else if (!failed && options.search == SEARCH_NONE)
        noteUnusedSetup(options, programTokens(program));
}
