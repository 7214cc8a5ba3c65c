// The modern graph in the view as the user meets it: it fills the view at
// every size, follows the panes' look, goes to the clipboard as an image and
// as SVG, and is saved as shown at the size chosen in the save dialog.
#include <QtTest>

#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <qcustomplot.h>

#include "gui/commands/command_ids.h"
#include "tests/app/app_test_support.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "view/brenno_view.h"
#include "view/graph_printout.h"
#include "view/modern_graph_host.h"

namespace {

constexpr int kPoints = 41;

// Picks the file type as the user does, which shows the size in its unit.
void chooseFileType(QFileDialog* dialog, const QString& filter)
{
    auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
    const int index = types->findText(filter);
    types->setCurrentIndex(index);
    emit types->activated(index);
    emit types->textActivated(filter);
}

// The output of a poppler tool run on a PDF file; empty when it fails.
QByteArray popplerOutput(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// The box around the pixels darker than light grey within rows.
QRect inkWithin(const QImage& image, int firstRow, int lastRow)
{
    QRect ink;
    for (int y = std::max(0, firstRow); y <= std::min(lastRow, image.height() - 1); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

}  // namespace

class ModernGraphViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    void init();
    void cleanup() { delete view_; }

    void plotFillsTheViewAtEverySizeWithoutScrollBars();
    void everyRepaintDrawsTheRunInThePanesLook();
    void copyPutsAnImageAndSvgOnTheClipboard();
    void savedPictureHasTheChosenSizeInTheTypesUnit_data();
    void savedPictureHasTheChosenSizeInTheTypesUnit();
    void savedPictureKeepsTheShownRanges();
    void failedSaveLeavesTheOldFileAndSaysWhy();
    void printoutFitsTheShownPictureToThePage();
    void printedPageHasTheGraphAcrossThePrintableWidthUnderItsHeading();
    void classicStyleBringsBackTheScrolledCanvas();

private:
    QCustomPlot* plot() const { return view_->modernGraph()->plot(); }
    // Saves through the save command and its dialog, the size set by setSize.
    void saveThroughTheDialog(const QString& path, const QString& filter,
                              const std::function<void(QFileDialog*)>& setSize);

    CBrennoView* view_ = nullptr;
    QTemporaryDir dir_;
};

// A time response 0..4 s, as after a FILT run.
void ModernGraphViewTest::init()
{
    view_ = new CBrennoView;
    view_->resize(500, 400);
    ViewData& data = view_->data();
    data.graphMode = GRAPH_FILT;
    data.pointCount = kPoints;
    for (int i = 0; i < kPoints; ++i)
        data.timePoints[size_t(i)] = TimePoint{i * 0.1, std::sin(i * 0.1)};
    view_->show();
    QVERIFY(QTest::qWaitForWindowExposed(view_));
    view_->OnInitialUpdate();
    view_->ShowGraphStyle(GRAPH_STYLE_MODERN);
}

void ModernGraphViewTest::plotFillsTheViewAtEverySizeWithoutScrollBars()
{
    // A canvas far larger than the view gives the classic graph scroll bars.
    view_->data().canvasSize = CanvasSize{2000, 2000};
    view_->UpdateScrollSizes();
    for (const QSize size : {QSize(500, 400), QSize(1100, 300), QSize(320, 760)}) {
        view_->resize(size);
        QTRY_COMPARE(plot()->geometry(), view_->viewport()->rect());
        QCOMPARE(view_->viewport()->size(), view_->contentsRect().size());
        QVERIFY(!view_->horizontalScrollBar()->isVisible() && !view_->verticalScrollBar()->isVisible());
    }
}

void ModernGraphViewTest::everyRepaintDrawsTheRunInThePanesLook()
{
    ViewData& data = view_->data();
    data.filt.curveColor = rgb(0, 128, 0);
    data.filt.lineWidth = 4;
    data.pointCount = 20;
    view_->RepaintView();
    QCOMPARE(plot()->graph(0)->dataCount(), 20);
    QCOMPARE(plot()->graph(0)->pen().color(), QColor(0, 128, 0));
    QCOMPARE(plot()->graph(0)->pen().widthF(), 4.0);

    data.pointCount = 0;
    view_->RepaintView();
    QCOMPARE(plot()->graphCount(), 0);
}

void ModernGraphViewTest::copyPutsAnImageAndSvgOnTheClipboard()
{
    QGuiApplication::clipboard()->clear();
    QVERIFY(*view_->CommandEnabled(ID_COPY_GRAPH));
    QVERIFY(view_->OnCommand(ID_COPY_GRAPH));
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasImage());
    QCOMPARE(qvariant_cast<QImage>(copied->imageData()).size(), plot()->size());
    const QByteArray svg = copied->data("image/svg+xml");
    // The title is carried as text; how Qt splits it into runs depends on the fonts the locale prefers.
    QVERIFY2(svg.contains("<svg") && svg.contains("時間"), svg.left(200).constData());
}

void ModernGraphViewTest::savedPictureHasTheChosenSizeInTheTypesUnit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QSizeF>("size");  // pixels or millimetres, as the dialog shows them
    // Of that size (in whole points) in the file; empty for a raster image.
    QTest::addColumn<QByteArray>("mark");
    QTest::newRow("PNG in pixels") << "graph.png" << "PNG (*.png)" << QSizeF(640, 360) << QByteArray();
    QTest::newRow("PDF in millimetres")
        << "graph.pdf" << "PDF (*.pdf)" << QSizeF(160, 100) << QByteArray("/MediaBox [0 0 454.000000 283.000000]");
    QTest::newRow("SVG in millimetres")
        << "graph.svg" << "SVG (*.svg)" << QSizeF(80, 50) << QByteArray("viewBox=\"0 0 227 142\"");
    QTest::newRow("SVG typed under another type")
        << "typed.svg" << "PNG (*.png)" << QSizeF(80, 50) << QByteArray("viewBox=\"0 0 227 142\"");
}

