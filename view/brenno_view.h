// The graph view: holds the run inputs, the last results and the display settings,
// shows the canvas, and takes the menu commands first.
#pragma once
#include <QAbstractScrollArea>
#include <optional>

#include "analysis/family/family_text.h"
#include "analysis/run/analysis_runs.h"
#include "analysis/run/run_hooks.h"
#include "analysis/run/run_plan.h"
#include "analysis/model/view_data.h"
#include "plot/loop_graph.h"
#include "view/graph_fonts.h"
#include "view/graph_mouse.h"
#include "view/graph_printout.h"
#include "view/picture_size_panel.h"

class BackgroundRun;
class ModernGraphHost;
class ViewHost;
class QPainter;
class QPrinter;

class CBrennoView : public QAbstractScrollArea, public AnalysisHooks {
    Q_OBJECT
public:
    explicit CBrennoView(QWidget* parent = nullptr);
    ~CBrennoView() override;

    // Once the view sits in its main frame: scroll sizes and an untitled document.
    void OnInitialUpdate();

    ViewData& data() { return data_; }
    const ViewData& data() const { return data_; }
    WorkAreas& areas() { return areas_; }
    // The graph fonts; the settings panes change them in place once handed over.
    const GraphFonts& fonts() const { return fonts_; }

    GraphStyle graphStyle() const { return style_; }
    // The modern graph, shown in place of the classic canvas in the modern
    // style; drawn again first if a repaint asked for it since it last was.
    ModernGraphHost* modernGraph();
    // The style in the view, the menu and both settings panes; the classic
    // canvas scrolls, the modern graph fills the view.
    void ShowGraphStyle(GraphStyle style);
    // The user's choice: shown, and kept in the settings store.
    void ChooseGraphStyle(GraphStyle style);
    // The modern graph's phase unit (a PhaseUnit) and the Nichols chart's
    // phase view (its command), applied to the graph at once.
    void ShowPhaseSettings(int phaseUnit, int nicholsViewCommand);

    // False when the command is not the view's.
    bool OnCommand(int id);
    // No value for a command whose state the view leaves alone.
    std::optional<bool> CommandEnabled(int id) const;
    // No value for a command that is no choice of the view's.
    std::optional<bool> CommandChecked(int id) const;
    static bool isPhaseSettingCommand(int id);

    void OnFileNew();
    void OpenSourceFile();
    // True once the editor's text is in the chosen file; false when the user
    // cancelled or the save failed (already reported).
    bool SaveSourceFile();
    // A program file's text; false after the failure has been reported.
    bool ReadSourceFile(const QString& path, QString& text);
    // A file's text replaces the editor's; the previous program's code is dropped.
    void LoadSourceText(const QString& text);
    bool IsSourceModified() const;
    // A run computes on a worker thread; it is over when its ended signal comes.
    void RunBodeAnalysis(int useProgram);
    // A Bode run with the pane's setup whose curve is drawn as a Nyquist or
    // Nichols graph, its summary in the output pane.
    void RunLoopAnalysis(LoopGraphKind kind);
    void RunFiltAnalysis(int useProgram);
    // On: every run keeps the curves it replaces drawn lighter beside its own.
    // Off: the kept curves go.
    void ToggleKeepPreviousRun();
    BackgroundRun* backgroundRun() const { return run_; }
    bool RunInProgress() const;
    void ExportGraphCsv();
    // The print dialog, then the graph on the chosen printer or PDF file.
    void PrintView();
    // The page as it will print, in a window that can print it.
    void PreviewPrintout();
    // The displayed graph as an image file, without the selection marks; the
    // modern graph with its shown axis ranges at a size the user chooses.
    void SaveGraphImage();
    // The modern graph as shown, on the clipboard as an image and as SVG.
    void CopyGraph();
    // The size dialog for the canvas, which is also the saved image's size.
    void ChangeImageSize();
    // A settings pane ended an edit: take its whole record, redraw, hand it the graph font.
    void OnBodeSettingsChanged();
    void OnFiltSettingsChanged();

