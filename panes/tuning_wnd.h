// The tuning pane: a slider for each constant of the program, the constants a
// family can vary. Moving a slider asks for the current analysis on the
// program edited to the slider's number; letting go writes the number into
// the program as one edit that Undo takes back; Esc while moving it goes back
// to the number it had. The pane follows the program as it is edited.
#pragma once
#include <QDockWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/family/program_constants.h"
#include "lang/workareas.h"
#include "panes/tuning_scale.h"

class CEditTextWnd;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSlider;

class CTuningWnd : public QDockWidget {
    Q_OBJECT
public:
    // The pane reads and edits the program in editor.
    explicit CTuningWnd(CEditTextWnd* editor, QWidget* parent = nullptr);
    ~CTuningWnd() override;

    // The constants listed, in the program's order.
    QStringList constantNames() const;
    // The slider, value text, range and the range's texts of a constant listed; null for any other name.
    QSlider* slider(const QString& name) const;
    QLineEdit* valueEdit(const QString& name) const;
    std::optional<TuningRange> range(const QString& name) const;
    QLineEdit* rangeEdit(const QString& name, bool upper) const;
    QCheckBox* logarithmicBox(const QString& name) const;
    QCheckBox* overlayBefore() const { return overlayBefore_; }

signals:
    // A slider starts to move; with overlayBefore the curves shown now stay
    // drawn lighter while it moves.
    void tuningStarted(bool overlayBefore);
    // The current analysis, on this program instead of the editor's.
    void programTuned(const QString& programText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row;
    struct Drag {
        Row* row;
        std::string programBefore;
        double valueBefore;
        std::optional<double> tuned;  // the number last run
        bool givenUp = false;
    };

    void followProgram();
    void rebuildRows(const std::vector<ProgramConstant>& constants);
    void showConstant(Row& row, const ProgramConstant& constant);
    void showRange(Row& row);
    void showValue(Row& row, double value);
    Row* rowOf(const QObject* widget) const;
    Row* rowNamed(const QString& name) const;

    void sliderMoved(Row& row);
    void startDrag(Row& row);
    void finishDrag();
    void giveUpDrag();
    void tune(double value);
    void valueTyped(Row& row);
    void rangeTyped(Row& row);
    void scaleChosen(Row& row, bool logarithmic);
    // The number in the program's text as one edit of the editor.
    void writeNumber(const Drag& drag, double value);

    CEditTextWnd* editor_;
    WorkAreas areas_;  // the pane's own, for reading the program while a run uses the view's
    QCheckBox* overlayBefore_;
    QLabel* noConstants_;
    QGridLayout* grid_;
    std::vector<std::unique_ptr<Row>> rows_;
    std::optional<Drag> drag_;
};
