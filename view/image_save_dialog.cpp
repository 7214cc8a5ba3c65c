/*
 * Asks the user where to save a graph picture and, for the modern graph, at what size, then draws
 * and writes that picture. setUpImageDialog fills a QFileDialog's name filters from a table of
 * file types and keeps its default suffix in step with the chosen filter. chosenPath runs the
 * dialog and returns the first selected file, or an empty string. For the modern graph a
 * PictureSizePanel joins Qt's own dialog and switches between pixels and millimetres as the filter
 * or the typed name changes; its values are copied back to the caller's PictureSize after the
 * dialog closes, accepted or not. saveModernGraphPicture chains that path into encoding and
 * writing, and any failure goes to showSaveImageFailed.
 */
#include "view/image_save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <vector>

#include "plot/plot_export.h"
#include "view/picture_size_panel.h"

namespace {

// filter is the text shown in the dialog and is matched by exact text; extension is the suffix
// given to a name typed without one.
struct ImageFileType {
    const char* filter;
    const char* extension;
};

using ImageFileTypes = std::vector<ImageFileType>;

// The All Files entry maps to bmp, so a bare name typed under it is saved as a .bmp file.
const ImageFileTypes kImageFileTypes = {
    {"BMP (*.bmp)", "bmp"}, {"JPG (*.jpg)", "jpg"}, {"PNG (*.png)", "png"},
    {"TIF (*.tif)", "tif"}, {"All Files (*.*)", "bmp"},
};

// The modern graph is also drawn as a vector picture.
const ImageFileTypes kModernImageFileTypes = {
    {"BMP (*.bmp)", "bmp"}, {"JPG (*.jpg)", "jpg"}, {"PNG (*.png)", "png"}, {"TIF (*.tif)", "tif"},
    {"PDF (*.pdf)", "pdf"}, {"SVG (*.svg)", "svg"}, {"All Files (*.*)", "bmp"},
};

QString defaultExtensionFor(const ImageFileTypes& types, const QString& filter)
{
    for (const ImageFileType& type : types)
        if (filter == QLatin1String(type.filter))
            return type.extension;
    // A filter that matches no entry falls back to the first entry's extension, which is bmp in
    // both tables.
    return types.front().extension;
}

bool isVectorType(const ImageFileTypes& types, const QString& filter)
{
    PlotFormat format;
    // A dummy name such as "x.pdf" lets plotFormatOf decide the format from the extension. Under
    // All Files this gives "x.bmp", a raster format.
    return plotFormatOf(QStringLiteral("x.") + defaultExtensionFor(types, filter), format) && isVectorFormat(format);
}

// A name typed without an extension gets the chosen type's.
void setUpImageDialog(QFileDialog& dialog, const ImageFileTypes& types)
{
    QStringList filters;
    for (const ImageFileType& type : types)
        filters << type.filter;
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // filterSelected fires only when the filter changes, so the suffix for the first, initially
    // shown filter is set here.
    dialog.setDefaultSuffix(defaultExtensionFor(types, filters.first()));
    // The connection's context is the dialog, so it ends with the dialog. The types table is a
    // namespace-level constant, so the captured reference outlives the dialog.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &types](const QString& filter) {
        dialog.setDefaultSuffix(defaultExtensionFor(types, filter));
    });
}

QString chosenPath(QFileDialog& dialog)
{
    // A rejected dialog and an empty selection both give an empty string, which callers treat as a
    // cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

}  // namespace

QString askGraphImagePath(QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("Save Image File"));
    setUpImageDialog(dialog, kImageFileTypes);
    return chosenPath(dialog);
}

// Qt's own dialog, whose layout takes the size panel under the file type and
// whose name field tells the type typed.
QString askModernGraphImagePath(QWidget* parent, PictureSize& size)
{
    QFileDialog dialog(parent, QStringLiteral("Save Image File"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    setUpImageDialog(dialog, kModernImageFileTypes);
    // The panel is a child of the dialog and is destroyed with it, so its size must be read before
    // this function returns.
    auto* panel = new PictureSizePanel(size, &dialog);
    // The panel goes on a new last row that spans every column. Without a grid layout it is not
    // added to any layout.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(panel, grid->rowCount(), 0, 1, grid->columnCount());
    auto* nameEdit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const auto showFittingUnit = [&dialog, panel, nameEdit] {
        // An extension typed in the name counts over the chosen type.
        PlotFormat typed;
        // For example, "plot.svg" typed while the PNG filter is chosen shows millimetres. A name
        // whose extension plotFormatOf does not know falls back to the chosen filter.
        if (nameEdit && plotFormatOf(nameEdit->text(), typed))
            panel->showUnitFor(isVectorFormat(typed));
        else
            panel->showUnitFor(isVectorType(kModernImageFileTypes, dialog.selectedNameFilter()));
    };
    // showFittingUnit is not called before the dialog opens. The panel starts on its first page,
    // pixels, which matches the first filter, BMP.
    QObject::connect(&dialog, &QFileDialog::filterSelected, panel, showFittingUnit);
    if (nameEdit)
        QObject::connect(nameEdit, &QLineEdit::textChanged, panel, showFittingUnit);
    const QString path = chosenPath(dialog);
    size = panel->size();
    return path;
}

void saveModernGraphPicture(QWidget* parent, PictureSize& size, const PictureEncoder& encode)
{
    const QString path = askModernGraphImagePath(parent, size);
    if (path.isEmpty())
        return;
    PlotFormat format;
    QByteArray bytes;
    // This reason covers the case where the path's extension names no format. encode or
    // writeImageFile replace it with their own reason when they fail.
    QString reason = QStringLiteral("no picture format has the extension \"%1\"").arg(QFileInfo(path).suffix());
    // Because of the short-circuit, encode runs only with a known format. plotSizeFor turns the
    // chosen size into pixels or points for that format.
    const bool made = plotFormatOf(path, format) && encode(format, plotSizeFor(size, format), bytes, reason);
    // A negative result from writeImageFile means failure, with the reason written through the
    // pointer.
    if (!made || writeImageFile(path, bytes, &reason) < 0)
        showSaveImageFailed(parent, kImageSaveFailed, path, reason);
}

void showSaveImageFailed(QWidget* parent, ImageStatus status, const QString& path, const QString& reason)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    saveImageFailedText(status), QMessageBox::Ok, parent);
    // The file is shown with the platform's separators, and the reason goes on the next line.
    box.setInformativeText(QDir::toNativeSeparators(path) + QStringLiteral("\n") + reason);
    box.exec();
}
