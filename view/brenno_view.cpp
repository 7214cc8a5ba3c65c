/*
 * The graph view widget: it handles the menu commands, reports their enabled and checked state,
 * draws the scrolling classic canvas or leaves the viewport to the modern graph host, and passes
 * mouse input to the selection tracker. Analyses go through a BackgroundRun that holds references
 * to the view's work areas and data, with the view itself as its hooks. Its finishing signal fires
 * while the old results are still in data_, and ended goes to onRunEnded. Repaints in the modern
 * style are merged, so a burst of them redraws the modern graph only once.
 */
#include "view/brenno_view.h"

#include <algorithm>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "analysis/run/analysis_runs.h"
#include "analysis/family/family_outputs.h"
#include "analysis/output/graph_csv.h"
#include "analysis/output/readings_listing.h"
#include "gui/app_settings.h"
#include "gui/commands/command_ids.h"
#include "lang/workareas.h"
#include "panes/edit_text_wnd.h"
#include "panes/family_rows.h"
#include "panes/output_wnd.h"
#include "panes/pane_values_copy.h"
#include "panes/properties_wnd_bode.h"
#include "panes/properties_wnd_filt.h"
#include "view/background_run.h"
#include "view/edit_routing.h"
#include "view/graph_drawing.h"
#include "view/modern_graph_host.h"
#include "view/painter_surface.h"
#include "view/view_host.h"

namespace {

// These four are passed to whichever widget has edit focus, so the view never handles them itself.
bool isEditCommand(int id)
{
    return id == ID_EDIT_CUT || id == ID_EDIT_COPY || id == ID_EDIT_PASTE || id == ID_EDIT_UNDO;
}

// Commands that start a run or replace the program a run works on.
bool waitsForRun(int id)
{
    // CommandEnabled greys these out while a run computes, so the worker's program is neither
    // replaced nor run twice.
    return id == ID_BODE_ANALYSIS || id == ID_FILT_ANALYSIS || id == ID_NYQUIST_ANALYSIS || id == ID_NICHOLS_ANALYSIS ||
           id == ID_FILE_NEW || id == ID_FILE_OPEN;
}

}  // namespace

// Members are built in declaration order, so areas_ and data_ already exist when BackgroundRun
// takes references to them; run_ is a child of this view.
CBrennoView::CBrennoView(QWidget* parent)
    : QAbstractScrollArea(parent),
      modernGraph_(new ModernGraphHost(viewport())),
      run_(new BackgroundRun(areas_, data_, *this, this))
{
    // Strong focus lets a click or Tab give the view the keyboard, which the keyboard's menu key
    // in contextMenuEvent needs.
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the background itself in the classic style, and the modern graph covers the
    // viewport.
    viewport()->setAutoFillBackground(false);
    connect(run_, &BackgroundRun::ended, this, &CBrennoView::onRunEnded);
    // The previous curves must be taken here, before the run's results overwrite data_.
    connect(run_, &BackgroundRun::finishing, this, [this] {
        modernGraph_->forgetExploredRanges();
        if (keepPreviousRun_)
            keepAsPreviousRun(data_);
    });
    connect(modernGraph_, &ModernGraphHost::contextMenuRequested, this, &CBrennoView::showGraphMenu);
}

// Qt deletes child objects only in the QObject base destructor, after areas_ and data_ are
// destroyed, so run_ is deleted explicitly while they still exist.
CBrennoView::~CBrennoView()
{
    // The engine stops before its work areas go.
    delete run_;
}

void CBrennoView::OnInitialUpdate()
{
    UpdateScrollSizes();
    // A view with no main frame skips the title.
    if (ViewHost* frame = mainFrame())
        frame->document()->SetTitle(QString());
}

