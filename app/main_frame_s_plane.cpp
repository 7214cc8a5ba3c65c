// Part of app/main_frame.h: the s-plane window, fed the editor's program and
// the Bode pane's varied constant, its verdict shown in the readings tab; a
// tuning slider's programs go to it as they go to the view.
#include "analysis/family/family_text.h"
#include "analysis/output/closed_loop_listing.h"
#include "analysis/output/readings_listing.h"
#include "app/main_frame.h"
#include "app/s_plane_window.h"
#include "panes/family_rows.h"
#include "panes/output_wnd.h"
#include "panes/properties_wnd_bode.h"
#include "panes/tuning_wnd.h"
#include "view/brenno_view.h"

void CMainFrame::searchSPlane(SPlaneSearchKind kind)
{
    propertiesWndBode_->grid()->endEdit();
    FamilyRequest family;
    std::string error;
    if (!familyRequestOf(familyTextOf(propertiesWndBode_->values()), family, error)) {
        outputWnd_->AppendCompileLine(QString::fromStdString("error: " + error));
        return;
    }
    if (!sPlaneWindow_) {
        sPlaneWindow_ = new SPlaneWindow(this);
        sPlaneWindow_->onVerdict([this](const ClosedLoopStability& verdict) {
            Listing listing = readingsPaneListing({}, view_->data().bode);
            appendClosedLoopRows(listing, &verdict);
            outputWnd_->ShowReadings(listing);
            outputWnd_->tabs()->setCurrentWidget(outputWnd_->readingsList());
        });
        connect(tuningWnd_, &CTuningWnd::programTuned, sPlaneWindow_,
                [this](const QString& program) { sPlaneWindow_->followTuning(program.toStdString()); });
    }
    sPlaneWindow_->search(kind, view_->EditorText(), family);
}
