/*
 * Builds the image size dialog by hand from a table of boxes in dialog units. Those units come
 * from the dialog font and grow until each translated label fits its box. showEvent copies the
 * public fields into the widgets. accept checks both boxes through readImageSide and writes the
 * fields back only when both pass, so the caller sets the fields before showing the dialog and
 * reads them after OK.
 */
#include "view/size_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

namespace {

// Positions and sizes in dialog units: a quarter of the average character
// width across, an eighth of the character height down.
struct DialogBox {
    int x, y, width, height;
};

struct DialogLabel {
    DialogBox box;
    const char* text;
};

constexpr DialogBox kDialogSize{0, 0, 195, 70};
constexpr DialogBox kWidthBox{53, 7, 40, 14};
constexpr DialogBox kHeightBox{148, 7, 40, 14};
constexpr DialogBox kOkButton{85, 37, 50, 14};
constexpr DialogBox kCancelButton{138, 37, 50, 14};
constexpr DialogBox kFitBox{7, 55, 181, 10};
// QT_TRANSLATE_NOOP only marks the text for the CDialogExSize context. tr translates it where it
// is used.
const char kFitText[] = QT_TRANSLATE_NOOP("CDialogExSize", "グラフを画像いっぱいに広げる(&F)");
constexpr DialogLabel kLabels[] = {
    {{7, 10, 43, 19}, QT_TRANSLATE_NOOP("CDialogExSize", "水平方向(H)\n400～2000")},
    {{103, 10, 42, 23}, QT_TRANSLATE_NOOP("CDialogExSize", "垂直方向(V)\n300～2000")},
    {{7, 40, 60, 8}, QT_TRANSLATE_NOOP("CDialogExSize", "（保存画像サイズ）")},
};

// Pixels per four units across and per eight down. The units grow where a
// label would not fit its box in this font (Japanese text is wider than the
// average character).
struct DialogUnits {
    int across;
    int down;
};

// Each label needs enough units to fit its box: ceil(4·text width / box width) across, and the
// same with 8 and height down. For a 43-unit box and text 120 pixels wide this is (480+42)/43 =
// 12, and 43·12/4 = 129 pixels holds the text. Multi-line label text is measured with all its
// lines.
DialogUnits dialogUnits(const QFontMetrics& metrics)
{
    DialogUnits units{metrics.averageCharWidth(), metrics.height()};
    for (const DialogLabel& label : kLabels) {
        const QSize needed = metrics.size(0, CDialogExSize::tr(label.text));
        units.across = std::max(units.across, (4 * needed.width() + label.box.width - 1) / label.box.width);
        units.down = std::max(units.down, (8 * needed.height() + label.box.height - 1) / label.box.height);
    }
    return units;
}

QRect toPixels(const DialogBox& box, DialogUnits units)
{
    // Integer division truncates. A 40-unit box with 8 pixels per four units is 80 pixels wide.
    return QRect(box.x * units.across / 4, box.y * units.down / 8, box.width * units.across / 4,
                 box.height * units.down / 8);
}

// Whether text reads as a decimal integer: blanks around an optional sign
// and at least one digit.
bool isDecimalInteger(const QString& text)
{
    const QString digits = text.trimmed();
    const int start = digits.startsWith('+') || digits.startsWith('-') ? 1 : 0;
    // Rejects empty text and a sign on its own.
    if (start == digits.size())
        return false;
    for (int i = start; i < digits.size(); ++i)
        if (!digits[i].isDigit() || digits[i].unicode() > '9')
            return false;
    return true;
}

}  // namespace

bool readImageSide(const QString& text, int minimum, int maximum, int& value, QString& problem)
{
    if (!isDecimalInteger(text)) {
        problem = CDialogExSize::tr("整数を入力してください。");
        return false;
    }
    bool inRange = false;
    // Text of valid form can still overflow qlonglong. toLongLong then reports failure, and the
    // user sees the range message, not the integer message.
    const qlonglong number = text.trimmed().toLongLong(&inRange);
    if (!inRange || number < minimum || number > maximum) {
        problem = CDialogExSize::tr("%1 から %2 までの整数を入力してください。").arg(minimum).arg(maximum);
        return false;
    }
    // The cast is exact because the number lies within minimum..maximum, which are ints.
    value = static_cast<int>(number);
    return true;
}

CDialogExSize::CDialogExSize(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      widthBox_(new QLineEdit(this)),
      heightBox_(new QLineEdit(this)),
      fitBox_(new QCheckBox(tr(kFitText), this))
{
    setWindowTitle(tr("サイズ変更"));
    // The units are measured once, from the font the dialog has at construction.
    const DialogUnits units = dialogUnits(QFontMetrics(font()));
    auto place = [&](QWidget* widget, const DialogBox& box) { widget->setGeometry(toPixels(box, units)); };
    for (const DialogLabel& label : kLabels)
        place(new QLabel(CDialogExSize::tr(label.text), this), label.box);
    place(widthBox_, kWidthBox);
    place(heightBox_, kHeightBox);
    place(fitBox_, kFitBox);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(tr("キャンセル"), this);
    place(ok, kOkButton);
    place(cancel, kCancelButton);
    // Enter in either box presses OK, which runs the checks in accept.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    widthBox_->setObjectName(QStringLiteral("imageWidth"));
    heightBox_->setObjectName(QStringLiteral("imageHeight"));
    fitBox_->setObjectName(QStringLiteral("fitGraph"));
    setFixedSize(toPixels(kDialogSize, units).size());
}

void CDialogExSize::showEvent(QShowEvent* event)
{
    // Only a show the program asks for reloads the boxes, so each opening starts from the fields
    // and drops edits from a cancelled run. A show from the window system leaves the user's typing
    // as it is.
    if (!event->spontaneous()) {
        widthBox_->setText(QString::number(imageWidth));
        heightBox_->setText(QString::number(imageHeight));
        fitBox_->setChecked(fitGraph != 0);
        widthBox_->setFocus();
    }
    QDialog::showEvent(event);
}

bool CDialogExSize::readBox(QLineEdit* box, int minimum, int maximum, int& value)
{
    QString problem;
    if (readImageSide(box->text(), minimum, maximum, value, problem))
        return true;
    QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), problem);
    box->setFocus();
    box->selectAll();
    return false;
}

void CDialogExSize::accept()
{
    int width = imageWidth;
    int height = imageHeight;
    // The width is checked first. A bad width stops before the height is read, and the fields keep
    // their old values until both pass.
    if (!readBox(widthBox_, kCanvasWidthMin, kCanvasWidthMax, width) ||
        !readBox(heightBox_, kCanvasHeightMin, kCanvasHeightMax, height))
        return;
    imageWidth = width;
    imageHeight = height;
    fitGraph = fitBox_->isChecked() ? 1 : 0;
    // Reached only when both boxes pass. A failed box returns above without closing the dialog.
    QDialog::accept();
}
