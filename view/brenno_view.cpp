#include "view/brenno_view.h"

#include <algorithm>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

#include "analysis/run/analysis_runs.h"
#include "analysis/family/family_outputs.h"
#include "analysis/family/family_run.h"
#include "analysis/output/graph_csv.h"
#include "analysis/loop/loop_family.h"
#include "analysis/loop/nyquist_listing.h"
#include "analysis/output/readings_listing.h"
#include "analysis/run/run_messages.h"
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
#include "view/file_dialogs.h"
#include "view/graph_drawing.h"
#include "view/graph_printout.h"
#include "view/image_save_dialog.h"
#include "view/modern_graph_host.h"
#include "view/painter_surface.h"
#include "view/size_dialog.h"
#include "view/source_file_io.h"
#include "view/view_host.h"

namespace {

const char kAppTitle[] = "Brenno";
const char kUntitled[] = "無題";

bool isEditCommand(int id)
{
    return id == ID_EDIT_CUT || id == ID_EDIT_COPY || id == ID_EDIT_PASTE || id == ID_EDIT_UNDO;
}

// Commands that start a run or replace the program a run works on.
bool waitsForRun(int id)
{
    return id == ID_BODE_ANALYSIS || id == ID_FILT_ANALYSIS || id == ID_NYQUIST_ANALYSIS || id == ID_NICHOLS_ANALYSIS ||
           id == ID_FILE_NEW || id == ID_FILE_OPEN;
}

// The classic graph has room for one curve.
QString classicFamilyNote(size_t curves)
{
    return QStringLiteral("クラシックのスタイルは最初の曲線だけを描きます(%1 本すべてはモダンのスタイルで)")
        .arg(curves);
}
const char kLoopGraphsAreModern[] = "ナイキスト線図とニコルス線図はモダン スタイルで描きます";
const char kLoopNeedsPureProgram[] =
    "ナイキスト線図とニコルス線図は s だけで値が決まるプログラムにだけ描きます。このプログラムは以前の評価で残った値を読みます";
const char kLoopNeedsPoints[] = "ナイキスト線図とニコルス線図には 2 点以上の解析データが要ります";
// A run that divided by zero keeps its points but not its code, which the curve is evaluated from.
const char kLoopNeedsCleanRun[] = "ナイキスト線図とニコルス線図はエラーなく終わった解析からだけ描きます";

}  // namespace

CBrennoView::CBrennoView(QWidget* parent)
    : QAbstractScrollArea(parent),
      modernGraph_(new ModernGraphHost(viewport())),
      run_(new BackgroundRun(areas_, data_, *this, this))
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    connect(run_, &BackgroundRun::ended, this, &CBrennoView::onRunEnded);
    connect(run_, &BackgroundRun::finishing, this, [this] {
        modernGraph_->forgetExploredRanges();
        if (keepPreviousRun_)
            keepAsPreviousRun(data_);
    });
    connect(modernGraph_, &ModernGraphHost::contextMenuRequested, this, &CBrennoView::showGraphMenu);
}

CBrennoView::~CBrennoView()
{
    // The engine stops before its work areas go.
    delete run_;
}

void CBrennoView::OnInitialUpdate()
{
    UpdateScrollSizes();
    if (ViewHost* frame = mainFrame())
        frame->document()->SetTitle(QString());
}

