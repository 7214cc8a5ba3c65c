// What a run settles before its engine runs: the program compiled into the
// work areas and the setup to compute, or the way the run ends without its
// engine. The view is not touched until the run finishes.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "analysis/engine/evaluation_engine.h"
#include "analysis/filt/filt_second_inversion.h"
#include "analysis/filt/filt_tolerance.h"
#include "analysis/filt/fourier_points.h"
#include "analysis/model/analysis_settings.h"
#include "analysis/model/view_data.h"
#include "lang/value_cells.h"

struct ClosedLoopStability;

enum class PlanEnding {
    NoWorkAreas,   // reported already; nothing changes
    Failed,        // the message, then an empty graph with the result headers and no code
    MissingSetup,  // the message and a repaint; the listings stay cleared
    Engine,        // the engine computes the points
};

struct RunPlan {
    WorkAreas* areas = nullptr;  // the program's: compiled into while preparing, computed in after
    int graphMode = GRAPH_BODE;
    PlanEnding ending = PlanEnding::NoWorkAreas;
    std::string message;         // for Failed and MissingSetup
    std::string sourceText;      // the editor's text the run compiled
    int sourceCut = 0;           // 1: only its start fitted the source buffer
    AnalysisSettings settings;   // the view's, with the program's setup and the bounds applied
    int probe = kNoProbe;
    ValueCells cellsBefore;      // put back when the run is stopped
    // The FILT error estimate's second inversion, one level a point: made
    // when the settings ask for the estimate, filled while the run computes.
    std::shared_ptr<std::vector<SecondInversionLevel>> secondLevels;
    // What the evaluations met, filled while the run computes: the run's
    // own, and apart from them those of the error estimate's second inversion.
    std::shared_ptr<EvaluationTally> pointsTally = std::make_shared<EvaluationTally>();
    std::shared_ptr<EvaluationTally> estimateTally = std::make_shared<EvaluationTally>();
    // The FILT parameters chosen for an error tolerance, filled while the run computes.
    std::shared_ptr<FiltChoice> filtChoice;
    // The Fourier series inversion, when the method or the tolerance asks for it.
    std::shared_ptr<FourierRun> fourier;
    // A Bode run's closed-loop verdict for its readings, searched while the run computes.
    std::shared_ptr<ClosedLoopStability> closedLoop;
};
