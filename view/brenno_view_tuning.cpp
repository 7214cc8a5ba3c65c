// Part of view/brenno_view.h: the analysis run again while a constant's
// slider moves, on the program edited to the slider's number, the latest
// number winning over those a running analysis could not take in time.
#include "view/brenno_view.h"

#include "analysis/family/family_run.h"

void CBrennoView::BeginTuning(bool overlayBefore)
{
    if (overlayBefore) {
        keepAsPreviousRun(data_);
        RepaintView();
    }
}

void CBrennoView::RunCurrentAnalysisOn(const std::string& programText)
{
    if (!currentAnalysis_)
        return;
    if (RunInProgress()) {
        waitingTunedProgram_ = programText;
        return;
    }
    tunedProgram_ = programText;
    RunAnalysisCommand(*currentAnalysis_);
    tunedProgram_.reset();
}

void CBrennoView::runWaitingTunedProgram()
{
    if (!waitingTunedProgram_ || RunInProgress())
        return;
    const std::string programText = std::move(*waitingTunedProgram_);
    waitingTunedProgram_.reset();
    RunCurrentAnalysisOn(programText);
}
