/*
 * Runs and shows an s-plane search in a dialog: the region is typed in, the search runs on its own
 * thread, a timer polls its progress, and on finishing the findings are drawn, read under the
 * cursor and offered for export. search and followTuning set request_ and go through searchAgain,
 * which starts at once or marks the request as waiting so that finished starts it. The thread
 * writes only into its own shared Search; the window reads it only in finished and copies it into
 * shown_, which drawing, the readout and the CSV files all read. Stopping raises the cancel flag
 * in progress_, which the destructor also does before waiting.
 */
#include "app/s_plane_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <qcustomplot.h>

#include "analysis/engine/evaluation_engine.h"
#include "analysis/loop/root_locus_csv.h"
#include "analysis/output/closed_loop_listing.h"
#include "plot/shown_graph.h"
#include "view/file_dialogs.h"
#include "view/image_save_dialog.h"

namespace {

// The worker is not asked to report; the bar reads progress_ on this timer every 100 ms.
constexpr int kProgressMilliseconds = 100;
// The readout reads a mark this many pixels from the cursor at most.
constexpr double kReadoutReach = 24;

// In the order of regionEdits_ and of the SRegion fields re0, re1, im0, im1 that readRegion fills.
const char* const kRegionNames[] = {"Re 最小", "Re 最大", "Im 最小", "Im 最大"};

QString titleOf(SPlaneSearchKind kind, bool locus)
{
    if (locus)
        return QCoreApplication::translate("SPlaneWindow", "根軌跡");
    return kind == SPlaneSearchKind::ProbeZerosAndPoles ? QCoreApplication::translate("SPlaneWindow", "極・零点配置")
                                                        : QCoreApplication::translate("SPlaneWindow", "閉ループ極");
}

// The marks the readout reads: what the graph draws as poles and zeros.
std::vector<ZeroOrPole> marksOf(const SPlaneGraphContent& content)
{
    // With a root locus the marks are its open loop's zeros and poles, otherwise the content's
    // own; zeros come first, then poles.
    const ZerosAndPoles* openLoop = content.locus ? &content.locus->openLoop : nullptr;
    std::vector<ZeroOrPole> marks = openLoop ? openLoop->zeros : content.zeros;
    const std::vector<ZeroOrPole>& poles = openLoop ? openLoop->poles : content.poles;
    marks.insert(marks.end(), poles.begin(), poles.end());
    return marks;
}

// The CSV files of the points shown, named and laid out as brenno-cli's
// poles, zeros and rootlocus write them.
struct CsvFile {
    const char* menuText;
    const char* title;
    const char* name;
};

constexpr CsvFile kPolesCsv = {QT_TRANSLATE_NOOP("SPlaneWindow", "極の CSV ..."),
                               QT_TRANSLATE_NOOP("SPlaneWindow", "極を CSV で保存"), "poles.csv"};
constexpr CsvFile kZerosCsv = {QT_TRANSLATE_NOOP("SPlaneWindow", "零点の CSV ..."),
                               QT_TRANSLATE_NOOP("SPlaneWindow", "零点を CSV で保存"), "zeros.csv"};
constexpr CsvFile kLocusCsv = {QT_TRANSLATE_NOOP("SPlaneWindow", "根軌跡の CSV ..."),
                               QT_TRANSLATE_NOOP("SPlaneWindow", "根軌跡を CSV で保存"), "rootlocus.csv"};

}  // namespace

SPlaneWindow::SPlaneWindow(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(makeSearchRow());
    progressBar_ = new QProgressBar(this);
    progressBar_->setRange(0, 100);
    message_ = new QLabel(this);
    message_->setWordWrap(true);
    plot_ = new QCustomPlot(this);
    plot_->setMinimumSize(480, 360);
    plot_->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    // Mouse moves over the plot reach readAt through eventFilter; mouse tracking makes them arrive
    // without a button held.
    plot_->installEventFilter(this);
    plot_->setMouseTracking(true);
    layout->addWidget(progressBar_);
    layout->addWidget(message_);
    layout->addWidget(plot_, 1);
    layout->addLayout(makeOutputRow());
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(kProgressMilliseconds);
    connect(progressTimer_, &QTimer::timeout, this, &SPlaneWindow::showProgress);
    // The buttons are made by makeSearchRow and makeOutputRow above, so these connections must
    // come after those calls.
    connect(runButton_, &QPushButton::clicked, this, &SPlaneWindow::start);
    connect(stopButton_, &QPushButton::clicked, this, &SPlaneWindow::stop);
    connect(copyButton_, &QPushButton::clicked, this, &SPlaneWindow::copyGraph);
    connect(saveButton_, &QPushButton::clicked, this, &SPlaneWindow::saveGraph);
    connect(dampingBox_, &QCheckBox::toggled, this, &SPlaneWindow::draw);
    stopButton_->setEnabled(false);
    // Nothing is saved before something was found.
    saveButton_->setEnabled(false);
    csvButton_->setEnabled(false);
    resize(760, 620);
}

