#include "app/main_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <cstdio>

#include "analysis/loop/s_plane_search.h"
#include "app/about_dlg.h"
#include "gui/app_settings.h"
#include "app/application_look.h"
#include "app/auto_hide_area.h"
#include "app/brenno_doc.h"
#include "app/examples_menu.h"
#include "gui/commands/command_ids.h"
#include "gui/commands/command_table.h"
#include "app/file_drop_router.h"
#include "app/key_state_indicators.h"
#include "app/language_menu.h"
#include "app/language_reference_dialog.h"
#include "app/pane_focus.h"
#include "app/pane_title_bar.h"
#include "app/recent_files.h"
#include "app/run_status.h"
#include "gui/commands/toolbar_commands.h"
#include "app/toolbar_customizer.h"
#include "app/user_images.h"
#include "app/user_toolbars.h"
#include "panes/detachable_tabs.h"
#include "panes/edit_text_wnd.h"
#include "panes/output_wnd.h"
#include "panes/properties_wnd_bode.h"
#include "panes/properties_wnd_filt.h"
#include "panes/tuning_wnd.h"
#include "view/background_run.h"
#include "view/brenno_view.h"
#include "view/program_marks.h"
#include "view/edit_routing.h"
#include "view/modern_graph_host.h"

namespace {

const char kAppTitle[] = "Brenno";
const char kGeometryKey[] = "MainFrame/Geometry";
const char kStateKey[] = "MainFrame/State";
const char kStatusBarKey[] = "MainFrame/StatusBar";
const char kReady[] = QT_TRANSLATE_NOOP("CMainFrame", "レディ");
const char kRunFailed[] =
    QT_TRANSLATE_NOOP("CMainFrame", "解析はエラーで終わりました。メッセージは出力の「コンパイル」タブにあります");
constexpr int kSeparator = 0;
constexpr int kNoteMilliseconds = 10000;

void placePane(QDockWidget* pane, const QString& caption, const char* objectName, const char* icon)
{
    pane->setWindowTitle(caption);
    pane->setObjectName(QLatin1String(objectName));
    pane->setAllowedAreas(Qt::AllDockWidgetAreas);
    pane->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    if (icon)
        pane->setWindowIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))));
}

}  // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent),
      document_(new CBrennoDoc(this)),
      view_(new CBrennoView(this)),
      autoHideArea_(new AutoHideArea(this, view_)),
      editStateWatch_(new EditStateWatch(this))
{
    appLook_ = readApplicationLook(*openAppSettings());
    setCentralWidget(autoHideArea_);
    resize(800, 600);
    setMinimumSize(800, 600);
    // Several files open one after the other; the last one stays in the editor.
    // Keeping unsaved edits stops the whole drop.
    new FileDropRouter(this,
                       [this](const QString& path) { return document_->OpenDocumentFile(path) != OpenOutcome::Cancelled; });

    createActions();
    createMenus();
    createToolBars();
    createStatusBar();
    createDockPanes();
    dockPanes();
    followRuns();
    followTuning();
    new ProgramMarks(editTextWnd_->editor(), outputWnd_, view_, this);
    ApplyLook(appLook_);
    restoreLayout();

    connect(document_, &CBrennoDoc::titleChanged, this, &CMainFrame::updateCaption);
    connect(document_, &CBrennoDoc::pathNameChanged, recentFiles_, &RecentFiles::add);
    connect(editTextWnd_, &CEditTextWnd::modificationChanged, this, &CMainFrame::updateCaption);
    connect(editStateWatch_, &EditStateWatch::changed, this, &CMainFrame::UpdateCommandUI);
    connect(view_->modernGraph(), &ModernGraphHost::readoutChanged, this,
            [this](const QString& readout) { statusBar()->showMessage(readout); });
    document_->AttachView(view_);
    const std::unique_ptr<QSettings> settings = openAppSettings();
    view_->ShowGraphStyle(readGraphStyle(*settings));
    view_->ShowPhaseSettings(readPhaseUnit(*settings), readNicholsViewCommand(*settings));
    view_->OnInitialUpdate();
    UpdateCommandUI();
}

// Closing the window moves the focus, which must not reach the actions being destroyed.
CMainFrame::~CMainFrame() { delete editStateWatch_; }

