// The modern graph keeps the user's zoom while only its looks change (a
// colour, the line width, points or lines, the readings marks); a change of
// units, scales or the panes' ranges, or a new run, shows the data's own
// ranges again, and Home still goes back to them.
#include <QApplication>
#include <QTemporaryDir>
#include <QToolButton>
#include <optional>
#include <qcustomplot.h>

#include "gui/app_settings.h"
#include "gui/commands/command_ids.h"
#include "app/main_frame.h"
#include "app_test_support.h"
#include "panes/edit_text_wnd.h"
#include "panes/property_grid_editors.h"
#include "tests/panes/pane_test_support.h"
#include "tests/support/run_end.h"
#include "view/brenno_view.h"
#include "view/modern_graph_host.h"

namespace {

// A second-order transfer function for the Bode and filter runs; init puts it in the editor before
// each test function.
const char kResonance[] = "H(s) = 1/(s*s + 0.4*s + 1); PROBE H(s);";
// A first-order loop with a delay, used only by the Nyquist test, which replaces the editor text
// with it.
const char kDelayLoop[] = "L(s) = 3*exp(-s)/(s+1); PROBE L(s);";

// Every panel's abscissa and ordinate, top to bottom.
std::vector<QCPRange> rangesOf(const QCustomPlot& plot)
{
    // Two entries per panel, bottom axis then left axis, so a plot with two panels gives four
    // ranges; the vectors compare element by element with exact equality, so any moved axis makes
    // two snapshots differ.
    std::vector<QCPRange> ranges;
    for (QCPAxisRect* panel : plot.axisRects())
        ranges.insert(ranges.end(), {panel->axis(QCPAxis::atBottom)->range(), panel->axis(QCPAxis::atLeft)->range()});
    return ranges;
}

// Two wheel notches in, over the middle of the top panel.
void zoomIn(QCustomPlot& plot)
{
    // The event goes to the top panel's centre in widget coordinates; mapToGlobal gives the screen
    // position the event also needs.
    const QPointF at = plot.axisRect(0)->rect().center();
    // A vertical angle delta of 240 is two standard steps of 120; sent directly with sendEvent, it
    // needs no real pointer over the widget, and the tests rely only on the ranges changing.
    QWheelEvent wheel(at, plot.mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&plot, &wheel);
}

// A left drag across a third of the top panel.
void pan(QCustomPlot& plot)
{
    const QRect panel = plot.axisRect(0)->rect();
    const QPointF from = panel.center();
    // A third of the width from the centre keeps the drag's end inside the panel.
    const QPointF to = from + QPointF(panel.width() / 3.0, 0);
    // Order matters: the press starts the drag, the move (no button changing, left held) shifts
    // the ranges, and the release (nothing held) ends it.
    QMouseEvent press(QEvent::MouseButtonPress, from, plot.mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, to, plot.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, to, plot.mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    for (QMouseEvent* event : {&press, &move, &release})
        QCoreApplication::sendEvent(&plot, event);
}

void pressHome(QCustomPlot& plot)
{
    // The tests compare the ranges after this key with those first drawn.
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    QCoreApplication::sendEvent(&plot, &home);
}

// As the user does in the row's own editor: a colour ("#RRGGBB") from the
// palette, a choice from the list, a number typed.
bool change(PropertyGrid& grid, const QString& row, const QString& value)
{
    // Rows are found by their visible name; an unknown name returns false so the caller's QVERIFY
    // fails instead of dereferencing null.
    GridProperty* property = grid.find(row);
    if (!property)
        return false;
    grid.select(*property);
    // The editor's type picks the branch: colour editor first, then list, then line edit; any
    // other widget returns false.
    QWidget* editor = grid.openEditor();
    if (auto* colour = qobject_cast<ColourEditor*>(editor)) {
        // Swatches are matched by tool tip, so value must equal it exactly, e.g. "#FFFF00"; with
        // no match nothing is clicked and the wait below times out, returning false.
        colour->openPalette();
        QWidget* palette = QApplication::activePopupWidget();
        for (QToolButton* swatch : palette ? palette->findChildren<QToolButton*>() : QList<QToolButton*>())
            if (swatch->toolTip() == value)
                swatch->click();
        // qWaitFor polls, by default for up to five seconds, until the grid has no open editor.
        return QTest::qWaitFor([&] { return !grid.openEditor(); });
    }
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // For a non-editable combo box setCurrentText selects only an existing item, so the
        // comparison rejects a value the list lacks before endEdit commits it.
        list->setCurrentText(value);
        return list->currentText() == value && endEdit(grid, list);
    }
    // A number is typed as plain text and endEdit commits it.
    auto* text = qobject_cast<QLineEdit*>(editor);
    if (!text)
        return false;
    text->setText(value);
    return endEdit(grid, text);
}

}  // namespace

