// The options of a batch run, as brenno-cli's command line gives them and the
// Python module sets them: which analysis, the setup, the display and the
// output; and how they become the run's settings.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "analysis/family/family.h"
#include "analysis/model/view_data.h"

enum CliAnalysis { CLI_BODE, CLI_FILT };

// nyquist and nichols: a Bode run's curve, sampled finely, instead of its points.
enum CliCurve { CURVE_NONE, CURVE_NYQUIST, CURVE_NICHOLS };

// poles, zeros and stability: the probe's poles or zeros in a region, or the
// closed loop's verdict with the probe as the loop, found after a Bode run.
// rootlocus: the closed loop's poles in the region for each value of a varied constant.
enum CliSearch { SEARCH_NONE, SEARCH_POLES, SEARCH_ZEROS, SEARCH_STABILITY, SEARCH_ROOT_LOCUS };

// poles, zeros and rootlocus search this region unless --region gives another.
constexpr std::array<double, 4> kDefaultRegion = {-10, 10, -10, 10};

struct CliOptions {
    CliAnalysis analysis = CLI_BODE;
    // margins (bode) and stepinfo (filt): print the readings of the run instead of its data.
    bool readings = false;
    CliCurve curve = CURVE_NONE;
    // nyquist: print the encirclements and the least distance from -1 instead
    // of the CSV; with the open loop's unstable poles, the closed loop's too.
    bool summary = false;
    std::optional<int> openLoopUnstable;
    CliSearch search = SEARCH_NONE;
    std::array<double, 4> region = kDefaultRegion;  // RE0, RE1, IM0, IM1
    bool dampingGuides = false;  // poles, zeros, rootlocus --image: lines of constant damping ratio and arcs of ωn
    std::optional<int> wrapPhase;  // nichols --wrap: 1 on, 0 off; none: when the curve spans over two turns
    bool help = false;
    bool version = false;
    std::string file;  // kStandardStream: standard input

    bool fromProgram = false;
    std::optional<double> start;
    std::optional<double> end;
    std::optional<int> count;
    std::optional<int> inOmega;
    std::optional<int> arithmetic;
    bool geometricRange = false;  // --geo: a --vary range is spaced geometrically
    std::optional<std::array<double, 4>> filt;  // A, B, K1, K2

    bool errorEstimate = false;  // filt: estimate every level's error
    std::optional<double> tolerance;  // filt: choose the FILT parameters for this error estimate
    int inversionMethod = 0;          // filt: an InversionMethod, see parseInversionMethod

    std::optional<int> radianUnits;
    std::optional<int> linearGain;
    std::optional<int> phaseUnit;    // --phase: the modern graph's PhaseUnit
    std::optional<int> showMarkers;  // --markers: the graphs' showMarkers

    // --probe and --vary: the curves to run; none asked for, one curve as the program gives it.
    std::string varyText;
    FamilyRequest family;

    std::optional<int> jobs;  // threads; default: one per core

    bool code = false;
    bool points = false;
    std::string csvPath;    // empty: standard output, unless an image is asked for
    std::string imagePath;  // empty: no graph image; kStandardStream: PNG on standard output
    std::optional<CanvasSize> imageSize;  // default: the view's canvas
    std::optional<std::array<double, 2>> pageMillimetres;  // --size WxHmm: a modern PDF or SVG page
    bool fitGraph = false;                // the classic graph fills the image
    std::optional<GraphStyle> style;      // default: see imageStyle

    bool quiet = false;  // no progress on a terminal
};

// In place of a file name: standard input for the program, standard output
// for --csv and --image.
constexpr const char* kStandardStream = "-";

// The style the picture is drawn in: the one asked for; else classic for
// --fit, which only the classic graph takes, and modern otherwise.
GraphStyle imageStyle(const CliOptions& options);

// The run inputs the options ask for, over the view's defaults.
void applySetup(const CliOptions& options, AnalysisSettings& settings);
// The number of threads the program's engine uses.
void applyJobs(const CliOptions& options, WorkAreas& w);
// The panes' unit, gain and point mark switches, applied after the run.
void applyDisplay(const CliOptions& options, BodeDisplaySettings& bode, FiltDisplaySettings& filt);
// The canvas of the graph image, with the graph rectangle that a new view
// would give it, or filling it.
void applyCanvas(const CliOptions& options, ViewData& view);

// "auto", "filt" or "fourier" as an InversionMethod; false for any other word.
bool parseInversionMethod(const std::string& word, int& method);
