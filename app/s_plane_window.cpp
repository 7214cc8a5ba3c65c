#include "app/s_plane_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <qcustomplot.h>

#include "analysis/engine/evaluation_engine.h"
#include "plot/s_plane_graph.h"

namespace {

constexpr int kProgressMilliseconds = 100;
// The readout reads a mark this many pixels from the cursor at most.
constexpr double kReadoutReach = 24;

const char* const kRegionNames[] = {"Re 最小", "Re 最大", "Im 最小", "Im 最大"};

QString titleOf(SPlaneSearchKind kind, bool locus)
{
    if (locus)
        return QCoreApplication::translate("SPlaneWindow", "根軌跡");
    return kind == SPlaneSearchKind::ProbeZerosAndPoles ? QCoreApplication::translate("SPlaneWindow", "極・零点配置")
                                                        : QCoreApplication::translate("SPlaneWindow", "閉ループ極");
}

// The marks the readout reads: what the graph draws as poles and zeros.
std::vector<ZeroOrPole> marksOf(const SPlaneFindings& findings)
{
    std::vector<ZeroOrPole> marks;
    const ZerosAndPoles& from = findings.locus ? findings.locus->openLoop : findings.found;
    marks.insert(marks.end(), from.zeros.begin(), from.zeros.end());
    if (findings.locus || !findings.verdict)
        marks.insert(marks.end(), from.poles.begin(), from.poles.end());
    else
        marks.insert(marks.end(), findings.openLoop.zeros.begin(), findings.openLoop.zeros.end());
    return marks;
}

}  // namespace

SPlaneWindow::SPlaneWindow(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* row = new QHBoxLayout;
    const QString defaults[] = {"-10", "10", "-10", "10"};
    for (int i = 0; i < 4; ++i) {
        row->addWidget(new QLabel(QCoreApplication::translate("SPlaneWindow", kRegionNames[i]), this));
        regionEdits_[i] = new QLineEdit(defaults[i], this);
        regionEdits_[i]->setMaximumWidth(80);
        row->addWidget(regionEdits_[i]);
    }
    dampingBox_ = new QCheckBox(tr("減衰比の線と ωn の円弧"), this);
    runButton_ = new QPushButton(tr("探索"), this);
    stopButton_ = new QPushButton(tr("中止"), this);
    copyButton_ = new QPushButton(tr("グラフをコピー"), this);
    row->addWidget(dampingBox_);
    row->addStretch(1);
    row->addWidget(runButton_);
    row->addWidget(stopButton_);
    row->addWidget(copyButton_);
    progressBar_ = new QProgressBar(this);
    progressBar_->setRange(0, 100);
    message_ = new QLabel(this);
    message_->setWordWrap(true);
    plot_ = new QCustomPlot(this);
    plot_->setMinimumSize(480, 360);
    plot_->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    plot_->installEventFilter(this);
    plot_->setMouseTracking(true);
    readout_ = new QLabel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(progressBar_);
    layout->addWidget(message_);
    layout->addWidget(plot_, 1);
    layout->addWidget(readout_);
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(kProgressMilliseconds);
    connect(progressTimer_, &QTimer::timeout, this, &SPlaneWindow::showProgress);
    connect(runButton_, &QPushButton::clicked, this, &SPlaneWindow::start);
    connect(stopButton_, &QPushButton::clicked, this, &SPlaneWindow::stop);
    connect(copyButton_, &QPushButton::clicked, this, &SPlaneWindow::copyGraph);
    connect(dampingBox_, &QCheckBox::toggled, this, &SPlaneWindow::draw);
    stopButton_->setEnabled(false);
    resize(760, 620);
}

SPlaneWindow::~SPlaneWindow()
{
    if (worker_) {
        progress_->cancelRequested = true;
        worker_->wait();
    }
}

void SPlaneWindow::search(SPlaneSearchKind kind, const std::string& program, const FamilyRequest& family)
{
    stop();
    if (worker_)
        worker_->wait();
    request_.kind = kind;
    request_.program = program;
    request_.family = kind == SPlaneSearchKind::ClosedLoopPoles ? family : FamilyRequest();
    setWindowTitle(titleOf(kind, !request_.family.constant.empty()));
    show();
    raise();
    start();
}

bool SPlaneWindow::readRegion(SRegion& region)
{
    double sides[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        sides[i] = regionEdits_[i]->text().toDouble(&ok);
        if (!ok || !std::isfinite(sides[i]))
            return false;
    }
    region = SRegion{sides[0], sides[1], sides[2], sides[3]};
    return region.re0 < region.re1 && region.im0 < region.im1;
}

