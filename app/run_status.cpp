/*
 * A progress bar and a cancel button that start hidden; showProgress puts the bar back to zero and
 * shows both, setPercent moves the bar within 0 to 100, and a click on the button emits
 * cancelRequested.
 */
#include "app/run_status.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>

RunStatus::RunStatus(QWidget* parent)
    : QWidget(parent), bar_(new QProgressBar(this)), cancel_(new QPushButton(tr("中止"), this))
{
    bar_->setRange(0, 100);
    bar_->setFormat(tr("解析中 %p%"));
    bar_->setMinimumWidth(160);
    cancel_->setToolTip(tr("解析を中止します (Esc)"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar_);
    layout->addWidget(cancel_);
    connect(cancel_, &QPushButton::clicked, this, &RunStatus::cancelRequested);
    hide();
}

void RunStatus::showProgress()
{
    bar_->setValue(0);
    show();
}

void RunStatus::setPercent(int percent) { bar_->setValue(percent); }
