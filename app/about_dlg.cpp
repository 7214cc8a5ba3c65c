/*
 * Builds the about box as a fixed-size grid. The icon spans the name and version rows in the first
 * column, and the licence notice sits under them. The OK button runs across the bottom, and its
 * accepted signal closes the dialog. Each label helper returns a QLabel with no parent, which the
 * layout reparents to the dialog.
 */
#include "app/about_dlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "common/licence_notice.h"

namespace {

constexpr int kIconSize = 32;

QLabel* iconLabel()
{
    auto* label = new QLabel;
    label->setPixmap(QIcon(QStringLiteral(":/icons/brenno.svg")).pixmap(kIconSize, kIconSize));
    label->setAlignment(Qt::AlignTop);
    return label;
}

QLabel* nameLabel()
{
    auto* label = new QLabel(QStringLiteral("Brenno"));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Who holds the copyright and under which licence, as --version prints it;
// the box is as wide as its longest line, its title bar with it.
QLabel* noticeLabel()
{
    auto* label = new QLabel(QString::fromUtf8(kLicenceNotice).trimmed());
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("バージョン情報 Brenno"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QGridLayout(this);
    layout->addWidget(iconLabel(), 0, 0, 2, 1);
    layout->addWidget(nameLabel(), 0, 1);
    layout->addWidget(new QLabel(tr("バージョン %1").arg(QApplication::applicationVersion())), 1, 1);
    layout->addWidget(noticeLabel(), 2, 1);
    layout->addWidget(buttons, 3, 0, 1, 2);
    // SetFixedSize gives the dialog its layout's size hint and stops resizing, so the notice's
    // longest line sets the width.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