void CMainFrame::OnCommand(int id)
{
    // A value still being edited in a settings pane counts for the run.
    if (id == ID_BODE_ANALYSIS || id == ID_FILT_ANALYSIS || id == ID_NYQUIST_ANALYSIS || id == ID_NICHOLS_ANALYSIS) {
        propertiesWndBode_->grid()->endEdit();
        propertiesWndFilt_->grid()->endEdit();
    }
    if (!view_->OnCommand(id))
        OnFrameCommand(id);
    UpdateCommandUI();
}

// The editor's toolbar has buttons of its own for some commands; they follow too.
void CMainFrame::UpdateCommandUI()
{
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
        if (const std::optional<bool> enabled = view_->CommandEnabled(it.key()))
            it.value()->setEnabled(*enabled);
        if (const std::optional<bool> checked = view_->CommandChecked(it.key()))
            it.value()->setChecked(*checked);
    }
    for (QAction* button : editTextWnd_->toolBar()->actions())
        if (const std::optional<bool> enabled = view_->CommandEnabled(button->data().toInt()))
            button->setEnabled(*enabled);
    recentFiles_->setEnabled(view_->CommandEnabled(ID_FILE_OPEN).value_or(true));
}

QWidget* CMainFrame::editFocus() const { return editStateWatch_->focus(); }

void CMainFrame::ApplyLook(int look)
{
    appLook_ = look;
    applyApplicationLook(look);
    if (QAction* action = commandAction(look))
        action->setChecked(true);
    storeApplicationLook(*openAppSettings(), look);
}

void CMainFrame::OnFrameCommand(int id)
{
    switch (id) {
    case ID_APP_EXIT: close(); break;
    case ID_APP_ABOUT: CAboutDlg(this).exec(); break;
    case ID_VIEW_CUSTOMIZE: OnViewCustomize(); break;
    case ID_VIEW_STATUS_BAR: statusBar()->setVisible(commandAction(id)->isChecked()); break;
    case ID_POLE_ZERO_MAP: searchSPlane(SPlaneSearchKind::ProbeZerosAndPoles); break;
    case ID_CLOSED_LOOP_POLES: searchSPlane(SPlaneSearchKind::ClosedLoopPoles); break;
    case ID_NEXT_PANE: focusAdjacentPane(1); break;
    case ID_PREV_PANE: focusAdjacentPane(-1); break;
    default:
        if (isApplicationLook(id))
            ApplyLook(id);
        break;
    }
}

bool CMainFrame::event(QEvent* event)
{
    if (event->type() == QEvent::ApplicationFontChange || event->type() == QEvent::ThemeChange)
        outputWnd_->UpdateFonts();
    return QMainWindow::event(event);
}

// A run still computing goes on while the question about unsaved edits is
// open, and is cancelled once the window is sure to close.
void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (!document_->SaveModified()) {
        event->ignore();
        return;
    }
    view_->backgroundRun()->stop();
    auto settings = openAppSettings();
    userToolbars_->save(*settings);
    settings->setValue(QLatin1String(kGeometryKey), saveGeometry());
    settings->setValue(QLatin1String(kStateKey), saveState());
    settings->setValue(QLatin1String(kStatusBarKey), commandAction(ID_VIEW_STATUS_BAR)->isChecked());
    autoHideArea_->save(*settings);
    outputWnd_->detachableTabs()->save(*settings);
    event->accept();
}

// The document's name after a "*" while the program source has unsaved edits.
void CMainFrame::updateCaption()
{
    const QString mark = editTextWnd_->IsModified() ? QStringLiteral("*") : QString();
    setWindowTitle(mark + document_->Title() + QStringLiteral(" - ") + QLatin1String(kAppTitle));
}