// The region, the guides and the search's buttons.
QHBoxLayout* SPlaneWindow::makeSearchRow()
{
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
    row->addWidget(dampingBox_);
    row->addStretch(1);
    row->addWidget(runButton_);
    row->addWidget(stopButton_);
    return row;
}

// The readout, and beside it what takes the graph out of the window.
QHBoxLayout* SPlaneWindow::makeOutputRow()
{
    auto* row = new QHBoxLayout;
    readout_ = new QLabel(this);
    copyButton_ = new QPushButton(tr("グラフをコピー"), this);
    saveButton_ = new QPushButton(tr("グラフを保存 ..."), this);
    csvButton_ = new QPushButton(tr("CSV で保存"), this);
    csvMenu_ = new QMenu(csvButton_);
    csvButton_->setMenu(csvMenu_);
    row->addWidget(readout_, 1);
    row->addWidget(copyButton_);
    row->addWidget(saveButton_);
    row->addWidget(csvButton_);
    return row;
}

SPlaneWindow::~SPlaneWindow()
{
    // The worker thread reads the RunProgress through a raw pointer; raising its flag and waiting
    // keeps the thread from touching it after progress_ is destroyed.
    if (worker_) {
        progress_->cancelRequested = true;
        worker_->wait();
    }
}

void SPlaneWindow::search(SPlaneSearchKind kind, const std::string& program, const FamilyRequest& family)
{
    request_.kind = kind;
    request_.program = program;
    // Only a closed-loop poles search carries the family; the others get an empty one, so the
    // title names a root locus only when a constant is given.
    request_.family = kind == SPlaneSearchKind::ClosedLoopPoles ? family : FamilyRequest();
    setWindowTitle(titleOf(kind, !request_.family.constant.empty()));
    show();
    raise();
    // What runs now answers an older question.
    stop();
    searchAgain();
}

void SPlaneWindow::followTuning(const std::string& program)
{
    // A hidden window ignores tuning, so no search runs for a window the user does not see.
    if (!isVisible())
        return;
    request_.program = program;
    searchAgain();
}

// Searches request_ now, or once the worker is done: requests that came
// meanwhile make one search, of the latest.
void SPlaneWindow::searchAgain()
{
    if (worker_)
        searchWaiting_ = true;
    else
        start();
}

bool SPlaneWindow::readRegion(SRegion& region)
{
    double sides[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Empty or non-numeric text fails the conversion; numbers that are not finite are refused
        // as well.
        sides[i] = regionEdits_[i]->text().toDouble(&ok);
        if (!ok || !std::isfinite(sides[i]))
            return false;
    }
    // The region is written before the order check, so after a false return it may hold the
    // rejected sides; start returns before using them.
    region = SRegion{sides[0], sides[1], sides[2], sides[3]};
    // A region with no width or height, such as Re 5 to 5, is refused like one whose sides are
    // swapped.
    return region.re0 < region.re1 && region.im0 < region.im1;
}

void SPlaneWindow::start()
{
    // One worker at a time; a second start while it runs does nothing, and waiting requests are
    // handled in finished.
    if (worker_)
        return;
    if (!readRegion(request_.region)) {
        message_->setText(tr("領域は Re 最小 < Re 最大、Im 最小 < Im 最大 の有限な数で与えます"));
        return;
    }
    message_->setText(tr("探索中 ..."));
    progress_ = std::make_unique<RunProgress>();
    // The request is copied into the Search, so later changes to request_ do not reach the running
    // search; the thread and running_ share the Search, so it lives as long as either holds it.
    running_ = std::make_shared<Search>(Search{request_, SPlaneFindings()});
    RunProgress* progress = progress_.get();
    const std::shared_ptr<Search> search = running_;
    // The lambda runs on the new thread and writes only the findings of its own Search.
    worker_ = QThread::create([search, progress] { search->findings = searchSPlane(search->request, *progress); });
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
    // deleteLater leaves deleting the thread object to the event loop instead of doing it inside
    // the handler of its own finished signal.
    worker_->deleteLater();
    worker_ = nullptr;
    runButton_->setEnabled(true);
    stopButton_->setEnabled(false);
    progressBar_->setValue(100);
    // Taking running_ leaves it empty until the next start.
    const std::shared_ptr<Search> done = std::move(running_);
    // A stopped or failed search leaves shown_ and the graph as they were; only a completed one
    // replaces them.
    if (done->findings.stopped)
        message_->setText(tr("探索を中止しました"));
    else if (!done->findings.error.empty())
        message_->setText(tr("探索できません: ") + QString::fromStdString(done->findings.error));
    else
        showFindings(*done);
    // Requests that came during the run start one search now, of request_ as last set, so several
    // tuning moves end in a single search.
    if (searchWaiting_) {
        searchWaiting_ = false;
        start();
    }
}

