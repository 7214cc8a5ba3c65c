// Part of view/brenno_view.h: the graph written out: its CSV, printed or
// previewed, saved as an image, copied, and the image size.
#include "view/brenno_view.h"

#include <QDate>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "analysis/family/family_outputs.h"
#include "view/file_dialogs.h"
#include "view/graph_printout.h"
#include "view/image_save_dialog.h"
#include "view/modern_graph_host.h"
#include "view/size_dialog.h"
#include "view/view_host.h"

namespace {

const char kUntitled[] = QT_TRANSLATE_NOOP("CBrennoView", "無題");

}  // namespace

void CBrennoView::ExportGraphCsv()
{
    // A Nyquist or Nichols graph saves its own curves, as brenno-cli writes them.
    const std::string loopCsv = modernStyle() ? modernGraph_->loopCsvText() : std::string();
    const std::string bytes = loopCsv.empty() ? familyCsvText(data_) : loopCsv;
    if (bytes.empty())
        return;
    saveCsvFile(window(), QString(), QString(), bytes);
}

// A program not yet saved has no file name to print.
PrintoutHeading CBrennoView::printoutHeading() const
{
    const ViewHost* frame = mainFrame();
    const QString title = frame ? frame->document()->Title() : QString();
    return PrintoutHeading{title.isEmpty() ? CBrennoView::tr(kUntitled) : title, QDate::currentDate()};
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
    saveModernGraphPicture(this, pictureSize_,
                           [this](PlotFormat format, QSizeF size, QByteArray& bytes, QString& reason) {
                               return modernGraph()->encode(data_, format, size, bytes, reason);
                           });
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
