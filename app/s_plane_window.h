// The window of the s-plane graphs: the probe's poles and zeros, the closed
// loop's poles around it, or with a varied constant its root locus. The
// region is typed in its top row; the search runs on a worker thread with
// the program compiled into work areas of its own, its progress shown and
// stoppable, the window staying responsive. The readout names the pole or
// zero nearest the cursor with its damping ratio and natural frequency. The
// graph is saved as a picture, its points as CSV; while a tuning slider
// moves, the search runs again on the program it edits.
#pragma once
#include <QDialog>
#include <functional>
#include <memory>

#include "analysis/loop/s_plane_search.h"
#include "plot/plot_look.h"
#include "plot/s_plane_graph.h"
#include "view/picture_size_panel.h"

class QCheckBox;
class QCustomPlot;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QThread;
class QTimer;

class SPlaneWindow : public QDialog {
    Q_OBJECT
public:
    explicit SPlaneWindow(QWidget* parent = nullptr);
    ~SPlaneWindow() override;

    // Searches the program as kind asks, over the family's constant when it
    // varies one; a search under way is stopped first.
    void search(SPlaneSearchKind kind, const std::string& program, const FamilyRequest& family);
    // The same search again on a tuning slider's program, while the window
    // is open: a search under way finishes first, and only the latest
    // program waits for it.
    void followTuning(const std::string& program);
    // Hears the closed loop's verdict once a search of its poles found it.
    void onVerdict(std::function<void(const ClosedLoopStability&)> hear) { hearVerdict_ = std::move(hear); }

    bool searching() const { return worker_ != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A search and what it found.
    struct Search {
        SPlaneSearch request;
        SPlaneFindings findings;
    };

    QHBoxLayout* makeSearchRow();
    QHBoxLayout* makeOutputRow();
    void start();
    void searchAgain();
    void stop();
    void finished();
    void showFindings(const Search& done);
    void showProgress();
    SPlaneGraphContent content() const;
    PlotLook screenLook() const;
    void draw();
    void readAt(QPointF pixel);
    bool readRegion(SRegion& region);
    void copyGraph();
    void saveGraph();
    void offerCsvFiles();

    QLineEdit* regionEdits_[4];
    QCheckBox* dampingBox_;
    QPushButton* runButton_;
    QPushButton* stopButton_;
    QPushButton* copyButton_;
    QPushButton* saveButton_;
    QPushButton* csvButton_;
    QMenu* csvMenu_;
    QProgressBar* progressBar_;
    QLabel* message_;
    QCustomPlot* plot_;
    QLabel* readout_;
    QTimer* progressTimer_;

    SPlaneSearch request_;
    std::unique_ptr<RunProgress> progress_;
    std::shared_ptr<Search> running_;
    QThread* worker_ = nullptr;
    bool searchWaiting_ = false;  // request_ is to be searched once the worker is done
    Search shown_;
    PictureSize pictureSize_;
    std::function<void(const ClosedLoopStability&)> hearVerdict_;
};