void SPlaneWindow::showFindings(const Search& done)
{
    shown_ = done;
    const SPlaneFindings& found = shown_.findings;
    QString text;
    if (found.locus)
        text = tr("%1 個の値 (うち %2 個は枝の飛びを埋めるため追加)、枝 %3 本、虚軸との交点 %4 個")
                   .arg(found.locus->values.size())
                   .arg(found.locus->insertedValues)
                   .arg(found.locus->branches.size())
                   .arg(found.locus->crossings.size());
    // A verdict's text replaces the locus counts, being assigned after them.
    if (found.verdict) {
        const StabilityVerdict v = found.verdict->verdict;
        text = v == StabilityVerdict::Stable     ? tr("閉ループ: 安定")
               : v == StabilityVerdict::Unstable ? tr("閉ループ: 不安定")
                                                 : tr("閉ループ: 判定できない");
        // Called only when onVerdict has set a listener.
        if (hearVerdict_)
            hearVerdict_(*found.verdict);
    }
    message_->setText(text);
    draw();
    offerCsvFiles();
    saveButton_->setEnabled(true);
}

SPlaneGraphContent SPlaneWindow::content() const
{
    SPlaneGraphContent content;
    content.region = shown_.request.region;
    content.dampingGuides = dampingBox_->isChecked();
    const SPlaneFindings& found = shown_.findings;
    if (found.locus) {
        // The content points into shown_, so it stays valid only while shown_ keeps these
        // findings.
        content.locus = &*found.locus;
        content.constant = QString::fromStdString(shown_.request.family.constant);
    } else if (found.verdict) {
        // The closed loop L/(1 + L): its poles the zeros of 1 + L, its zeros L's.
        content.poles = found.found.zeros;
        content.zeros = found.openLoop.zeros;
    } else {
        content.poles = found.found.poles;
        content.zeros = found.found.zeros;
    }
    return content;
}

PlotLook SPlaneWindow::screenLook() const
{
    PlotLook look;
    // Labels on screen take the window font's pixel size, so the graph reads like the dialog
    // around it.
    look.fontPixels = QFontInfo(font()).pixelSize();
    return look;
}

void SPlaneWindow::draw()
{
    drawSPlaneGraph(*plot_, content(), screenLook());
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
    // Until something is drawn the plot may have no axis rect to measure with.
    if (plot_->axisRectCount() == 0)
        return;
    QCPAxis* x = plot_->axisRect(0)->axis(QCPAxis::atBottom);
    QCPAxis* y = plot_->axisRect(0)->axis(QCPAxis::atLeft);
    // Starting at kReadoutReach means only marks within 24 pixels count, and the nearest wins: of
    // marks 10 and 20 pixels away, the 10 pixel one is read; with none in reach the readout is
    // cleared.
    double nearest = kReadoutReach;
    QString reading;
    for (const ZeroOrPole& m : marksOf(content())) {
        // Distances are in pixels, so the reach stays the same however far the graph is zoomed.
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

// The picture shows the graph as zoomed or panned on screen, at the size the
// user chooses, the shown size to start with.
void SPlaneWindow::saveGraph()
{
    const SPlaneGraphContent shown = content();
    // drawing holds shown by reference, so it may be used only while saveGraph runs.
    const GraphDrawing drawing = [&shown](QCustomPlot& plot, const PlotLook& look) {
        drawSPlaneGraph(plot, shown, look);
    };
    // Only the pixel size is reset to the plot's size on screen; the rest of pictureSize_ is kept
    // from one save to the next.
    pictureSize_.pixels = plot_->size();
    saveModernGraphPicture(this, pictureSize_,
                           [&](PlotFormat format, QSizeF size, QByteArray& bytes, QString& reason) {
                               return encodeShownGraph(*plot_, drawing, screenLook(), format, size, bytes, reason);
                           });
}

// A root locus saves its branches; a map its poles and its zeros, each a file.
void SPlaneWindow::offerCsvFiles()
{
    // Clearing first leaves only the files of the findings shown now.
    csvMenu_->clear();
    const auto offer = [this](const CsvFile& file, std::function<std::string(const SPlaneGraphContent&)> csv) {
        // Each action builds its CSV from content() when chosen, so it writes what shown_ holds at
        // that moment; tr finds the texts under the SPlaneWindow context they were marked in.
        connect(csvMenu_->addAction(tr(file.menuText)), &QAction::triggered, this, [this, file, csv] {
            saveCsvFile(this, tr(file.title), QString::fromLatin1(file.name), csv(content()));
        });
    };
    if (shown_.findings.locus) {
        // shown_ has a locus here, so the content's locus pointer is set when the action runs.
        offer(kLocusCsv, [](const SPlaneGraphContent& c) { return rootLocusCsv(*c.locus, c.constant.toStdString()); });
    } else {
        offer(kPolesCsv, [](const SPlaneGraphContent& c) { return zerosOrPolesCsv(c.poles); });
        offer(kZerosCsv, [](const SPlaneGraphContent& c) { return zerosOrPolesCsv(c.zeros); });
    }
    csvButton_->setEnabled(true);
}