void CMainFrame::createActions()
{
    lookGroup_ = new QActionGroup(this);
    auto* graphStyleGroup = new QActionGroup(this);
    auto* phaseUnitGroup = new QActionGroup(this);
    auto* nicholsViewGroup = new QActionGroup(this);
    for (int id : allCommandIds()) {
        QAction* action = makeCommandAction(id, this, WithShortcuts::Yes);
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        if (isApplicationLook(id)) {
            action->setCheckable(true);
            lookGroup_->addAction(action);
        }
        if (id == ID_GRAPH_STYLE_CLASSIC || id == ID_GRAPH_STYLE_MODERN) {
            action->setCheckable(true);
            graphStyleGroup->addAction(action);
        }
        if (id == ID_KEEP_PREVIOUS_RUN)
            action->setCheckable(true);
        if (CBrennoView::isPhaseSettingCommand(id)) {
            action->setCheckable(true);
            const bool unit = id == ID_PHASE_UNIT_PAIRED || id == ID_PHASE_UNIT_DEGREES || id == ID_PHASE_UNIT_RADIANS;
            (unit ? phaseUnitGroup : nicholsViewGroup)->addAction(action);
        }
        addAction(action);
        actions_.insert(id, action);
    }
    QAction* statusBarToggle = commandAction(ID_VIEW_STATUS_BAR);
    statusBarToggle->setCheckable(true);
    statusBarToggle->setChecked(true);
    commandAction(ID_CLOSED_LOOP_CIRCLES)->setCheckable(true);
}

void CMainFrame::createMenus()
{
    menuBar()->setNativeMenuBar(false);
    QMenu* fileMenu = addMenu(tr("ファイル(&F)"),
                              {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, kSeparator, ID_SAVE_GRAPH_IMAGE, ID_IMAGE_SIZE,
                               kSeparator, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, kSeparator, ID_APP_EXIT});
    recentFiles_ = new RecentFiles(fileMenu, commandAction(ID_APP_EXIT), this);
    connect(recentFiles_, &RecentFiles::openRequested, this, &CMainFrame::openRecentFile);
    addExamplesMenu(fileMenu, commandAction(ID_FILE_SAVE),
                    [this](const QString& path) { document_->OpenDocumentFile(path); });
    addMenu(tr("編集(&E)"),
            {ID_EDIT_UNDO, kSeparator, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, kSeparator, ID_COPY_GRAPH});
    addMenu(tr("解析"),
            {ID_BODE_ANALYSIS, ID_FILT_ANALYSIS, ID_NYQUIST_ANALYSIS, ID_NICHOLS_ANALYSIS, ID_POLE_ZERO_MAP,
             ID_CLOSED_LOOP_POLES, ID_ZOOM_ABOUT_MINUS_ONE,
             ID_CLOSED_LOOP_CIRCLES, ID_EDITOR_FONT, kSeparator, ID_SAVE_GRAPH_CSV});
    QMenu* viewMenu = addMenu(tr("表示(&V)"), {});
    viewMenu->addMenu(createPaneListMenu());
    viewMenu->addAction(commandAction(ID_VIEW_STATUS_BAR));
    viewMenu->addMenu(createLookMenu());
    QMenu* graphStyleMenu = viewMenu->addMenu(tr("グラフのスタイル(&G)"));
    addCommands(graphStyleMenu, {ID_GRAPH_STYLE_CLASSIC, ID_GRAPH_STYLE_MODERN});
    viewMenu->addAction(commandAction(ID_KEEP_PREVIOUS_RUN));
    addCommands(viewMenu->addMenu(tr("位相の単位 (モダン)(&P)")),
                {ID_PHASE_UNIT_PAIRED, ID_PHASE_UNIT_DEGREES, ID_PHASE_UNIT_RADIANS});
    addCommands(viewMenu->addMenu(tr("ニコルス線図の位相(&N)")),
                {ID_NICHOLS_VIEW_AUTO, ID_NICHOLS_VIEW_WRAPPED, ID_NICHOLS_VIEW_UNWRAPPED});
    viewMenu->addMenu(createLanguageMenu(this));
    addMenu(tr("ヘルプ(&H)"), {ID_APP_ABOUT});
    addLanguageReferenceEntry(menuBar()->actions().constLast()->menu(), this);
    // F10 opens the first menu, as in the desktop's own programs; the arrow keys go on from there.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(Qt::Key_F10);
    connect(menuKey, &QAction::triggered, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });
    addAction(menuKey);
}

QMenu* CMainFrame::addMenu(const QString& title, std::initializer_list<int> ids)
{
    QMenu* menu = menuBar()->addMenu(title);
    addCommands(menu, ids);
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
    return menu;
}