bool CBrennoView::OnCommand(int id)
{
    if (isEditCommand(id)) {
        routeEditCommand(id, editFocus());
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
    const GraphStyle style = paneStyle == GRAPH_STYLE_MODERN ? GRAPH_STYLE_MODERN : GRAPH_STYLE_CLASSIC;
    if (style != style_)
        ChooseGraphStyle(style);
}

void CBrennoView::ShowGraphStyle(GraphStyle style)
{
    style_ = style;
    const Qt::ScrollBarPolicy bars = modernStyle() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(bars);
    setVerticalScrollBarPolicy(bars);
    modernGraph_->setShown(modernStyle());
    if (ViewHost* frame = mainFrame()) {
        frame->propertiesWndBode()->ShowGraphStyle(style);
        frame->propertiesWndFilt()->ShowGraphStyle(style);
    }
    RepaintView();
}

void CBrennoView::ChooseGraphStyle(GraphStyle style)
{
    ShowGraphStyle(style);
    storeGraphStyle(*openAppSettings(), style);
}

std::optional<bool> CBrennoView::CommandEnabled(int id) const
{
    if (isEditCommand(id))
        return editCommandEnabled(id, editFocus());
    if (waitsForRun(id))
        return !RunInProgress();
    switch (id) {
    case ID_SAVE_GRAPH_CSV: return csvExportEnabled(data_);
    case ID_SAVE_GRAPH_IMAGE: return data_.pointCount > 0;
    case ID_COPY_GRAPH: return modernStyle() && data_.pointCount > 0;
    case ID_ZOOM_ABOUT_MINUS_ONE:
    case ID_CLOSED_LOOP_CIRCLES: return modernStyle() && modernGraph_->showsLoop(LoopGraphKind::Nyquist);
    default: return std::nullopt;
    }
}

std::optional<bool> CBrennoView::CommandChecked(int id) const
{
    switch (id) {
    case ID_GRAPH_STYLE_CLASSIC: return !modernStyle();
    case ID_GRAPH_STYLE_MODERN: return modernStyle();
    case ID_KEEP_PREVIOUS_RUN: return keepPreviousRun_;
    case ID_CLOSED_LOOP_CIRCLES: return modernGraph_->closedLoopCircles();
    default: return std::nullopt;
    }
}

// With unsaved edits the question about them takes the place of the discard
// question; a cancelled question leaves even the document as it was.
void CBrennoView::OnFileNew()
{
    ViewDocument* document = mainFrame()->document();
    if (IsSourceModified()) {
        if (!document->SaveModified())
            return;
        document->OnNewDocument();
    } else {
        document->OnNewDocument();
        const auto answer = QMessageBox::question(this, QString::fromUtf8(kAppTitle),
                                                  QStringLiteral("作業中のプログラムソースを破棄しますか."),
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return;
    }
    mainFrame()->editTextWnd()->SetText(QString());
    data_.pointCount = 0;
    data_.previousCurves.clear();
    RepaintView();
}

void CBrennoView::OpenSourceFile()
{
    const QString path = askOpenPath(this, QStringLiteral("Open Interpreter Source."), QStringLiteral("txt"),
                                     {QStringLiteral("Source Files (*.txt)"), QStringLiteral("TEXT Files (*.*)")});
    if (!path.isEmpty())
        mainFrame()->document()->OpenDocumentFile(path);
}

bool CBrennoView::SaveSourceFile()
{
    const QString path = askSavePath(this, QStringLiteral("Save Interpreter Source."), QStringLiteral("txt"),
                                     QStringLiteral("source.txt"), {QStringLiteral("TEXT Files (*.txt)")});
    if (path.isEmpty())
        return false;
    CEditTextWnd* editor = mainFrame()->editTextWnd();
    QString error;
    if (!writeSourceFile(path, editor->Text(), error)) {
        showFileError(error, path);
        return false;
    }
    editor->SetUnmodified();
    mainFrame()->document()->OnDocumentSaved(path);
    return true;
}

bool CBrennoView::ReadSourceFile(const QString& path, QString& text)
{
    QString error;
    if (readSourceFile(path, text, error))
        return true;
    showFileError(error, path);
    return false;
}

void CBrennoView::LoadSourceText(const QString& text)
{
    mainFrame()->editTextWnd()->SetText(text);
    // The previous program's code is dropped; listings and graph wait for the next run.
    if (RunInProgress())
        dropCodeAfterRun_ = true;
    else
        areas_.codeCount = 0;
}

bool CBrennoView::IsSourceModified() const { return mainFrame()->editTextWnd()->IsModified(); }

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
            output->AppendCompileLine(QString::fromUtf8(kLoopNeedsCleanRun));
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
            output->AppendCompileLine(QString::fromStdString(named) + QString::fromUtf8(kLoopNeedsCleanRun));
        } else if (refusal != LoopCurveRefusal::None || !loop.run.curve) {
            const char* why = refusal == LoopCurveRefusal::NotPure ? kLoopNeedsPureProgram : kLoopNeedsPoints;
            output->AppendCompileLine(QString::fromStdString(named) + QString::fromUtf8(why));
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
        output->AppendCompileLine(QString::fromUtf8(kLoopGraphsAreModern));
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

void CBrennoView::ExportGraphCsv()
{
    // A Nyquist or Nichols graph saves its own curves, as brenno-cli writes them.
    const std::string loopCsv = modernStyle() ? modernGraph_->loopCsvText() : std::string();
    const std::string bytes = loopCsv.empty() ? familyCsvText(data_) : loopCsv;
    if (bytes.empty())
        return;
    const QString path = askSavePath(window(), QString(), QStringLiteral("csv"), QString(),
                                     {QStringLiteral("CSV(*.csv)"), QStringLiteral("TEXT(*.txt)"),
                                      QStringLiteral("ALL(*.*)")});
    if (path.isEmpty())
        return;
    std::string error;
    if (!writeGraphCsvFile(QFile::encodeName(path).toStdString(), bytes, error))
        ShowStopMessage(error);
}

// A program not yet saved has no file name to print.
PrintoutHeading CBrennoView::printoutHeading() const
{
    const ViewHost* frame = mainFrame();
    const QString title = frame ? frame->document()->Title() : QString();
    return PrintoutHeading{title.isEmpty() ? QString::fromUtf8(kUntitled) : title, QDate::currentDate()};
}

void CBrennoView::PrintView()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printOn(printer);
}

// The preview's own print button prints the page it shows, through the print dialog.
void CBrennoView::PreviewPrintout()
{
    QPrinter printer;
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* shown) { printOn(*shown); });
    preview.exec();
}