// init gives each test function a fresh settings folder and frame, and cleanup destroys the frame,
// so neither zoom nor stored settings carry from one row to the next.
class KeptZoomTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // emplace destroys the previous folder before making the new one the settings use.
        settingsDir_.emplace();
        useTemporarySettings(*settingsDir_);
        // The style is stored before the frame is created; plot() reaches the graph through the
        // modern graph host.
        storeGraphStyle(*openAppSettings(), GRAPH_STYLE_MODERN);
        frame_.emplace();
        QVERIFY(showActive(*frame_));
        frame_->editTextWnd()->SetText(kResonance);
    }
    void cleanup() { frame_.reset(); }

    void looksKeepTheZoomWhatIsShownWhereGoesBackToTheData_data()
    {
        QTest::addColumn<int>("analysis");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("kept");
        // kept is true only for looks (colours, line width, points, readings marks); units,
        // scales, shown panels and ranges expect the data's ranges back.
        QTest::newRow("gain colour") << int(ID_BODE_ANALYSIS) << "ゲイン表示色" << "#FFFF00" << true;
        QTest::newRow("line width") << int(ID_BODE_ANALYSIS) << "線幅" << "4" << true;
        QTest::newRow("points only") << int(ID_BODE_ANALYSIS) << "データ表示" << "点" << true;
        QTest::newRow("readings marks") << int(ID_BODE_ANALYSIS) << "読み取り値表示" << "有効" << true;
        QTest::newRow("frequency in Hz") << int(ID_BODE_ANALYSIS) << "周波数単位" << "Hz" << false;
        QTest::newRow("logarithmic frequency") << int(ID_BODE_ANALYSIS) << "周波数軸" << "LOGスケール" << false;
        QTest::newRow("gain in dB") << int(ID_BODE_ANALYSIS) << "ゲイン軸" << "dBスケール" << false;
        QTest::newRow("phase about zero") << int(ID_BODE_ANALYSIS) << "位相表示" << "-180...+180deg" << false;
        QTest::newRow("gain panel alone") << int(ID_BODE_ANALYSIS) << "グラフ表示選択" << "周波数 vs ゲイン" << false;
        QTest::newRow("highest frequency") << int(ID_BODE_ANALYSIS) << "最大周波数" << "10" << false;
        QTest::newRow("response colour") << int(ID_FILT_ANALYSIS) << "グラフ表示色" << "#FFFF00" << true;
        QTest::newRow("highest level") << int(ID_FILT_ANALYSIS) << "レベル最大" << "5" << false;
    }

    void looksKeepTheZoomWhatIsShownWhereGoesBackToTheData()
    {
        QFETCH(int, analysis);
        QFETCH(QString, row);
        QFETCH(QString, value);
        QFETCH(bool, kept);
        frame_->OnCommand(analysis);
        QVERIFY(runEnded(*frame_));
        const std::vector<QCPRange> drawn = rangesOf(*plot());
        zoomIn(*plot());
        const std::vector<QCPRange> zoomed = rangesOf(*plot());
        // Without a real change of ranges a kept view and a reset view would look alike and the
        // row would prove nothing.
        QVERIFY(zoomed != drawn);

        // The filter grid is the default; Bode rows switch to the Bode grid.
        PropertyGrid* grid = frame_->propertiesWndFilt()->grid();
        if (analysis == ID_BODE_ANALYSIS)
            grid = frame_->propertiesWndBode()->grid();
        QVERIFY(change(*grid, row, value));
        // Read before Home: for kept rows it must equal the zoom, and Home must then return to the
        // first drawn ranges.
        const std::vector<QCPRange> shown = rangesOf(*plot());
        pressHome(*plot());
        const std::vector<QCPRange> home = rangesOf(*plot());
        if (kept) {
            QVERIFY(shown == zoomed);
            QVERIFY(home == drawn);
        } else {
            // New units or scales give ranges unlike drawn, so the check is only that Home finds
            // the view already at the data's ranges.
            QVERIFY(shown == home);
        }
    }

    void newRunShowsItsOwnRanges()
    {
        frame_->OnCommand(ID_BODE_ANALYSIS);
        QVERIFY(runEnded(*frame_));
        const std::vector<QCPRange> drawn = rangesOf(*plot());
        zoomIn(*plot());
        QVERIFY(rangesOf(*plot()) != drawn);
        // Running the same text again must give exactly the first run's ranges, not the zoomed
        // ones.
        frame_->OnCommand(ID_BODE_ANALYSIS);
        QVERIFY(runEnded(*frame_));
        QVERIFY(rangesOf(*plot()) == drawn);
    }

    void panKeepsThroughALookChange()
    {
        frame_->OnCommand(ID_BODE_ANALYSIS);
        QVERIFY(runEnded(*frame_));
        const std::vector<QCPRange> drawn = rangesOf(*plot());
        // A drag moves the ranges without resizing them; the line width change must keep that
        // position too.
        pan(*plot());
        const std::vector<QCPRange> panned = rangesOf(*plot());
        QVERIFY(panned != drawn);
        QVERIFY(change(*frame_->propertiesWndBode()->grid(), "線幅", "4"));
        QVERIFY(rangesOf(*plot()) == panned);
    }

    // The view about -1 stays, circles round, once the curve takes another colour.
    void nyquistViewAboutMinusOneKeepsThroughAColourChangeWithEqualScales()
    {
        frame_->editTextWnd()->SetText(kDelayLoop);
        frame_->commandAction(ID_NYQUIST_ANALYSIS)->trigger();
        QVERIFY(runEnded(*frame_));
        frame_->commandAction(ID_ZOOM_ABOUT_MINUS_ONE)->trigger();
        const std::vector<QCPRange> zoomed = rangesOf(*plot());
        // zoomed[0] is the top panel's abscissa, which must be narrower than 5 units after the
        // zoom.
        QVERIFY(zoomed[0].size() < 5);

        // The colour is changed through the Bode grid's gain colour row; the check is that the
        // Nyquist view stays put.
        QVERIFY(change(*frame_->propertiesWndBode()->grid(), "ゲイン表示色", "#FFFF00"));
        // Replotting first shows that the ranges survive a redraw, not only the property change.
        plot()->replot();
        QVERIFY(rangesOf(*plot()) == zoomed);
        QCPAxisRect* panel = plot()->axisRect(0);
        // Equal scales mean equal units per pixel: a 4-unit range over 400 pixels and a 2-unit
        // range over 200 pixels both give 0.01, ratio 1, which must hold within 1e-9.
        const double xPerPixel = panel->axis(QCPAxis::atBottom)->range().size() / panel->width();
        const double yPerPixel = panel->axis(QCPAxis::atLeft)->range().size() / panel->height();
        QVERIFY2(std::fabs(xPerPixel / yPerPixel - 1) < 1e-9, qPrintable(QString::number(xPerPixel / yPerPixel)));
    }

private:
    // Valid only between init and cleanup, while frame_ holds a frame.
    QCustomPlot* plot() { return frame_->view()->modernGraph()->plot(); }

    // Optionals let init rebuild both objects in place for every test function.
    std::optional<QTemporaryDir> settingsDir_;
    std::optional<CMainFrame> frame_;
};

QTEST_MAIN(KeptZoomTest)
#include "kept_zoom_test.moc"
