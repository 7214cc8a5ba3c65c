/*
 * Turns a command line into CliOptions: the first word picks the analysis, and each later word is
 * a program file, "--", or an option looked up in a table of rules saying where it applies,
 * whether it takes a value and how that value is parsed and stored. Options are applied as they
 * come, so a later one overwrites an earlier one, and setup options are also recorded by name.
 * Once every word is read, a fixed list of whole-line checks runs in order and the first complaint
 * becomes the error. --help and --version end parsing early with success.
 */
#include "cli/cli_options.h"

#include <cctype>
#include <cstring>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/family/family_text.h"
#include "batch/number_arguments.h"

namespace {

// Four numbers separated by commas.
bool parseFourNumbers(const std::string& text, std::optional<std::array<double, 4>>& value)
{
    // Each field is cut at the next comma; the first three must end at one and the last must not.
    // "1,2,3,4" gives 1, 2, 3, 4, while "1,2,3" fails at the third field (no comma, yet not last)
    // and "1,2,3,4,5" fails at the fourth (a comma where none may be). value is written only after
    // all four parse.
    std::array<double, 4> parameters{};
    size_t from = 0;
    for (size_t i = 0; i < parameters.size(); ++i) {
        const bool last = i + 1 == parameters.size();
        const size_t comma = text.find(',', from);
        if ((comma == std::string::npos) != last)
            return false;
        std::optional<double> number;
        if (!parseNumber(text.substr(from, last ? std::string::npos : comma - from), number))
            return false;
        parameters[i] = *number;
        // On the last pass comma is npos and from wraps round, but the loop ends before from is
        // read again.
        from = comma + 1;
    }
    value = parameters;
    return true;
}

// WIDTHxHEIGHT, each side read by parse.
template <typename Side>
bool parseSides(const std::string& text, bool (*parse)(const std::string&, std::optional<Side>&), Side& width,
                Side& height)
{
    // The split is at the first x or X, so "800x600" gives "800" and "600"; without a separator,
    // or when either side does not parse, width and height are left untouched.
    const size_t x = text.find_first_of("xX");
    std::optional<Side> first;
    std::optional<Side> second;
    if (x == std::string::npos || !parse(text.substr(0, x), first) || !parse(text.substr(x + 1), second))
        return false;
    width = *first;
    height = *second;
    return true;
}

// WIDTHxHEIGHT within the sizes a saved graph image may take.
bool parseCanvasSize(const std::string& text, std::optional<CanvasSize>& value)
{
    int width = 0;
    int height = 0;
    // Both bounds are inclusive on each side; the sides are read by parseCount first and then
    // range-checked, and value stays unset on any failure.
    if (!parseSides(text, parseCount, width, height) || width < kCanvasWidthMin || width > kCanvasWidthMax ||
        height < kCanvasHeightMin || height > kCanvasHeightMax)
        return false;
    value = CanvasSize{width, height};
    return true;
}

// WIDTHxHEIGHT in millimetres, for a page.
bool parsePageMillimetres(const std::string& text, std::optional<std::array<double, 2>>& value)
{
    double width = 0;
    double height = 0;
    if (!parseSides(text, parseNumber, width, height))
        return false;
    for (double side : {width, height}) {
        if (side < kPageMillimetresMin || side > kPageMillimetresMax)
            return false;
    }
    value = std::array<double, 2>{width, height};
    return true;
}

// --size in pixels, or in millimetres with an "mm" ending.
bool parseImageSize(const std::string& text, CliOptions& options)
{
    constexpr const char* kMillimetres = "mm";
    // unit is where a two-character ending would start; a text shorter than two is compared whole
    // with "mm" and cannot match. "210x297mm" reaches parsePageMillimetres as "210x297" and fills
    // pageMillimetres, while "800x600" fills imageSize instead; the match is case-sensitive.
    const size_t unit = text.size() >= 2 ? text.size() - 2 : 0;
    if (text.compare(unit, std::string::npos, kMillimetres) == 0)
        return parsePageMillimetres(text.substr(0, unit), options.pageMillimetres);
    return parseCanvasSize(text, options.imageSize);
}

// RE0,RE1,IM0,IM1 with RE0 < RE1 and IM0 < IM1.
bool parseRegion(const std::string& text, std::array<double, 4>& value)
{
    std::optional<std::array<double, 4>> region;
    // The comparisons are written as !(a < b), so equal ends are refused as well: "-6,1,-30,30" is
    // kept, "1,1,0,2" is not.
    if (!parseFourNumbers(text, region) || !((*region)[0] < (*region)[1]) || !((*region)[2] < (*region)[3]))
        return false;
    value = *region;
    return true;
}

bool parseTolerance(const std::string& text, std::optional<double>& value)
{
    // Zero and negative tolerances are refused even though they read as numbers.
    return parseNumber(text, value) && *value > 0;
}

bool parseUnstablePoles(const std::string& text, std::optional<int>& value)
{
    return parseCount(text, value) && *value >= 0;
}

bool parseJobs(const std::string& text, std::optional<int>& value)
{
    // A job count must lie in 1..kMostJobs, both ends included.
    return parseCount(text, value) && *value >= 1 && *value <= kMostJobs;
}

bool parseChoice(const std::string& text, const char* one, const char* zero, std::optional<int>& value)
{
    // Matching is exact and case-sensitive: one gives 1, zero gives 0, and any other text fails
    // with value unchanged.
    if (text != one && text != zero)
        return false;
    value = text == one ? 1 : 0;
    return true;
}

bool parsePhaseUnit(const std::string& text, std::optional<int>& value)
{
    std::optional<int> radians;
    if (!parseChoice(text, "rad", "deg", radians))
        return false;
    value = *radians ? PHASE_UNIT_RADIANS : PHASE_UNIT_DEGREES;
    return true;
}

bool parseMarkers(const std::string& text, std::optional<int>& value)
{
    if (text == "auto" || text == "on" || text == "off") {
        // auto is stored as 1, on as kMarkersOnEveryPoint and off as 0; any other word is refused.
        value = text == "auto" ? 1 : text == "on" ? kMarkersOnEveryPoint : 0;
        return true;
    }
    return false;
}

bool parseStyle(const std::string& text, std::optional<GraphStyle>& value)
{
    std::optional<int> modern;
    if (!parseChoice(text, "modern", "classic", modern))
        return false;
    value = *modern ? GRAPH_STYLE_MODERN : GRAPH_STYLE_CLASSIC;
    return true;
}

// --geo asks a Bode run for the geometric sweep, and spaces a --vary range
// geometrically in either analysis.
bool takeGeometric(CliOptions& o)
{
    // For Bode, clearing arithmetic undoes an earlier --arith, and an --arith after --geo sets it
    // back, so the later of the two decides the sweep. geometricRange is set in every analysis and
    // is read when the --vary text is parsed.
    if (o.analysis == CLI_BODE)
        o.arithmetic = 0;
    o.geometricRange = true;
    return true;
}

// Where an option may be given: ANY_ANALYSIS everywhere, each other scope only under the matching
// analysis, curve or search, as applies works out.
enum OptionScope { ANY_ANALYSIS, BODE_ONLY, FILT_ONLY, NYQUIST_ONLY, NICHOLS_ONLY, REGION_SEARCH_ONLY };

// Setup options give what --from-program leaves to the program.
enum OptionRole { SETUP, NOT_SETUP };

using OptionValue = const std::string&;

// One row of the option table: where the option applies, whether it is a setup option, whether it
// needs a value, and the function that parses and stores that value.
struct OptionRule {
    OptionScope scope;
    OptionRole role;
    bool takesValue;
    // Stores the value; false when it is not valid for the option.
    bool (*apply)(CliOptions&, OptionValue);
};

const std::map<std::string, OptionRule>& optionTable()
{
    // Built on first use as a function-local static and shared by every lookup after that; the
    // keys are option names without any inline "=value". Lambdas such as o.fromProgram = true
    // return the assigned true, so those switches never fail.
    static const std::map<std::string, OptionRule> table = {
        {"--from-program",
         {ANY_ANALYSIS, NOT_SETUP, false, [](CliOptions& o, OptionValue) { return o.fromProgram = true; }}},
        {"--start", {ANY_ANALYSIS, SETUP, true, [](CliOptions& o, OptionValue v) { return parseNumber(v, o.start); }}},
        {"--end", {ANY_ANALYSIS, SETUP, true, [](CliOptions& o, OptionValue v) { return parseNumber(v, o.end); }}},
        {"--count", {ANY_ANALYSIS, SETUP, true, [](CliOptions& o, OptionValue v) { return parseCount(v, o.count); }}},
        {"--hz", {BODE_ONLY, SETUP, false, [](CliOptions& o, OptionValue) { o.inOmega = 0; return true; }}},
        {"--omega", {BODE_ONLY, SETUP, false, [](CliOptions& o, OptionValue) { o.inOmega = 1; return true; }}},
        {"--geo", {ANY_ANALYSIS, SETUP, false, [](CliOptions& o, OptionValue) { return takeGeometric(o); }}},
        {"--arith", {BODE_ONLY, SETUP, false, [](CliOptions& o, OptionValue) { o.arithmetic = 1; return true; }}},
        {"--filt",
         {FILT_ONLY, SETUP, true, [](CliOptions& o, OptionValue v) { return parseFourNumbers(v, o.filt); }}},
        {"--tolerance",
         {FILT_ONLY, NOT_SETUP, true, [](CliOptions& o, OptionValue v) { return parseTolerance(v, o.tolerance); }}},
        {"--method",
         {FILT_ONLY, NOT_SETUP, true, [](CliOptions& o, OptionValue v) { return parseInversionMethod(v, o.inversionMethod); }}},
        {"--error", {FILT_ONLY, NOT_SETUP, false, [](CliOptions& o, OptionValue) { return o.errorEstimate = true; }}},
        {"--units",
         {BODE_ONLY, NOT_SETUP, true,
          [](CliOptions& o, OptionValue v) { return parseChoice(v, "rad", "hz", o.radianUnits); }}},
        {"--gain",
         {BODE_ONLY, NOT_SETUP, true,
          [](CliOptions& o, OptionValue v) { return parseChoice(v, "linear", "db", o.linearGain); }}},
        {"--phase",
         {BODE_ONLY, NOT_SETUP, true, [](CliOptions& o, OptionValue v) { return parsePhaseUnit(v, o.phaseUnit); }}},
        {"--markers",
         {ANY_ANALYSIS, NOT_SETUP, true, [](CliOptions& o, OptionValue v) { return parseMarkers(v, o.showMarkers); }}},
        {"--probe",
         {ANY_ANALYSIS, NOT_SETUP, true,
          [](CliOptions& o, OptionValue v) {
              // The parser's own message is dropped; a bad --probe is reported through
              // takeOption's generic invalid-value error.
              std::string error;
              return parseFunctionNames(v, o.family.functions, error);
          }}},
        {"--vary",
         {ANY_ANALYSIS, NOT_SETUP, true, [](CliOptions& o, OptionValue v) { o.varyText = v; return !v.empty(); }}},
        {"--jobs", {ANY_ANALYSIS, NOT_SETUP, true, [](CliOptions& o, OptionValue v) { return parseJobs(v, o.jobs); }}},
        {"--code", {ANY_ANALYSIS, NOT_SETUP, false, [](CliOptions& o, OptionValue) { return o.code = true; }}},
        {"--points", {ANY_ANALYSIS, NOT_SETUP, false, [](CliOptions& o, OptionValue) { return o.points = true; }}},
        {"--csv",
         {ANY_ANALYSIS, NOT_SETUP, true, [](CliOptions& o, OptionValue v) { o.csvPath = v; return !v.empty(); }}},
        {"--image",
         {ANY_ANALYSIS, NOT_SETUP, true, [](CliOptions& o, OptionValue v) { o.imagePath = v; return !v.empty(); }}},
        {"--size",
         {ANY_ANALYSIS, NOT_SETUP, true,
          [](CliOptions& o, OptionValue v) { return parseImageSize(v, o); }}},
        {"--fit", {ANY_ANALYSIS, NOT_SETUP, false, [](CliOptions& o, OptionValue) { return o.fitGraph = true; }}},
        {"--style",
         {ANY_ANALYSIS, NOT_SETUP, true, [](CliOptions& o, OptionValue v) { return parseStyle(v, o.style); }}},
        {"--summary", {NYQUIST_ONLY, NOT_SETUP, false, [](CliOptions& o, OptionValue) { return o.summary = true; }}},
        {"--open-loop-unstable",
         {NYQUIST_ONLY, NOT_SETUP, true,
          [](CliOptions& o, OptionValue v) { return parseUnstablePoles(v, o.openLoopUnstable); }}},
        {"--region",
         {REGION_SEARCH_ONLY, NOT_SETUP, true, [](CliOptions& o, OptionValue v) { return parseRegion(v, o.region); }}},
        {"--damping",
         {REGION_SEARCH_ONLY, NOT_SETUP, false, [](CliOptions& o, OptionValue) { return o.dampingGuides = true; }}},
        {"--wrap",
         {NICHOLS_ONLY, NOT_SETUP, true,
          [](CliOptions& o, OptionValue v) {
              // auto is accepted without touching wrapPhase, so it keeps whatever an earlier
              // --wrap stored and, given alone, does not count as a picture option.
              if (v == "auto")
                  return true;
              return parseChoice(v, "on", "off", o.wrapPhase);
          }}},
        {"--quiet", {ANY_ANALYSIS, NOT_SETUP, false, [](CliOptions& o, OptionValue) { return o.quiet = true; }}},
    };
    return table;
}

// An analysis word and what it sets: the analysis run, whether only readings are printed, and any
// curve or search, both none unless listed.
struct AnalysisWord {
    const char* word;
    CliAnalysis analysis;
    bool readings;
    CliCurve curve = CURVE_NONE;
    CliSearch search = SEARCH_NONE;
};

// Several words share one analysis: margins is a Bode run with readings, stepinfo a FILT run with
// readings, and nyquist, nichols and the searches are Bode runs marked by their curve or search.
constexpr AnalysisWord kAnalysisWords[] = {
    {"bode", CLI_BODE, false},
    {"filt", CLI_FILT, false},
    {"margins", CLI_BODE, true},
    {"stepinfo", CLI_FILT, true},
    {"nyquist", CLI_BODE, false, CURVE_NYQUIST},
    {"nichols", CLI_BODE, false, CURVE_NICHOLS},
    {"poles", CLI_BODE, false, CURVE_NONE, SEARCH_POLES},
    {"zeros", CLI_BODE, false, CURVE_NONE, SEARCH_ZEROS},
    // The verdict is one of the readings, found with them.
    {"stability", CLI_BODE, true, CURVE_NONE, SEARCH_STABILITY},
    {"rootlocus", CLI_BODE, false, CURVE_NONE, SEARCH_ROOT_LOCUS},
};

bool parseAnalysis(const std::string& word, CliOptions& options)
{
    // A linear scan for an exact match. All four fields are set together so nothing from an
    // earlier value remains, and an unknown word leaves options as it was.
    for (const AnalysisWord& known : kAnalysisWords) {
        if (word == known.word) {
            options.analysis = known.analysis;
            options.readings = known.readings;
            options.curve = known.curve;
            options.search = known.search;
            return true;
        }
    }
    return false;
}

// The readings commands print readings only: they take the setup and nothing
// that shapes the data output; their runs show progress like any other.
bool takenByReadings(const std::string& option, const OptionRule& rule)
{
    // So under stepinfo --tolerance, --method and --error apply (FILT scope, and listed here)
    // while --markers does not; under margins --units is refused.
    return rule.role == SETUP || option == "--from-program" || option == "--error" || option == "--tolerance" ||
           option == "--method" ||
           option == "--jobs" || option == "--quiet" || option == "--probe" || option == "--vary";
}

// The curves are written as CSV and drawn in the modern style: they take the
// setup, the CSV's file and the picture's, and nothing that shapes the Bode
// graph's data or its classic picture.
bool takenByCurves(const std::string& option, const OptionRule& rule)
{
    // Setup options and the Nyquist and Nichols options pass, so nyquist takes --hz and --summary
    // but not --units or --gain, which have Bode scope but are not listed.
    return rule.role == SETUP || rule.scope == NYQUIST_ONLY || rule.scope == NICHOLS_ONLY ||
           option == "--from-program" || option == "--csv" ||
           option == "--image" || option == "--size" || option == "--style" || option == "--jobs" ||
           option == "--quiet" || option == "--probe" || option == "--vary";
}

// The searches find what the program is, whatever its sweep: they take the
// threads, the progress switch and the region poles and zeros search.
bool takenBySearch(const std::string& option, const CliOptions& options)
{
    // Every search except stability takes the output options, while stability takes only --jobs
    // and --quiet. Only rootlocus takes --vary and --geo, for its gain range; apart from that
    // --geo, no setup option is taken by a search, nor is --from-program.
    const bool regionSearch = options.search != SEARCH_STABILITY;
    const bool locus = options.search == SEARCH_ROOT_LOCUS;
    const bool output = option == "--region" || option == "--csv" || option == "--image" || option == "--size" ||
                        option == "--damping";
    return option == "--jobs" || option == "--quiet" || (output && regionSearch) ||
           (locus && (option == "--vary" || option == "--geo"));
}

bool applies(const std::string& option, const OptionRule& rule, const CliOptions& options)
{
    // A search ignores the option's scope altogether, which is how REGION_SEARCH_ONLY options
    // reach poles, zeros and rootlocus; without a search they are never taken.
    if (options.search != SEARCH_NONE)
        return takenBySearch(option, options);
    if (rule.scope == REGION_SEARCH_ONLY)
        return false;
    // FILT_ONLY falls to the last test, fitting when the analysis is not Bode, just as BODE_ONLY
    // fits when it is. So --hz under filt gives (true) == (false), a misfit, and --tolerance under
    // filt gives (false) == (false), a fit.
    const bool scopeFits =
        rule.scope == ANY_ANALYSIS ||
        (rule.scope == NYQUIST_ONLY   ? options.curve == CURVE_NYQUIST
         : rule.scope == NICHOLS_ONLY ? options.curve == CURVE_NICHOLS
                                      : (rule.scope == BODE_ONLY) == (options.analysis == CLI_BODE));
    // Readings and curve commands narrow the fitting options further; plain bode and filt take
    // every option whose scope fits.
    if (options.readings)
        return scopeFits && takenByReadings(option, rule);
    if (options.curve != CURVE_NONE)
        return scopeFits && takenByCurves(option, rule);
    return scopeFits;
}

// The summary takes standard output, and the unstable poles only count with it.
std::string summaryMisuse(const CliOptions& o)
{
    // openLoopUnstable is an optional, so any value given, 0 included, needs --summary. The checks
    // run in this order and only the first complaint is returned.
    if (o.openLoopUnstable && !o.summary)
        return "--open-loop-unstable needs --summary";
    if (o.summary && o.csvPath == kStandardStream)
        return "--summary and --csv - would both write to standard output";
    if (o.summary && o.imagePath == kStandardStream)
        return "--summary and --image - would both write to standard output";
    // For nyquist and nichols, whatever style imageStyle gives for these options must be the
    // modern one.
    if (o.curve != CURVE_NONE && imageStyle(o) != GRAPH_STYLE_MODERN)
        return "nyquist and nichols draw in the modern style only";
    return std::string();
}

// The modern graph always fills its picture; the classic one keeps the phase
// unit that --units pairs with the frequency's.
std::string styleMisuse(const CliOptions& o)
{
    // Only an explicit --style modern clashes with --fit, whereas --phase clashes whenever
    // imageStyle gives the classic style.
    if (o.fitGraph && o.style == GRAPH_STYLE_MODERN)
        return "--fit draws the classic graph; the modern graph always fills its image";
    if (o.phaseUnit && imageStyle(o) == GRAPH_STYLE_CLASSIC)
        return "--phase sets the modern graph's phase unit; the classic graph's follows --units";
    return std::string();
}

// The first option given that only shapes the picture, or null.
const char* pictureOnlyOption(const CliOptions& o)
{
    // Listed in the order complaints name them, so with --fit and --style but no --image the
    // complaint names --fit. The optionals count as given whenever they hold a value.
    const std::pair<bool, const char*> options[] = {
        {o.imageSize || o.pageMillimetres, "--size"}, {o.fitGraph, "--fit"},
        {o.style.has_value(), "--style"},          {o.phaseUnit.has_value(), "--phase"},
        {o.showMarkers.has_value(), "--markers"},  {o.wrapPhase.has_value(), "--wrap"},
        {o.dampingGuides, "--damping"},
    };
    for (const auto& [given, name] : options)
        if (given)
            return name;
    return nullptr;
}

// --help and --version answer alone, wherever they stand among the options.
bool takeInformationRequest(const std::string& arg, CliOptions& options)
{
    // Both flags are rewritten on each call. parseCliOptions asks at args[0]; after the analysis
    // word only words that isFileWord turns away reach this through takeOption, so "-h" is
    // recognised only as the first word.
    options.help = arg == "--help" || arg == "-h";
    options.version = arg == "--version";
    return options.help || options.version;
}

bool endsWith(const std::string& text, const std::string& ending)
{
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// A page in millimetres is for a modern PDF or SVG picture, whose text sizes are points.
std::string pageSizeMisuse(const CliOptions& o)
{
    if (!o.pageMillimetres)
        return std::string();
    std::string path = o.imagePath;
    // The path is lowered in a copy so that "Plot.SVG" and "plot.PDF" both pass the ending test,
    // while imagePath itself keeps its case.
    for (char& c : path)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (imageStyle(o) != GRAPH_STYLE_MODERN || !(endsWith(path, ".pdf") || endsWith(path, ".svg")))
        return "--size in mm needs a modern .pdf or .svg image";
    return std::string();
}

// One output at most may go to standard output, where they would run together.
std::string standardOutputClash(const CliOptions& o)
{
    const bool csv = o.csvPath == kStandardStream;
    const bool image = o.imagePath == kStandardStream;
    const bool listings = o.code || o.points;
    // An image to standard output clashes with a CSV there or with any listing, and the message
    // names the CSV first, then --code, then --points. With only a CSV and listings there, --code
    // is named before --points.
    if (image && (csv || listings))
        return std::string("--image - and ") + (csv ? "--csv -" : o.code ? "--code" : "--points") +
               " would both write to standard output";
    if (csv && listings)
        return std::string("--csv - and ") + (o.code ? "--code" : "--points") + " would both write to standard output";
    return std::string();
}

// A setup option other than --geo sets up the run; --geo sets up a Bode
// sweep unless it is there for a --vary range, the program's FREQ or OMEGA
// statement then deciding the sweep.
bool setsUpTheRun(const std::string& setupOption, const CliOptions& o)
{
    // So --geo under filt never sets up the run and passes beside --from-program, and under bode
    // it does only when isVaryRange does not hold for the --vary text. Every other setup option
    // always counts.
    return setupOption != "--geo" || (o.analysis == CLI_BODE && !isVaryRange(o.varyText));
}

// The curves of --probe and --vary, and what they cannot do.
std::string familyProblem(CliOptions& o, const std::string& analysisWord)
{
    std::string error;
    const bool range = isVaryRange(o.varyText);
    // Under filt, --geo means something only for a --vary range; this check comes before
    // parseVary, so it is reported even when the --vary text is empty or bad.
    if (o.geometricRange && o.analysis == CLI_FILT && !range)
        return "--geo does not apply to " + analysisWord + " without a --vary range";
    // parseVary fills o.family from the text, which the later checks read; with no --vary the
    // family keeps whatever --probe put there.
    if (!o.varyText.empty() && !parseVary(o.varyText, o.geometricRange, o.family, error))
        return "--vary: " + error;
    return familyRequestProblem(o.family);
}

// What the words of the command line give besides the options.
struct CommandLine {
    // The first argument, used in messages such as "--hz does not apply to filt".
    std::string analysisWord;
    // Every file word in command-line order; programFileCount later requires exactly one.
    std::vector<std::string> files;
    // Names of the setup options taken, in order and with repeats, for setupFromProgramClash.
    std::vector<std::string> setupOptions;
};

// Next goes on to the following word; Answered stops with success for --help or --version; Refused
// stops with error set.
enum class Taken { Next, Answered, Refused };

// The option's name and its value after "=", if it has one there.
std::pair<std::string, std::optional<std::string>> splitInlineValue(const std::string& arg)
{
    // The split is at the first "=", so "--vary=K=1..10:5" gives "--vary" and "K=1..10:5", and
    // "--csv=" gives an empty value that --csv then refuses.
    const size_t equals = arg.find('=');
    if (equals == std::string::npos)
        return {arg, std::nullopt};
    return {arg.substr(0, equals), arg.substr(equals + 1)};
}

// The option at args[i], with its value inline or in the next word (i then moves on to it).
Taken takeOption(const std::vector<std::string>& args, size_t& i, CliOptions& options, CommandLine& line,
                 std::string& error)
{
    // Checked before the table, so --help or --version anywhere among the options ends parsing
    // with success, even after other options have been applied.
    if (takeInformationRequest(args[i], options))
        return Taken::Answered;
    const auto [name, inlineValue] = splitInlineValue(args[i]);
    const auto found = optionTable().find(name);
    if (found == optionTable().end()) {
        error = "unknown option " + name;
        return Taken::Refused;
    }
    const OptionRule& option = found->second;
    // The errors are tried in this order: an option that does not apply is refused before its
    // value is looked at, so --units under filt reports the scope even when no value follows.
    if (!applies(name, option, options))
        error = name + " does not apply to " + line.analysisWord;
    else if (option.takesValue && !inlineValue && i + 1 == args.size())
        error = name + " needs a value";
    else if (!option.takesValue && inlineValue)
        error = name + " takes no value";
    if (!error.empty())
        return Taken::Refused;
    // Without an inline value the next word is taken whatever it looks like, and i moves past it;
    // so "--csv -" stores "-" as the path rather than leaving it as a program file word.
    const std::string value = inlineValue ? *inlineValue : option.takesValue ? args[++i] : std::string();
    if (!option.apply(options, value)) {
        error = "invalid value \"" + value + "\" for " + name;
        return Taken::Refused;
    }
    // Recorded only after the value is accepted, so a refused setup option never appears in the
    // list.
    if (option.role == SETUP)
        line.setupOptions.push_back(name);
    return Taken::Next;
}

std::string setupFromProgramClash(CliOptions& o, const CommandLine& line)
{
    // --from-program is applied wherever it stands, so "--start 1 --from-program" is refused just
    // as the reverse order is, and the first clashing setup option is named.
    for (const std::string& setupOption : line.setupOptions) {
        if (o.fromProgram && setsUpTheRun(setupOption, o))
            return "--from-program takes the setup from the program; it cannot be combined with " + setupOption;
    }
    return std::string();
}

std::string pictureWithoutImage(CliOptions& o, const CommandLine&)
{
    const char* pictureOption = pictureOnlyOption(o);
    // The first given option from pictureOnlyOption is named; any non-empty --image path satisfies
    // it.
    return pictureOption && o.imagePath.empty() ? std::string(pictureOption) + " needs --image" : std::string();
}

std::string programFileCount(CliOptions&, const CommandLine& line)
{
    if (line.files.size() == 1)
        return std::string();
    return line.files.empty() ? "no program file given" : "more than one program file given";
}

// The checks of the whole command line once every option is read, in the
// order their complaints are given; each returns the complaint, or nothing.
using CommandLineCheck = std::string (*)(CliOptions&, const CommandLine&);
constexpr CommandLineCheck kCommandLineChecks[] = {
    setupFromProgramClash,
    pictureWithoutImage,
    [](CliOptions& o, const CommandLine&) { return standardOutputClash(o); },
    [](CliOptions& o, const CommandLine&) { return styleMisuse(o); },
    [](CliOptions& o, const CommandLine&) { return pageSizeMisuse(o); },
    [](CliOptions& o, const CommandLine& line) { return familyProblem(o, line.analysisWord); },
    [](CliOptions& o, const CommandLine&) { return summaryMisuse(o); },
    [](CliOptions& o, const CommandLine&) {
        // rootlocus needs o.family.constant, which only a --vary text parsed in familyProblem can
        // fill.
        const bool needsConstant = o.search == SEARCH_ROOT_LOCUS && o.family.constant.empty();
        return needsConstant ? std::string("rootlocus needs --vary NAME=A..B:N") : std::string();
    },
    programFileCount,
};

// A program file: a word not starting with "--", or "-" for standard input.
bool isFileWord(const std::string& arg) { return arg == "-" || arg.compare(0, 2, "--") != 0; }

}  // namespace

bool parseCliOptions(int argc, const char* const* argv, CliOptions& options, std::string& error)
{
    // args drops argv[0], the program's own name, so args[0] is the analysis word.
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Help and version are recognised before the analysis word is checked, so "--help" alone
    // succeeds without one.
    if (!args.empty() && takeInformationRequest(args[0], options))
        return true;
    if (args.empty() || !parseAnalysis(args[0], options)) {
        error = args.empty() ? "no analysis given" : "unknown analysis \"" + args[0] + "\"";
        return false;
    }
    CommandLine line{args[0], {}, {}};
    bool optionsEnded = false;
    for (size_t i = 1; i < args.size(); ++i) {
        // After "--" every word is a file, even one starting with "--"; before it, "-" and any
        // word not starting with "--" are files, wherever they fall among the options.
        if (optionsEnded || isFileWord(args[i]))
            line.files.push_back(args[i]);
        else if (args[i] == "--")
            optionsEnded = true;
        else if (const Taken taken = takeOption(args, i, options, line, error); taken != Taken::Next)
            return taken == Taken::Answered;
    }
    // error is overwritten by each check, so after the loop it is empty, and on a failure it holds
    // the first complaint.
    for (const CommandLineCheck check : kCommandLineChecks) {
        error = check(options, line);
        if (!error.empty())
            return false;
    }
    // programFileCount has required exactly one file by this point, and options.file is set only
    // when parsing succeeds through the checks.
    options.file = line.files[0];
    return true;
}