void ModernGraphViewTest::savedPictureHasTheChosenSizeInTheTypesUnit()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QSizeF, size);
    QFETCH(QByteArray, mark);
    const bool vector = !mark.isEmpty();
    bool unitShown = false;
    saveThroughTheDialog(dir_.filePath(name), filter, [&](QFileDialog* dialog) {
        if (vector) {
            auto* width = dialog->findChild<QDoubleSpinBox*>("pictureWidthMillimetres");
            unitShown = width->isVisible() && !dialog->findChild<QSpinBox*>("pictureWidthPixels")->isVisible();
            width->setValue(size.width());
            dialog->findChild<QDoubleSpinBox*>("pictureHeightMillimetres")->setValue(size.height());
        } else {
            auto* width = dialog->findChild<QSpinBox*>("pictureWidthPixels");
            // The shown size to start with.
            unitShown = width->isVisible() && width->value() == plot()->width();
            width->setValue(int(size.width()));
            dialog->findChild<QSpinBox*>("pictureHeightPixels")->setValue(int(size.height()));
        }
    });
    QVERIFY(unitShown);
    const QByteArray bytes = bytesOf(dir_.filePath(name));
    if (vector)
        QVERIFY2(bytes.contains(mark), bytes.left(400).constData());
    else
        QCOMPARE(QImage::fromData(bytes).size(), size.toSize());
}

void ModernGraphViewTest::savedPictureKeepsTheShownRanges()
{
    plot()->axisRect(0)->axis(QCPAxis::atBottom)->setRange(1, 2);
    saveThroughTheDialog(dir_.filePath("zoomed.svg"), "SVG (*.svg)", [](QFileDialog*) {});
    const QByteArray svg = bytesOf(dir_.filePath("zoomed.svg"));
    QVERIFY2(svg.contains(">1.2<") && !svg.contains(">3.0<"), svg.constData());
}

void ModernGraphViewTest::failedSaveLeavesTheOldFileAndSaysWhy()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("old.png");
    const QByteArray old = "the picture saved before";
    QVERIFY(writeBytes(path, old));
    MessageBoxAnswer overwrite(QMessageBox::Yes);
    MessageBoxAnswer failure(QMessageBox::Ok);
    {
        FileSizeLimit fullDisk(16);
        saveThroughTheDialog(path, "PNG (*.png)", [](QFileDialog*) {});
    }
    QVERIFY(failure.shown());
    QVERIFY(failure.text().startsWith("Save image failed:"));
    QVERIFY2(failure.informativeText().contains(path) && failure.informativeText().contains("File too large"),
             qPrintable(failure.informativeText()));
    QCOMPARE(bytesOf(path), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.png"});
}