void CMainFrame::addCommands(QMenu* menu, std::initializer_list<int> ids)
{
    for (int id : ids) {
        if (id == kSeparator)
            menu->addSeparator();
        else
            menu->addAction(commandAction(id));
    }
}

// Filled when it opens, so that it lists the toolbars and panes as they are then.
QMenu* CMainFrame::createPaneListMenu()
{
    auto* menu = new QMenu(commandText(*findCommand(ID_VIEW_TOOLBAR)), this);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        for (QToolBar* toolBar : findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
            menu->addAction(toolBar->toggleViewAction());
        // Panes hidden at an edge and tabs torn off the output pane included.
        for (QDockWidget* pane : findChildren<QDockWidget*>())
            menu->addAction(pane->toggleViewAction());
        menu->addSeparator();
        menu->addAction(commandAction(ID_VIEW_CUSTOMIZE));
    });
    return menu;
}

QMenu* CMainFrame::createLookMenu()
{
    auto* menu = new QMenu(tr("アプリケーションの外観(&A)"), this);
    addCommands(menu, {ID_VIEW_APPLOOK_WIN_2000, ID_VIEW_APPLOOK_OFF_XP, ID_VIEW_APPLOOK_WIN_XP,
                       ID_VIEW_APPLOOK_OFF_2003, ID_VIEW_APPLOOK_VS_2005, ID_VIEW_APPLOOK_VS_2008});
    QMenu* office2007 = menu->addMenu(QStringLiteral("Office 2007(&7)"));
    addCommands(office2007, {ID_VIEW_APPLOOK_OFF_2007_BLUE, ID_VIEW_APPLOOK_OFF_2007_BLACK,
                             ID_VIEW_APPLOOK_OFF_2007_SILVER, ID_VIEW_APPLOOK_OFF_2007_AQUA});
    markChosenSubmenu(office2007);
    return menu;
}

// The submenu's own entry carries the dot while one of its looks is chosen, so
// that the outer menu always marks where the look in force is. Its group of
// one makes the mark a dot like its neighbours' and can be left empty.
void CMainFrame::markChosenSubmenu(QMenu* submenu)
{
    QAction* entry = submenu->menuAction();
    entry->setCheckable(true);
    auto* mark = new QActionGroup(submenu);
    mark->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    mark->addAction(entry);
    const auto follow = [submenu, entry] {
        const QList<QAction*> looks = submenu->actions();
        entry->setChecked(std::any_of(looks.begin(), looks.end(), [](QAction* look) { return look->isChecked(); }));
    };
    for (QAction* look : submenu->actions())
        connect(look, &QAction::toggled, entry, follow);
    follow();
}

void CMainFrame::createToolBars()
{
    mainToolBar_ = addToolBar(tr("標準"));
    mainToolBar_->setObjectName(QStringLiteral("MainToolBar"));
    mainToolBar_->setIconSize(QSize(16, 16));
    const int buttons[] = {ID_FILE_NEW,      ID_FILE_OPEN,      ID_FILE_SAVE, kSeparator,        ID_EDIT_CUT,
                           ID_EDIT_COPY,     ID_EDIT_PASTE,     kSeparator,   ID_BODE_ANALYSIS,  ID_FILT_ANALYSIS,
                           ID_NYQUIST_ANALYSIS, ID_NICHOLS_ANALYSIS, kSeparator, ID_SAVE_GRAPH_CSV, ID_FILE_PRINT,
                           kSeparator, ID_APP_ABOUT};
    for (int id : buttons) {
        if (id == kSeparator)
            mainToolBar_->addSeparator();
        else
            mainToolBar_->addAction(commandAction(id));
    }
    addCustomizeButton(mainToolBar_, commandAction(ID_VIEW_CUSTOMIZE));
    userToolbars_ = new UserToolbars(this, commandAction(ID_VIEW_CUSTOMIZE));
}

void CMainFrame::createStatusBar()
{
    idleMessage_ = new QLabel(tr(kReady), statusBar());
    statusBar()->addWidget(idleMessage_, 1);
    runStatus_ = new RunStatus(statusBar());
    statusBar()->addPermanentWidget(runStatus_);
    new KeyStateIndicators(statusBar());
}

