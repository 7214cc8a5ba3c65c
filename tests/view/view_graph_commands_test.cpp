// The view's graph commands and mouse as the user meets them: selecting,
// dragging in a scrolled view, saving the image, changing the canvas size.
#include <QtTest>

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>

#include "gui/commands/command_ids.h"
#include "graph_frame.h"
#include "tests/app/app_test_support.h"
#include "view/brenno_view.h"
#include "view/size_dialog.h"

namespace {

// The colour the selection handles show on screen; the click test expects it at kHandleCorner
// while the graph is selected.
const QRgb kRedPixel = qRgb(255, 0, 0);
// Outside the frame, inside the top-left selection handle.
const QPoint kHandleCorner(76, 56);

}  // namespace

// Qt Test calls init before and cleanup after each test slot, so every test starts with a new,
// shown view holding three frequency points.
class ViewGraphCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Without native dialogs, the file, message and size dialogs are Qt widgets, so onNextDialog
    // can reach their child widgets by object name.
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    void init();
    void cleanup() { delete view_; }

    void clickSelectsAndTheScreenShowsTheMarks();
    void dragInAScrolledViewFollowsTheCanvas();
    void savingASelectedGraphLeavesTheMarksOut();
    void failedSaveSaysSo();
    void sizeDialogChangesTheCanvasOnly();
    void fitChoiceShapesSavedPicturesOnly();

private:
    // Grabs the viewport as the user sees it, selection marks included, unlike a saved picture.
    QImage screen() { return view_->viewport()->grab().toImage(); }
    // Takes viewport coordinates, which differ from canvas coordinates once the view is scrolled.
    void click(QPoint at)
    {
        QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, at);
    }

    CBrennoView* view_ = nullptr;
    QTemporaryDir dir_;
};

void ViewGraphCommandsTest::init()
{
    view_ = new CBrennoView;
    view_->resize(420, 320);
    ViewData& data = view_->data();
    data.pointCount = 3;
    // Frequencies 0.1, 9.1 and 18.1, with values 1, 1−0.5i and 1−1i.
    for (int i = 0; i < 3; ++i)
        data.frequencyPoints[size_t(i)] = FrequencyPoint{0.1 + i * 9.0, q_complex(1.0, -0.5 * i)};
    view_->show();
    // Waits for the window to be exposed, so later grabs and mouse events reach a shown viewport.
    QVERIFY(QTest::qWaitForWindowExposed(view_));
    view_->OnInitialUpdate();
}

// A click at (150, 100) selects the graph and turns the handle pixel red; a click at (350, 250)
// clears the selection and the pixel is white again.
void ViewGraphCommandsTest::clickSelectsAndTheScreenShowsTheMarks()
{
    QCOMPARE(screen().pixel(kHandleCorner), qRgb(255, 255, 255));
    click(QPoint(150, 100));
    QCOMPARE(screen().pixel(kHandleCorner), kRedPixel);
    click(QPoint(350, 250));
    QCOMPARE(screen().pixel(kHandleCorner), qRgb(255, 255, 255));
}

void ViewGraphCommandsTest::dragInAScrolledViewFollowsTheCanvas()
{
    ViewData& data = view_->data();
    data.canvasSize = CanvasSize{1200, 900};
    data.plotRect = GraphRect{500, 400, 660, 520};
    // With the canvas larger than the 420×320 view, the scroll ranges let the view scroll by 400
    // and 300.
    view_->UpdateScrollSizes();
    view_->horizontalScrollBar()->setValue(400);
    view_->verticalScrollBar()->setValue(300);
    // The graph's middle is at (180, 160) on screen.
    QTest::mousePress(view_->viewport(), Qt::LeftButton, {}, QPoint(180, 160));
    // The move carries LeftButton as held, so the view treats it as a drag and not as a hover.
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 150), view_->viewport()->mapToGlobal(QPointF(200, 150)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view_->viewport(), &move);
    // The inverted outline of the moved graph, drawn where the cursor took it.
    QCOMPARE(qGray(screen().pixel(120, 90)), 0);
    QCOMPARE(qGray(screen().pixel(200, 90)), 0);
    QTest::mouseRelease(view_->viewport(), Qt::LeftButton, {}, QPoint(200, 150));
    // The rectangle 500..660 × 400..520 is shifted by the same (+20, −10) in canvas coordinates.
    QCOMPARE(data.plotRect.left, 520);
    QCOMPARE(data.plotRect.top, 390);
    QCOMPARE(data.plotRect.right, 680);
}