// A page at 144 dpi, tall, with margins: the picture keeps the shown
// proportions, as wide as the printable area and inside it.
void ModernGraphViewTest::printoutFitsTheShownPictureToThePage()
{
    QImage page(1200, 1800, QImage::Format_RGB32);
    page.fill(Qt::white);
    const QRect area(40, 60, 1120, 1680);
    QCPPainter painter(&page);
    view_->modernGraph()->paint(view_->data(), painter, area, 144);
    painter.end();
    QRect drawn;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                drawn |= QRect(x, y, 1, 1);
    QVERIFY(area.contains(drawn));
    QVERIFY(drawn.width() > area.width() * 0.9);
    const double shownAspect = double(plot()->height()) / plot()->width();
    QVERIFY(drawn.height() <= area.width() * shownAspect + 2);
}

// Printed into an A4 PDF and looked at at 72 dpi (a pixel a point): the file
// name and the date on the first line, the graph below across the printable
// width, in the shown proportions.
void ModernGraphViewTest::printedPageHasTheGraphAcrossThePrintableWidthUnderItsHeading()
{
    const QString path = dir_.filePath("printout.pdf");
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QString failure;
    const PrintoutHeading heading{"step response.txt", QDate(2026, 12, 13)};
    QVERIFY(printModernGraph(
        printer, heading,
        [this](QCPPainter& painter, const QRectF& area, int dpi) { view_->modernGraph()->paint(view_->data(), painter, area, dpi); },
        failure));

    const QString text = QString::fromUtf8(popplerOutput("pdftotext", {path, "-"}));
    QVERIFY2(text.contains("step response.txt") && text.contains("2026-12-13"), qPrintable(text));

    const QString picture = dir_.filePath("printout");
    popplerOutput("pdftoppm", {"-r", "72", "-png", "-singlefile", path, picture});
    const QImage page(picture + ".png");
    QCOMPARE(page.size(), QSize(595, 842));
    const QRect printable = printer.pageLayout().paintRectPoints();
    const QRect all = inkWithin(page, 0, page.height());
    QVERIFY(printable.adjusted(-1, -1, 1, 1).contains(all));

    const QRect headingInk = inkWithin(page, printable.top(), printable.top() + 10);
    QVERIFY(headingInk.left() <= printable.left() + 2 && headingInk.right() >= printable.right() - 2);
    const QRect graph = inkWithin(page, headingInk.bottom() + 2, page.height());
    QVERIFY(graph.top() > headingInk.bottom() + 2);
    QVERIFY2(graph.width() > printable.width() * 0.95, qPrintable(QString::number(graph.width())));
    const double shownAspect = double(plot()->height()) / plot()->width();
    QVERIFY(graph.height() <= printable.width() * shownAspect + 2);
}

void ModernGraphViewTest::classicStyleBringsBackTheScrolledCanvas()
{
    view_->data().canvasSize = CanvasSize{2000, 2000};
    view_->ShowGraphStyle(GRAPH_STYLE_CLASSIC);
    view_->UpdateScrollSizes();
    QVERIFY(!plot()->isVisible());
    QTRY_VERIFY(view_->horizontalScrollBar()->isVisible() && view_->verticalScrollBar()->isVisible());
    QVERIFY(!*view_->CommandEnabled(ID_COPY_GRAPH));
}

void ModernGraphViewTest::saveThroughTheDialog(const QString& path, const QString& filter,
                                               const std::function<void(QFileDialog*)>& setSize)
{
    onNextDialog<QFileDialog>([=](QFileDialog* dialog) {
        chooseFileType(dialog, filter);
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        setSize(dialog);
        acceptFileDialog(dialog, path);
    });
    view_->OnCommand(ID_SAVE_GRAPH_IMAGE);
}

QTEST_MAIN(ModernGraphViewTest)
#include "modern_graph_view_test.moc"