void CMainFrame::createDockPanes()
{
    outputWnd_ = new COutputWnd(this);
    propertiesWndBode_ = new CPropertiesWndBODE(this);
    propertiesWndFilt_ = new CPropertiesWndFILT(this);
    editTextWnd_ = new CEditTextWnd(this);
    placePane(outputWnd_, tr("出力"), "OutputWnd", "output");
    placePane(propertiesWndBode_, tr("BODE 設定"), "PropertiesWndBODE", "bode");
    placePane(propertiesWndFilt_, tr("FILT 設定"), "PropertiesWndFILT", "filt");
    placePane(editTextWnd_, tr("プログラム ソース"), "EditTextWnd", nullptr);
    tuningWnd_ = new CTuningWnd(editTextWnd_, this);
    placePane(tuningWnd_, tuningWnd_->windowTitle(), "TuningWnd", nullptr);

    for (QDockWidget* pane :
         QList<QDockWidget*>{outputWnd_, propertiesWndBode_, propertiesWndFilt_, editTextWnd_, tuningWnd_})
        autoHideArea_->managePane(pane);
    // A tab torn off the output pane gets the caption of the other panes; floating, it has no pin.
    connect(outputWnd_->detachableTabs(), &DetachableTabs::detached, this,
            [](QDockWidget* pane) { pane->setTitleBarWidget(new PaneTitleBar(pane)); });

    const auto route = [this](int id) { OnCommand(id); };
    connect(editTextWnd_, &CEditTextWnd::commandSent, this, route);
    connect(propertiesWndBode_, &CPropertiesWndBODE::commandSent, this, route);
    connect(propertiesWndFilt_, &CPropertiesWndFILT::commandSent, this, route);
}

// Editor and output share the bottom edge, the editor on the left; FILT above Bode on the right.
void CMainFrame::dockPanes()
{
    addDockWidget(Qt::BottomDockWidgetArea, editTextWnd_);
    splitDockWidget(editTextWnd_, outputWnd_, Qt::Horizontal);
    addDockWidget(Qt::RightDockWidgetArea, propertiesWndFilt_);
    addDockWidget(Qt::RightDockWidgetArea, propertiesWndBode_);
    resizeDocks({editTextWnd_, outputWnd_}, {400, 400}, Qt::Horizontal);
    resizeDocks({outputWnd_}, {160}, Qt::Vertical);
    // Wide enough for every setting's name in full.
    const int settingsWidth =
        std::max(propertiesWndFilt_->grid()->sizeHint().width(), propertiesWndBode_->grid()->sizeHint().width());
    resizeDocks({propertiesWndFilt_}, {settingsWidth}, Qt::Horizontal);
    // Tuning waits on the right until the pane list shows it.
    addDockWidget(Qt::RightDockWidgetArea, tuningWnd_);
    tuningWnd_->hide();
}

// A long run shows its progress in the status bar; its button and Esc cancel it.
void CMainFrame::followRuns()
{
    BackgroundRun* run = view_->backgroundRun();
    cancelRunAction_ = new QAction(this);
    cancelRunAction_->setShortcut(QKeySequence(Qt::Key_Escape));
    cancelRunAction_->setEnabled(false);
    addAction(cancelRunAction_);
    connect(cancelRunAction_, &QAction::triggered, run, &BackgroundRun::cancel);
    connect(runStatus_, &RunStatus::cancelRequested, run, &BackgroundRun::cancel);
    connect(run, &BackgroundRun::progressShown, this, [this] {
        // A status bar the user hid comes out for the progress alone.
        statusBar()->show();
        runStatus_->showProgress();
    });
    connect(run, &BackgroundRun::progressed, runStatus_, &RunStatus::setPercent);
    connect(view_, &CBrennoView::runEndShown, this,
            [this](bool failed) { idleMessage_->setText(tr(failed ? kRunFailed : kReady)); });
    // A slider moving runs one analysis after another: the settings stay open to it.
    connect(run, &BackgroundRun::started, this, [this] {
        if (!view_->RunIsTuned())
            setRunInputsEnabled(false);
    });
    connect(run, &BackgroundRun::ended, this, [this] {
        runStatus_->hide();
        statusBar()->setVisible(commandAction(ID_VIEW_STATUS_BAR)->isChecked());
        setRunInputsEnabled(true);
    });
}