// Edit and phase commands are tested before the switch because they are ranges of ids, not single
// cases.
bool CBrennoView::OnCommand(int id)
{
    if (isEditCommand(id)) {
        routeEditCommand(id, editFocus());
        return true;
    }
    if (isPhaseSettingCommand(id)) {
        ChoosePhaseSetting(id);
        return true;
    }
    switch (id) {
    case ID_FILE_NEW: OnFileNew(); break;
    case ID_FILE_OPEN: OpenSourceFile(); break;
    case ID_FILE_SAVE: SaveSourceFile(); break;
    case ID_FILE_PRINT: PrintView(); break;
    case ID_FILE_PRINT_PREVIEW: PreviewPrintout(); break;
    case ID_BODE_ANALYSIS: RunBodeAnalysis(data_.settings.useProgramFreq); break;
    case ID_FILT_ANALYSIS: RunFiltAnalysis(data_.settings.useProgramTime); break;
    case ID_NYQUIST_ANALYSIS: RunLoopAnalysis(LoopGraphKind::Nyquist); break;
    case ID_NICHOLS_ANALYSIS: RunLoopAnalysis(LoopGraphKind::Nichols); break;
    // modernGraph() first redraws any stale graph, so the zoom uses the current data.
    case ID_ZOOM_ABOUT_MINUS_ONE: modernGraph()->zoomAboutMinusOne(); break;
    case ID_CLOSED_LOOP_CIRCLES:
        modernGraph_->setClosedLoopCircles(!modernGraph_->closedLoopCircles());
        RepaintView();
        break;
    case ID_SAVE_GRAPH_CSV: ExportGraphCsv(); break;
    case ID_EDITOR_FONT: mainFrame()->editTextWnd()->OnEditorFont(); break;
    case ID_PROPERTY_BODE_ITEM_CHANGED: OnBodeSettingsChanged(); break;
    case ID_PROPERTY_FILT_ITEM_CHANGED: OnFiltSettingsChanged(); break;
    case ID_PROPERTY_BODE_ITEM_FONT_CHANGED:
    case ID_PROPERTY_FILT_ITEM_FONT_CHANGED: RepaintView(); break;
    case ID_SAVE_GRAPH_IMAGE: SaveGraphImage(); break;
    case ID_IMAGE_SIZE: ChangeImageSize(); break;
    case ID_COPY_GRAPH: CopyGraph(); break;
    case ID_GRAPH_STYLE_CLASSIC: ChooseGraphStyle(GRAPH_STYLE_CLASSIC); break;
    case ID_GRAPH_STYLE_MODERN: ChooseGraphStyle(GRAPH_STYLE_MODERN); break;
    case ID_KEEP_PREVIOUS_RUN: ToggleKeepPreviousRun(); break;
    default: return false;
    }
    return true;
}

// The pane's whole record is copied, not just the edited item, so data_ and the pane never differ.
void CBrennoView::OnBodeSettingsChanged()
{
    CPropertiesWndBODE* pane = mainFrame()->propertiesWndBode();
    copyBodePaneValues(pane->values(), data_);
    bodeFamily_ = familyTextOf(pane->values());
    ShowReadings(familyReadingsListing(data_));  // in the units the graph now shows
    RepaintView();
    pane->SetGraphFont(&fonts_.bode);
    takePaneGraphStyle(pane->values().graphStyle);
}

void CBrennoView::OnFiltSettingsChanged()
{
    CPropertiesWndFILT* pane = mainFrame()->propertiesWndFilt();
    copyFiltPaneValues(pane->values(), data_);
    filtFamily_ = familyTextOf(pane->values());
    RepaintView();
    pane->SetGraphFont(&fonts_.filt);
    takePaneGraphStyle(pane->values().graphStyle);
}

void CBrennoView::takePaneGraphStyle(int paneStyle)
{
    // Any pane value other than modern counts as classic.
    const GraphStyle style = paneStyle == GRAPH_STYLE_MODERN ? GRAPH_STYLE_MODERN : GRAPH_STYLE_CLASSIC;
    // The style is only switched when it differs, so an ordinary edit does not write the settings
    // store again.
    if (style != style_)
        ChooseGraphStyle(style);
}

