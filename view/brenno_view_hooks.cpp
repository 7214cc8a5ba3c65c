// Part of view/brenno_view.h: what a run reads and shows through the analysis
// hooks: the editor's text, the output pane, the settings panes, the stop
// message and the wait cursor.
#include "view/brenno_view.h"

#include <QApplication>
#include <QMessageBox>

#include "common/licence_notice.h"
#include "panes/edit_text_wnd.h"
#include "panes/output_wnd.h"
#include "panes/properties_wnd_bode.h"
#include "panes/properties_wnd_filt.h"
#include "view/view_host.h"

std::string CBrennoView::EditorText()
{
    return tunedProgram_ ? *tunedProgram_ : mainFrame()->editTextWnd()->Text().toStdString();
}

void CBrennoView::SetCompileOutput(const std::string& utf8)
{
    mainFrame()->outputWnd()->SetCompileOutput(QString::fromStdString(utf8));
}

void CBrennoView::ResetCodeListing() { mainFrame()->outputWnd()->ResetCodeListing(); }

void CBrennoView::ClearResultListing() { mainFrame()->outputWnd()->ClearResultListing(); }

void CBrennoView::ShowCodeListing(const Listing& listing) { mainFrame()->outputWnd()->ShowCodeListing(listing); }

void CBrennoView::ShowResultListing(const Listing& listing)
{
    resultListingRest_->stop();
    restingResultListing_ = nullptr;
    mainFrame()->outputWnd()->ShowResultListing(listing);
}

// A table of a few thousand rows takes longer to make and fill than a tuned
// run to compute: while a slider moves, the graph data wait for it to rest,
// and are then made of the last run's data.
void CBrennoView::ShowResultListingOf(const ViewData& view, ListingOfView listing)
{
    if (!runIsTuned_) {
        ShowResultListing(listing(view));
        return;
    }
    restingResultListing_ = listing;
    resultListingRest_->start();
}

void CBrennoView::showRestingResultListing()
{
    if (restingResultListing_)
        mainFrame()->outputWnd()->ShowResultListing(restingResultListing_(data_));
    restingResultListing_ = nullptr;
}

void CBrennoView::ShowReadings(const Listing& listing) { mainFrame()->outputWnd()->ShowReadings(listing); }

void CBrennoView::SetBodeAnalysisValues(double start, double end, int count, int inOmega, int arithmetic)
{
    mainFrame()->propertiesWndBode()->SetAnalysisValues(start, end, count, inOmega, arithmetic);
}

void CBrennoView::SetBodeGraphValues(int showGain, int showPhase, double freqAxisMin, double freqAxisMax,
                                     int radianUnits, int linearFreqAxis, double dbRef, double dbDiv,
                                     double linGainMin, double linGainMax, int linearGain)
{
    mainFrame()->propertiesWndBode()->SetGraphValues(showGain, showPhase, freqAxisMin, freqAxisMax, radianUnits,
                                                     linearFreqAxis, dbRef, dbDiv, linGainMin, linGainMax,
                                                     linearGain);
}

void CBrennoView::SetFiltAnalysisValues(double start, double end, int count, double a, double b, double k1,
                                        double k2)
{
    mainFrame()->propertiesWndFilt()->SetAnalysisValues(start, end, count, a, b, k1, k2);
}

void CBrennoView::SetFiltGraphValues(double timeAxisMin, double timeAxisMax, double levelMin, double levelMax)
{
    mainFrame()->propertiesWndFilt()->SetGraphValues(timeAxisMin, timeAxisMax, levelMin, levelMax);
}

void CBrennoView::ShowStopMessage(const std::string& utf8)
{
    QMessageBox::critical(this, QString::fromUtf8(kApplicationName), QString::fromStdString(utf8));
}

void CBrennoView::BeginWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void CBrennoView::EndWaitCursor() { QApplication::restoreOverrideCursor(); }
