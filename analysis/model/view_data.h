// What the view holds besides its window: run inputs, last results, graph
// appearance, canvas and graph rectangle. Runs, listings and exports work on it.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "analysis/model/analysis_settings.h"
#include "analysis/model/display_settings.h"
#include "analysis/model/readings.h"
#include "analysis/model/sweep_phase.h"
#include "lang/result_points.h"
#include "lang/workareas.h"

enum GraphMode { GRAPH_BODE = 1, GRAPH_FILT = 2 };

struct CanvasSize {
    int width = 400;
    int height = 300;
};

// The sizes a saved graph image may take.
constexpr int kCanvasWidthMin = 400;
constexpr int kCanvasWidthMax = 2000;
constexpr int kCanvasHeightMin = 300;
constexpr int kCanvasHeightMax = 2000;

struct GraphRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The graph rectangle of a canvas: 20 % to 60 % of each side.
GraphRect defaultPlotRect(CanvasSize canvas);

// One curve of a family: its run's results, as a run of that curve alone
// leaves them in the view.
struct CurveResult {
    std::string legend;   // "K = 2", or the function's name
    std::string heading;  // in column headings: "K=2", or the function's name
    // What its run showed in the compile tab; empty for the first curve, whose
    // message the compile tab shows itself.
    std::string message;
    bool clean = true;  // false: its run divided by zero, its points kept
    std::vector<FrequencyPoint> frequencyPoints;  // a Bode run's points
    std::vector<TimePoint> timePoints;            // a FILT run's points
    int errorEstimateTaken = 0;
    std::vector<double> levelErrors;
    int fourierOrder = 0;       // as ViewData's
    std::string inversionNote;  // as ViewData's
    RunReadings readings;
    SweepPhase sweepPhase;
    AnalysisSettings settings;  // as the run settled them (FILT parameters chosen for a tolerance)
};

struct ViewData {
    int pointCount = 0;
    int graphMode = GRAPH_BODE;
    std::array<FrequencyPoint, kResultCapacity> frequencyPoints{};
    std::array<TimePoint, kResultCapacity> timePoints{};
    std::string sourceText;  // UTF-8, line ends as the editor holds them
    int sourceCut = 0;       // 1: sourceText was longer than a run compiles; its start was compiled
    int workAreasReady = 0;
    // Taken after a clean run: margins or step figures, and each level's
    // error estimate when the FILT settings ask for it.
    RunReadings readings;
    int errorEstimateTaken = 0;
    std::array<double, kResultCapacity> levelErrors{};
    // Above 0: the levels are the Fourier series inversion's, not FILT's, and
    // the readings refine between them with this order (M of 2M + 1 terms).
    int fourierOrder = 0;
    // After a time run whose method was chosen by hand or for a tolerance: the
    // note saying which one it took, also the CSV's first line; empty otherwise.
    std::string inversionNote;
    // After a clean Bode run: the phase as H turns between the points, which the graph draws.
    SweepPhase sweepPhase;

    // A family's curves, the first also in the arrays above, as after a run
    // of it alone; none after a single run.
    std::vector<CurveResult> curves;
    // The previous run's curves, drawn lighter beside these while the window
    // keeps them for comparison; none otherwise. They are drawn only beside
    // a run of the same mode.
    std::vector<CurveResult> previousCurves;
    int previousGraphMode = GRAPH_BODE;

    AnalysisSettings settings;
    BodeDisplaySettings bode;
    FiltDisplaySettings filt;

    CanvasSize canvasSize;
    GraphRect plotRect = defaultPlotRect(CanvasSize{});
    // 1: saved images draw the graph filling the canvas, with room for its
    // labels, instead of at plotRect.
    int fitGraphToImage = 0;
};

// pointCount held to the arrays' size: how many points readers may take.
int validPointCount(const ViewData& view);

// The time graph and the CSV show each level's error estimate: the run took
// it and the FILT settings still ask for it, or for an error tolerance.
bool levelErrorsShown(const ViewData& view);