void CBrennoView::printOn(QPrinter& printer)
{
    QString failure;
    const bool printed =
        modernStyle() ? printModernGraph(printer, printoutHeading(),
                                         [this](QCPPainter& painter, const QRectF& area, int dpi) {
                                             modernGraph()->paint(data_, painter, area, dpi);
                                         },
                                         failure)
                      : printGraph(printer, data_, fonts_, failure);
    if (!printed)
        ShowStopMessage(failure.toStdString());
}

void CBrennoView::SaveGraphImage()
{
    if (data_.pointCount <= 0)
        return;
    if (modernStyle()) {
        saveModernGraphImage();
        return;
    }
    mouse_.deselect();
    RepaintView();
    const QString path = askGraphImagePath(this);
    if (path.isEmpty())
        return;
    QString reason;
    const ImageStatus status = saveGraphImage(path, data_, fonts_, &reason);
    if (status < 0)
        showSaveImageFailed(this, status, path, reason);
}

// The shown size in pixels to start with; millimetres as last chosen.
void CBrennoView::saveModernGraphImage()
{
    pictureSize_.pixels = modernGraph()->shownSize();
    const QString path = askModernGraphImagePath(this, pictureSize_);
    if (path.isEmpty())
        return;
    PlotFormat format;
    QByteArray bytes;
    QString reason =
        QStringLiteral("no picture format has the extension \"%1\"").arg(QFileInfo(path).suffix());
    const bool made = plotFormatOf(path, format) &&
                      modernGraph()->encode(data_, format, plotSizeFor(pictureSize_, format), bytes, reason);
    if (!made || writeImageFile(path, bytes, &reason) < 0)
        showSaveImageFailed(this, kImageSaveFailed, path, reason);
}

void CBrennoView::CopyGraph()
{
    if (modernStyle() && data_.pointCount > 0)
        modernGraph()->copyToClipboard(data_);
}

void CBrennoView::ChangeImageSize()
{
    CDialogExSize dialog(this);
    dialog.imageWidth = data_.canvasSize.width;
    dialog.imageHeight = data_.canvasSize.height;
    dialog.fitGraph = data_.fitGraphToImage;
    if (dialog.exec() != QDialog::Accepted)
        return;
    data_.canvasSize = CanvasSize{dialog.imageWidth, dialog.imageHeight};
    data_.fitGraphToImage = dialog.fitGraph;
    UpdateScrollSizes();
}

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