void CMainFrame::followTuning()
{
    connect(tuningWnd_, &CTuningWnd::tuningStarted, view_, &CBrennoView::BeginTuning);
    connect(tuningWnd_, &CTuningWnd::programTuned, this,
            [this](const QString& program) { view_->RunCurrentAnalysisOn(program.toStdString()); });
}

void CMainFrame::setRunInputsEnabled(bool enabled)
{
    propertiesWndBode_->widget()->setEnabled(enabled);
    propertiesWndFilt_->widget()->setEnabled(enabled);
    cancelRunAction_->setEnabled(!enabled);
    UpdateCommandUI();
}

// The previous run's window and pane layout replaces the initial one.
// User toolbars come back first, so that the saved state finds them, and so do
// the panes hidden at an edge: they must leave the docks before the saved dock
// state is restored, since a window still to be maximized keeps a copy of that
// state to apply once it is shown, a copy that would still hold the panes.
// Tabs torn off the output pane come off again, for that state to place them.
void CMainFrame::restoreLayout()
{
    auto settings = openAppSettings();
    userToolbars_->setUserImages(loadUserImages(kUserImagesFile));
    userToolbars_->restore(*settings);
    autoHideArea_->restore(*settings);
    outputWnd_->detachableTabs()->restore(*settings);
    if (!restoreWindowLayout(*settings))
        noteUnreadableLayout();
    const bool statusBarShown = settings->value(QLatin1String(kStatusBarKey), true).toBool();
    commandAction(ID_VIEW_STATUS_BAR)->setChecked(statusBarShown);
    statusBar()->setVisible(statusBarShown);
}

// False when a saved geometry or dock state is there but cannot be read.
bool CMainFrame::restoreWindowLayout(const QSettings& settings)
{
    const QByteArray geometry = settings.value(QLatin1String(kGeometryKey)).toByteArray();
    const QByteArray state = settings.value(QLatin1String(kStateKey)).toByteArray();
    const bool geometryRead = geometry.isEmpty() || restoreGeometry(geometry);
    const bool stateRead = state.isEmpty() || restoreState(state);
    return geometryRead && stateRead;
}

void CMainFrame::noteUnreadableLayout()
{
    const QString note =
        QStringLiteral("The saved window layout could not be read; Brenno starts with the default layout.");
    std::fprintf(stderr, "brenno: %s\n", qPrintable(note));
    statusBar()->showMessage(note, kNoteMilliseconds);
}

// A recent file that can no longer be read leaves the list.
void CMainFrame::openRecentFile(const QString& path)
{
    if (document_->OpenDocumentFile(path) == OpenOutcome::Failed)
        recentFiles_->remove(path);
}

// A file handed over while an earlier one is still opening (its question about
// unsaved edits open) waits for it, so that the files open in the order they came.
void CMainFrame::OnHandOver(const QString& path)
{
    bringToFront();
    if (path.isEmpty())
        return;
    handOvers_.append(path);
    if (handOvers_.size() > 1)
        return;
    while (!handOvers_.isEmpty()) {
        document_->OpenDocumentFile(handOvers_.constFirst());
        handOvers_.removeFirst();
    }
}

void CMainFrame::bringToFront()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void CMainFrame::OnViewCustomize()
{
    CToolbarCustomizeDlg(userToolbars_, this).exec();
    userToolbars_->save(*openAppSettings());
}

void CMainFrame::focusAdjacentPane(int step)
{
    QList<QWidget*> panes;
    for (QWidget* pane : QList<QWidget*>{view_, outputWnd_, editTextWnd_, propertiesWndFilt_, propertiesWndBode_})
        if (pane->isVisible())
            panes.append(pane);
    if (panes.isEmpty())
        return;
    QWidget* focus = QApplication::focusWidget();
    qsizetype current = 0;
    for (qsizetype i = 0; i < panes.size(); ++i)
        if (focus && (panes[i] == focus || panes[i]->isAncestorOf(focus)))
            current = i;
    const qsizetype next = (current + step + panes.size()) % panes.size();
    focusTargetOf(panes[next])->setFocus(Qt::TabFocusReason);
}