void CBrennoView::ShowGraphStyle(GraphStyle style)
{
    style_ = style;
    // The modern graph fills the viewport, so scroll bars would only take space from it.
    const Qt::ScrollBarPolicy bars = modernStyle() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(bars);
    setVerticalScrollBarPolicy(bars);
    modernGraph_->setShown(modernStyle());
    // Without a frame, only the view changes and the panes are left untouched.
    if (ViewHost* frame = mainFrame()) {
        frame->propertiesWndBode()->ShowGraphStyle(style);
        frame->propertiesWndFilt()->ShowGraphStyle(style);
    }
    RepaintView();
}

void CBrennoView::ChooseGraphStyle(GraphStyle style)
{
    ShowGraphStyle(style);
    // The style is shown first and then saved, so a failure in the store still leaves it on
    // screen.
    storeGraphStyle(*openAppSettings(), style);
}

std::optional<bool> CBrennoView::CommandEnabled(int id) const
{
    if (isEditCommand(id))
        return editCommandEnabled(id, editFocus());
    // No run command is allowed while a run computes.
    if (waitsForRun(id))
        return !RunInProgress();
    switch (id) {
    case ID_SAVE_GRAPH_CSV: return csvExportEnabled(data_);
    case ID_SAVE_GRAPH_IMAGE: return data_.pointCount > 0;
    case ID_COPY_GRAPH: return modernStyle() && data_.pointCount > 0;
    case ID_ZOOM_ABOUT_MINUS_ONE:
    // Both act only on a Nyquist graph shown in the modern style.
    case ID_CLOSED_LOOP_CIRCLES: return modernStyle() && modernGraph_->showsLoop(LoopGraphKind::Nyquist);
    default: return std::nullopt;
    }
}

std::optional<bool> CBrennoView::CommandChecked(int id) const
{
    if (isPhaseSettingCommand(id))
        return PhaseSettingChecked(id);
    switch (id) {
    case ID_GRAPH_STYLE_CLASSIC: return !modernStyle();
    case ID_GRAPH_STYLE_MODERN: return modernStyle();
    case ID_KEEP_PREVIOUS_RUN: return keepPreviousRun_;
    case ID_CLOSED_LOOP_CIRCLES: return modernGraph_->closedLoopCircles();
    default: return std::nullopt;
    }
}

// For example, a 800×600 canvas in a 500×400 viewport gives ranges 0–300 and 0–200, a page step of
// 150 and a line step of 15. A canvas smaller than the viewport gets a range of 0 and does not
// scroll.
void CBrennoView::UpdateScrollSizes()
{
    const CanvasSize canvas = data_.canvasSize;
    const int shorterSide = std::min(canvas.width, canvas.height);
    const QSize visible = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, canvas.width - visible.width()));
    verticalScrollBar()->setRange(0, std::max(0, canvas.height - visible.height()));
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setPageStep(shorterSide / 4);
        bar->setSingleStep(shorterSide / 40);
    }
    viewport()->update();
}

void CBrennoView::RepaintView()
{
    viewport()->update();
    if (modernStyle())
        markModernGraphStale();
}

void CBrennoView::markModernGraphStale()
{
    // A redraw is already queued, so a second repaint in the same pass adds nothing.
    if (modernGraphStale_)
        return;
    modernGraphStale_ = true;
    // Because the call is queued, the redraw runs only once control returns to the event loop.
    QMetaObject::invokeMethod(this, &CBrennoView::bringModernGraphUpToDate, Qt::QueuedConnection);
}

void CBrennoView::bringModernGraphUpToDate()
{
    // If modernGraph() has already drawn the graph, the queued call does nothing.
    if (!modernGraphStale_)
        return;
    // The flag is cleared before drawing, so a repaint asked for during the redraw queues another
    // one.
    modernGraphStale_ = false;
    // A FILT graph uses the FILT fonts, and every other mode uses the Bode fonts.
    modernGraph_->redraw(data_, data_.graphMode == GRAPH_FILT ? fonts_.filt : fonts_.bode);
}