void SPlaneWindow::start()
{
    if (worker_)
        return;
    if (!readRegion(request_.region)) {
        message_->setText(tr("領域は Re 最小 < Re 最大、Im 最小 < Im 最大 の有限な数で与えます"));
        return;
    }
    message_->setText(tr("探索中 ..."));
    progress_ = std::make_unique<RunProgress>();
    running_ = std::make_shared<SPlaneFindings>();
    RunProgress* progress = progress_.get();
    const SPlaneSearch request = request_;
    const std::shared_ptr<SPlaneFindings> into = running_;
    worker_ = QThread::create([request, progress, into] { *into = searchSPlane(request, *progress); });
    connect(worker_, &QThread::finished, this, &SPlaneWindow::finished);
    runButton_->setEnabled(false);
    stopButton_->setEnabled(true);
    progressBar_->setValue(0);
    progressTimer_->start();
    worker_->start();
}

void SPlaneWindow::stop()
{
    if (progress_)
        progress_->cancelRequested = true;
}

void SPlaneWindow::showProgress()
{
    if (progress_)
        progressBar_->setValue(percentDone(*progress_));
}

void SPlaneWindow::finished()
{
    progressTimer_->stop();
    worker_->deleteLater();
    worker_ = nullptr;
    runButton_->setEnabled(true);
    stopButton_->setEnabled(false);
    progressBar_->setValue(100);
    const SPlaneFindings findings = *running_;
    running_.reset();
    if (findings.stopped) {
        message_->setText(tr("探索を中止しました"));
        return;
    }
    if (!findings.error.empty()) {
        message_->setText(tr("探索できません: ") + QString::fromStdString(findings.error));
        return;
    }
    shown_ = findings;
    QString text;
    if (shown_.locus)
        text = tr("%1 個の値 (うち %2 個は枝の飛びを埋めるため追加)、枝 %3 本、虚軸との交点 %4 個")
                   .arg(shown_.locus->values.size())
                   .arg(shown_.locus->insertedValues)
                   .arg(shown_.locus->branches.size())
                   .arg(shown_.locus->crossings.size());
    if (shown_.verdict) {
        const StabilityVerdict v = shown_.verdict->verdict;
        text = v == StabilityVerdict::Stable     ? tr("閉ループ: 安定")
               : v == StabilityVerdict::Unstable ? tr("閉ループ: 不安定")
                                                 : tr("閉ループ: 判定できない");
        if (hearVerdict_)
            hearVerdict_(*shown_.verdict);
    }
    message_->setText(text);
    draw();
}

void SPlaneWindow::draw()
{
    SPlaneGraphContent content;
    content.region = request_.region;
    content.dampingGuides = dampingBox_->isChecked();
    if (shown_.locus) {
        content.locus = &*shown_.locus;
        content.constant = QString::fromStdString(request_.family.constant);
    } else if (shown_.verdict) {
        // The closed loop L/(1 + L): its poles the zeros of 1 + L, its zeros L's.
        content.poles = shown_.found.zeros;
        content.zeros = shown_.openLoop.zeros;
    } else {
        content.poles = shown_.found.poles;
        content.zeros = shown_.found.zeros;
    }
    PlotLook look;
    look.fontPixels = QFontInfo(font()).pixelSize();
    drawSPlaneGraph(*plot_, content, look);
    plot_->replot();
}

bool SPlaneWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == plot_ && event->type() == QEvent::MouseMove)
        readAt(static_cast<QMouseEvent*>(event)->position());
    return QDialog::eventFilter(watched, event);
}

void SPlaneWindow::readAt(QPointF pixel)
{
    if (plot_->axisRectCount() == 0)
        return;
    QCPAxis* x = plot_->axisRect(0)->axis(QCPAxis::atBottom);
    QCPAxis* y = plot_->axisRect(0)->axis(QCPAxis::atLeft);
    double nearest = kReadoutReach;
    QString reading;
    for (const ZeroOrPole& m : marksOf(shown_)) {
        const double d = std::hypot(x->coordToPixel(m.s.real()) - pixel.x(), y->coordToPixel(m.s.imag()) - pixel.y());
        if (d < nearest) {
            nearest = d;
            reading = sPlanePointReading(m.s.real(), m.s.imag());
        }
    }
    readout_->setText(reading);
}

void SPlaneWindow::copyGraph()
{
    QApplication::clipboard()->setPixmap(plot_->toPixmap());
}