std::string CBrennoView::EditorText() { return mainFrame()->editTextWnd()->Text().toStdString(); }

void CBrennoView::SetCompileOutput(const std::string& utf8)
{
    mainFrame()->outputWnd()->SetCompileOutput(QString::fromStdString(utf8));
}

void CBrennoView::ResetCodeListing() { mainFrame()->outputWnd()->ResetCodeListing(); }

void CBrennoView::ClearResultListing() { mainFrame()->outputWnd()->ClearResultListing(); }

void CBrennoView::ShowCodeListing(const Listing& listing) { mainFrame()->outputWnd()->ShowCodeListing(listing); }

void CBrennoView::ShowResultListing(const Listing& listing) { mainFrame()->outputWnd()->ShowResultListing(listing); }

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

void CBrennoView::RepaintView()
{
    viewport()->update();
    if (modernStyle())
        markModernGraphStale();
}

void CBrennoView::markModernGraphStale()
{
    if (modernGraphStale_)
        return;
    modernGraphStale_ = true;
    QMetaObject::invokeMethod(this, &CBrennoView::bringModernGraphUpToDate, Qt::QueuedConnection);
}

void CBrennoView::bringModernGraphUpToDate()
{
    if (!modernGraphStale_)
        return;
    modernGraphStale_ = false;
    modernGraph_->redraw(data_, data_.graphMode == GRAPH_FILT ? fonts_.filt : fonts_.bode);
}

ModernGraphHost* CBrennoView::modernGraph()
{
    bringModernGraphUpToDate();
    return modernGraph_;
}

void CBrennoView::ShowStopMessage(const std::string& utf8)
{
    QMessageBox::critical(this, QString::fromUtf8(kAppTitle), QString::fromStdString(utf8));
}

void CBrennoView::BeginWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void CBrennoView::EndWaitCursor() { QApplication::restoreOverrideCursor(); }

// The modern graph covers the whole viewport itself.
void CBrennoView::paintEvent(QPaintEvent*)
{
    if (modernStyle())
        return;
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().window());
    painter.translate(-scrollPosition());
    paintCanvas(painter);
}

void CBrennoView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollSizes();
}

void CBrennoView::scrollContentsBy(int, int) { viewport()->update(); }

void CBrennoView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        mouse_.press(event->position().toPoint(), scrollPosition(), data_.plotRect);
    setFocus(Qt::MouseFocusReason);
    QAbstractScrollArea::mousePressEvent(event);
}

void CBrennoView::mouseMoveEvent(QMouseEvent* event)
{
    if (mouse_.move(event->position().toPoint(), scrollPosition(), data_.canvasSize, data_.plotRect))
        viewport()->update();
    QAbstractScrollArea::mouseMoveEvent(event);
}

void CBrennoView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mouse_.release(data_.plotRect);
        RepaintView();
    }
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
    frame->UpdateCommandUI();
    QMenu menu(this);
    for (int id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
        menu.addAction(frame->commandAction(id));
    menu.exec(globalPos);
}

void CBrennoView::showGraphMenu(const QPoint& globalPos)
{
    ViewHost* frame = mainFrame();
    if (!frame)
        return;
    frame->UpdateCommandUI();
    QMenu menu(this);
    for (int id : {ID_COPY_GRAPH, ID_SAVE_GRAPH_IMAGE, ID_FILE_PRINT, ID_ZOOM_ABOUT_MINUS_ONE})
        menu.addAction(frame->commandAction(id));
    menu.exec(globalPos);
}

void CBrennoView::showFileError(const QString& message, const QString& path)
{
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kAppTitle), message, QMessageBox::Ok, this);
    box.setInformativeText(QDir::toNativeSeparators(path));
    box.exec();
}

QPoint CBrennoView::scrollPosition() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

ViewHost* CBrennoView::mainFrame() const { return dynamic_cast<ViewHost*>(window()); }

QWidget* CBrennoView::editFocus() const
{
    const ViewHost* frame = mainFrame();
    return frame ? frame->editFocus() : QApplication::focusWidget();
}