// The graph is selected before saving, yet neither the saved file nor the screen afterwards shows
// a mark at the handle corner.
void ViewGraphCommandsTest::savingASelectedGraphLeavesTheMarksOut()
{
    QVERIFY(view_->CommandEnabled(ID_SAVE_GRAPH_IMAGE).value());
    click(QPoint(150, 100));
    const QString path = dir_.filePath("graph.png");
    QString title;
    onNextDialog<QFileDialog>([path, &title](QFileDialog* dialog) {
        title = dialog->windowTitle();
        acceptFileDialog(dialog, path);
    });
    QVERIFY(view_->OnCommand(ID_SAVE_GRAPH_IMAGE));
    QCOMPARE(title, QString("Save Image File"));
    const QImage saved(path);
    QCOMPARE(saved.size(), QSize(400, 300));
    QCOMPARE(saved.pixel(kHandleCorner), qRgb(255, 255, 255));
    QCOMPARE(screen().pixel(kHandleCorner), qRgb(255, 255, 255));

    // With no points the save command is disabled.
    view_->data().pointCount = 0;
    QVERIFY(!view_->CommandEnabled(ID_SAVE_GRAPH_IMAGE).value());
}

void ViewGraphCommandsTest::failedSaveSaysSo()
{
    // The .txt ending makes the save fail, so the message box appears with the exact text compared
    // below, and no file is written.
    const QString path = dir_.filePath("graph.txt");
    onNextDialog<QFileDialog>([path](QFileDialog* dialog) { acceptFileDialog(dialog, path); });
    QString message;
    onNextDialog<QMessageBox>([&message](QMessageBox* box) {
        message = box->text();
        box->accept();
    });
    view_->OnCommand(ID_SAVE_GRAPH_IMAGE);
    QCOMPARE(message, QString("Save image failed:\n80004005"));
    QVERIFY(!QFile::exists(path));
}

// New width 800 and height 600 resize the canvas, while the graph keeps its left edge 80 and
// bottom 180.
void ViewGraphCommandsTest::sizeDialogChangesTheCanvasOnly()
{
    onNextDialog<CDialogExSize>([](CDialogExSize* dialog) {
        dialog->findChild<QLineEdit*>("imageWidth")->setText("800");
        dialog->findChild<QLineEdit*>("imageHeight")->setText("600");
        dialog->accept();
    });
    view_->OnCommand(ID_IMAGE_SIZE);
    const ViewData& data = view_->data();
    QCOMPARE(data.canvasSize.width, 800);
    QCOMPARE(data.canvasSize.height, 600);
    QCOMPARE(data.plotRect.left, 80);
    QCOMPARE(data.plotRect.bottom, 180);
    QCOMPARE(view_->verticalScrollBar()->pageStep(), 150);
    // The 800-wide canvas is wider than the view, so horizontal scrolling becomes possible.
    QVERIFY(view_->horizontalScrollBar()->maximum() > 0);
}

// Ticking fit stores fitGraphToImage as 1 but leaves the on-screen graph's right edge at 240.
void ViewGraphCommandsTest::fitChoiceShapesSavedPicturesOnly()
{
    onNextDialog<CDialogExSize>([](CDialogExSize* dialog) {
        dialog->findChild<QLineEdit*>("imageWidth")->setText("1200");
        dialog->findChild<QLineEdit*>("imageHeight")->setText("800");
        dialog->findChild<QCheckBox*>("fitGraph")->setChecked(true);
        dialog->accept();
    });
    view_->OnCommand(ID_IMAGE_SIZE);
    QCOMPARE(view_->data().fitGraphToImage, 1);
    QCOMPARE(view_->data().plotRect.right, 240);

    const QString path = dir_.filePath("report.png");
    onNextDialog<QFileDialog>([path](QFileDialog* dialog) { acceptFileDialog(dialog, path); });
    view_->OnCommand(ID_SAVE_GRAPH_IMAGE);
    const QRect frame = graphFrame(QImage(path));
    // In the saved 1200×800 picture the frame spans more than 1020×680 pixels, while the screen's
    // frame still ends at 240.
    QVERIFY(frame.width() > 0.85 * 1200 && frame.height() > 0.85 * 800);
    QCOMPARE(graphFrame(screen()).right(), 240);

    // The dialog shows the choice again, and takes it back.
    bool shownTicked = false;
    onNextDialog<CDialogExSize>([&shownTicked](CDialogExSize* dialog) {
        auto* fit = dialog->findChild<QCheckBox*>("fitGraph");
        shownTicked = fit->isChecked();
        fit->setChecked(false);
        dialog->accept();
    });
    view_->OnCommand(ID_IMAGE_SIZE);
    QVERIFY(shownTicked);
    QCOMPARE(view_->data().fitGraphToImage, 0);
}

QTEST_MAIN(ViewGraphCommandsTest)
#include "view_graph_commands_test.moc"