    // The scroll sizes follow canvasSize: page a quarter, line a fortieth of its smaller side.
    void UpdateScrollSizes();

    // AnalysisHooks
    std::string EditorText() override;
    void SetCompileOutput(const std::string& utf8) override;
    void ResetCodeListing() override;
    void ClearResultListing() override;
    void ShowCodeListing(const Listing& listing) override;
    void ShowResultListing(const Listing& listing) override;
    void ShowReadings(const Listing& listing) override;
    void SetBodeAnalysisValues(double start, double end, int count, int inOmega, int arithmetic) override;
    void SetBodeGraphValues(int showGain, int showPhase, double freqAxisMin, double freqAxisMax, int radianUnits,
                            int linearFreqAxis, double dbRef, double dbDiv, double linGainMin, double linGainMax,
                            int linearGain) override;
    void SetFiltAnalysisValues(double start, double end, int count, double a, double b, double k1,
                               double k2) override;
    void SetFiltGraphValues(double timeAxisMin, double timeAxisMax, double levelMin, double levelMax) override;
    void RepaintView() override;
    void ShowStopMessage(const std::string& utf8) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;

signals:
    // A run has ended, not cancelled: failed when it did not show what was
    // asked (no graph, a graph cut short by an error, a loop's graph refused),
    // its message then in front on the output pane's compile tab.
    void runEndShown(bool failed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The user's choice of a phase setting: shown, and kept in the settings store.
    void ChoosePhaseSetting(int id);
    std::optional<bool> PhaseSettingChecked(int id) const;
    // Everything the screen, the printer and image files show of the view.
    void paintCanvas(QPainter& painter);
    void showEditMenu(const QPoint& globalPos);
    void showGraphMenu(const QPoint& globalPos);
    bool modernStyle() const { return style_ == GRAPH_STYLE_MODERN; }
    // The document's name and today's date, over a modern printout.
    PrintoutHeading printoutHeading() const;
    // The graph on the printer's page; a failure is reported.
    void printOn(QPrinter& printer);
    // A run's end repaints more than once (a family's finish after its first
    // curve's): the modern graph is drawn once, when the event loop comes
    // back or before anything reads it, whichever is first.
    void markModernGraphStale();
    void bringModernGraphUpToDate();
    void saveModernGraphImage();
    // A settings pane's style choice, once it differs from the view's.
    void takePaneGraphStyle(int paneStyle);
    void showFileError(const QString& message, const QString& path);
    void onRunEnded(bool cancelled);
    // A single curve, or the family the settings pane asks for; a loop's graph once the run ends.
    void startRun(int graphMode, int useProgram, const FamilyText& family, std::optional<LoopGraphKind> loop);
    // False when the loop's graph cannot be drawn, the reason on the compile tab.
    bool showLoopOfRun(LoopGraphKind kind, RunOutcome outcome);
    void showRunEnd(bool failed);
    // The window around the view; none while it stands alone.
    ViewHost* mainFrame() const;
    // The widget the edit commands act on.
    QWidget* editFocus() const;
    QPoint scrollPosition() const;

    // The program the window runs: its work areas, then what it shows.
    WorkAreas areas_;
    ViewData data_;
    GraphFonts fonts_;
    GraphMouse mouse_;
    GraphStyle style_ = GRAPH_STYLE_CLASSIC;
    ModernGraphHost* modernGraph_;
    bool modernGraphStale_ = false;
    PictureSize pictureSize_;  // the last modern picture size chosen
    BackgroundRun* run_;
    // A program opened during a run drops its code once the engine is done with it.
    bool dropCodeAfterRun_ = false;
    // The families the settings panes ask for.
    FamilyText bodeFamily_;
    FamilyText filtFamily_;
    bool keepPreviousRun_ = false;
    // The graph the running analysis ends in, when it is a loop's.
    std::optional<LoopGraphKind> pendingLoop_;
    // The curves of the running analysis, whose loop curves are made once it ends.
    std::vector<CurveChoice> runCurves_;
};