ModernGraphHost* CBrennoView::modernGraph()
{
    bringModernGraphUpToDate();
    return modernGraph_;
}

// The modern graph covers the whole viewport itself.
void CBrennoView::paintEvent(QPaintEvent*)
{
    if (modernStyle())
        return;
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().window());
    // With a scroll position of (100,50), canvas point (100,50) lands at the viewport's top-left
    // corner.
    painter.translate(-scrollPosition());
    paintCanvas(painter);
}

void CBrennoView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollSizes();
}

// The deltas are ignored because paintEvent redraws the whole canvas at the new scroll position.
void CBrennoView::scrollContentsBy(int, int) { viewport()->update(); }

void CBrennoView::mousePressEvent(QMouseEvent* event)
{
    // The press is recorded in canvas coordinates, offset by the scroll position and related to
    // the plot rectangle.
    if (event->button() == Qt::LeftButton)
        mouse_.press(event->position().toPoint(), scrollPosition(), data_.plotRect);
    setFocus(Qt::MouseFocusReason);
    QAbstractScrollArea::mousePressEvent(event);
}

void CBrennoView::mouseMoveEvent(QMouseEvent* event)
{
    // Repaints only when the tracker reports a change.
    if (mouse_.move(event->position().toPoint(), scrollPosition(), data_.canvasSize, data_.plotRect))
        viewport()->update();
    QAbstractScrollArea::mouseMoveEvent(event);
}

void CBrennoView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Releasing the button ends the selection, and the whole view is redrawn with the result.
        mouse_.release(data_.plotRect);
        RepaintView();
    }
    // The edit menu opens on the right button's release, even in the modern style.
    if (event->button() == Qt::RightButton)
        showEditMenu(event->globalPosition().toPoint());
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void CBrennoView::contextMenuEvent(QContextMenuEvent* event)
{
    // A right click opens the menu on release; this covers the keyboard's menu key.
    if (event->reason() != QContextMenuEvent::Mouse) {
        if (modernStyle())
            showGraphMenu(event->globalPos());
        else
            showEditMenu(event->globalPos());
    }
    // Accepting the event keeps it from reaching the parent widget.
    event->accept();
}

void CBrennoView::paintCanvas(QPainter& painter)
{
    PainterSurface surface(painter);
    drawGraph(surface, data_, fonts_, mouse_.selected());
    mouse_.drawRubberBand(surface);
}

void CBrennoView::showEditMenu(const QPoint& globalPos)
{
    ViewHost* frame = mainFrame();
    // Command states are refreshed first, so the menu's actions show the current enabled state.
    frame->UpdateCommandUI();
    QMenu menu(this);
    for (int id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
        menu.addAction(frame->commandAction(id));
    menu.exec(globalPos);
}

void CBrennoView::showGraphMenu(const QPoint& globalPos)
{
    ViewHost* frame = mainFrame();
    // With no frame there are no command actions, so no menu is shown.
    if (!frame)
        return;
    frame->UpdateCommandUI();
    QMenu menu(this);
    for (int id : {ID_COPY_GRAPH, ID_SAVE_GRAPH_IMAGE, ID_FILE_PRINT, ID_ZOOM_ABOUT_MINUS_ONE})
        menu.addAction(frame->commandAction(id));
    menu.exec(globalPos);
}

QPoint CBrennoView::scrollPosition() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

// Null when the top-level window is not a ViewHost.
ViewHost* CBrennoView::mainFrame() const { return dynamic_cast<ViewHost*>(window()); }

QWidget* CBrennoView::editFocus() const
{
    const ViewHost* frame = mainFrame();
    // Standing alone, the view falls back to the application's focused widget.
    return frame ? frame->editFocus() : QApplication::focusWidget();
}
