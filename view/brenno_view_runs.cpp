// Part of view/brenno_view.h: starting the runs in the background and showing
// how they ended, a loop's graph once its run is done.
#include "view/brenno_view.h"

#include "analysis/family/family_outputs.h"
#include "analysis/family/family_run.h"
#include "analysis/loop/loop_family.h"
#include "analysis/loop/nyquist_listing.h"
#include "analysis/output/readings_listing.h"
#include "analysis/run/run_messages.h"
#include "lang/workareas.h"
#include "panes/family_rows.h"
#include "panes/output_wnd.h"
#include "panes/properties_wnd_bode.h"
#include "panes/properties_wnd_filt.h"
#include "view/background_run.h"
#include "view/modern_graph_host.h"
#include "view/view_host.h"

namespace {

// The classic graph has room for one curve.
QString classicFamilyNote(size_t curves)
{
    return CBrennoView::tr("クラシックのスタイルは最初の曲線だけを描きます(%1 本すべてはモダンのスタイルで)")
        .arg(curves);
}

const char kLoopGraphsAreModern[] =
    QT_TRANSLATE_NOOP("CBrennoView", "ナイキスト線図とニコルス線図はモダン スタイルで描きます");
const char kLoopNeedsPureProgram[] =
    QT_TRANSLATE_NOOP("CBrennoView",
                      "ナイキスト線図とニコルス線図は s "
                      "だけで値が決まるプログラムにだけ描きます。このプログラムは以前の評価で残った値を読みます");
const char kLoopNeedsPoints[] =
    QT_TRANSLATE_NOOP("CBrennoView", "ナイキスト線図とニコルス線図には 2 点以上の解析データが要ります");
// A run that divided by zero keeps its points but not its code, which the curve is evaluated from.
const char kLoopNeedsCleanRun[] =
    QT_TRANSLATE_NOOP("CBrennoView", "ナイキスト線図とニコルス線図はエラーなく終わった解析からだけ描きます");

}  // namespace

void CBrennoView::RunBodeAnalysis(int useProgram) { startRun(GRAPH_BODE, useProgram, bodeFamily_, std::nullopt); }

void CBrennoView::RunFiltAnalysis(int useProgram) { startRun(GRAPH_FILT, useProgram, filtFamily_, std::nullopt); }

void CBrennoView::RunLoopAnalysis(LoopGraphKind kind)
{
    startRun(GRAPH_BODE, data_.settings.useProgramFreq, bodeFamily_, kind);
}

// A family the pane's texts cannot make is refused before anything runs.
// Every run shows its own graph, a loop's only once its curve is made.
void CBrennoView::startRun(int graphMode, int useProgram, const FamilyText& family, std::optional<LoopGraphKind> loop)
{
    if (RunInProgress())
        return;
    FamilyRequest request;
    std::string error;
    if (!familyRequestOf(family, request, error)) {
        SetCompileOutput("error: " + error + " \r\n");
        showRunEnd(true);
        return;
    }
    modernGraph_->forgetLoop();
    pendingLoop_ = loop;
    runCurves_ = familyCurves(request);
    run_->start(graphMode, useProgram, runCurves_);
}

void CBrennoView::ToggleKeepPreviousRun()
{
    keepPreviousRun_ = !keepPreviousRun_;
    if (!keepPreviousRun_) {
        data_.previousCurves.clear();
        RepaintView();
    }
}

// The curve is made from the run's code, before a program opened meanwhile drops it.
bool CBrennoView::showLoopOfRun(LoopGraphKind kind, RunOutcome outcome)
{
    COutputWnd* output = mainFrame()->outputWnd();
    // A family draws the curves of its clean runs; a single run must be clean.
    const bool familyKeepsCleanCurves = outcome == RUN_DIVIDED_BY_ZERO && !data_.curves.empty();
    if (outcome != RUN_CLEAN && !familyKeepsCleanCurves) {
        if (outcome == RUN_DIVIDED_BY_ZERO)
            output->AppendCompileLine(tr(kLoopNeedsCleanRun));
        return false;
    }
    const int unstablePoles = std::max(0, mainFrame()->propertiesWndBode()->values().openLoopUnstablePoles);
    BeginWaitCursor();
    std::vector<LoopFamilyCurve> sampled = sampleLoopsOfRun(
        areas_, data_, data_.sourceText, data_.settings.useProgramFreq, runCurves_, {true, unstablePoles}, nullptr);
    EndWaitCursor();
    std::vector<LoopFamilyCurve> loops;
    for (LoopFamilyCurve& loop : sampled) {
        const std::string named = loop.legend.empty() ? "" : loop.legend + ": ";
        const LoopCurveRefusal refusal = loop.run.refusal;
        if (refusal == LoopCurveRefusal::NotClean) {
            output->AppendCompileLine(QString::fromStdString(named) + tr(kLoopNeedsCleanRun));
        } else if (refusal != LoopCurveRefusal::None || !loop.run.curve) {
            const char* why = refusal == LoopCurveRefusal::NotPure ? kLoopNeedsPureProgram : kLoopNeedsPoints;
            output->AppendCompileLine(QString::fromStdString(named) + tr(why));
            return false;
        } else {
            loops.push_back(std::move(loop));
        }
    }
    if (loops.empty())
        return false;
    ShowReadings(nyquistFamilyListing(loops, data_));
    // The verdict is what the user asked for: its tab comes to the front.
    output->tabs()->setCurrentWidget(output->readingsList());
    std::vector<TaggedLoop> shown;
    for (LoopFamilyCurve& loop : loops)
        shown.push_back({std::move(*loop.run.curve), loop.legend, loop.heading});
    modernGraph_->showLoop(std::move(shown), LoopGraphRequest{kind, data_.bode, false});
    if (!modernStyle()) {
        output->AppendCompileLine(tr(kLoopGraphsAreModern));
        ShowGraphStyle(GRAPH_STYLE_MODERN);
    }
    RepaintView();
    return true;
}

bool CBrennoView::RunInProgress() const { return run_->running(); }

// A cancelled run leaves everything as it was, the status bar's word too.
void CBrennoView::onRunEnded(bool cancelled)
{
    bool failed = run_->outcome() != RUN_CLEAN;
    if (cancelled)
        mainFrame()->outputWnd()->AppendCompileLine(QString::fromUtf8(kRunCancelledMessage));
    else if (pendingLoop_ && !dropCodeAfterRun_)
        failed = !showLoopOfRun(*pendingLoop_, run_->outcome());
    else if (!modernStyle() && data_.curves.size() > 1)
        mainFrame()->outputWnd()->AppendCompileLine(classicFamilyNote(data_.curves.size()));
    pendingLoop_.reset();
    if (dropCodeAfterRun_)
        areas_.codeCount = 0;
    dropCodeAfterRun_ = false;
    if (!cancelled)
        showRunEnd(failed);
}

// The message of a run that went wrong stands on the compile tab, which
// comes forward over whatever tab the last run left in front.
void CBrennoView::showRunEnd(bool failed)
{
    if (failed)
        mainFrame()->outputWnd()->BringCompileOutputForward();
    emit runEndShown(failed);
}
