/*
 * A dock pane that shows a slider row for each constant in the editor's program and turns slider
 * moves into analysis runs and, at the end, one edit of the program. followProgram rereads the
 * constants on every document change and rebuilds the rows only when the names change. A move
 * lives in drag_: startDrag saves the program text and the value. tune emits programTuned with the
 * saved program rewritten to each new number. finishDrag writes the last number or restores the
 * row, and giveUpDrag sends the saved program back.
 */
#include "panes/tuning_wnd.h"

#include <QCheckBox>
#include <algorithm>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "analysis/family/family.h"
#include "common/numeric/number_reading.h"
#include "panes/edit_text_wnd.h"

namespace {

// An arrow key moves a slider by a two-hundredth of its range, Page Up and Down by a twentieth.
constexpr int kArrowStep = kTuningSteps / 200;
// With 1000 steps, an arrow key moves 5 positions and a page key 50.
constexpr int kPageStep = kTuningSteps / 20;

QString numberText(double value) { return QString::fromStdString(shortestNumberText(value)); }

// The caller uses value only when this returns true.
bool readNumber(const QLineEdit& edit, double& value) { return readFiniteNumber(edit.text().toStdString(), value); }

// A key that moves a slider, its release ending the move.
bool movesSlider(int key)
{
    // Home and End count too, since a QSlider jumps to its ends on them.
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down ||
           key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
}

}  // namespace

// One constant's row. rebuildRows creates its widgets after make_unique. A constant whose name
// appears again after a rebuild keeps its range.
struct CTuningWnd::Row {
    ProgramConstant constant;
    TuningRange range;
    QLabel* name;
    QSlider* slider;
    QLineEdit* value;
    QLineEdit* from;
    QLineEdit* to;
    QLabel* between;
    QCheckBox* logarithmic;

    // Lists every widget the row adds to the grid, so that rebuildRows can remove them all.
    QList<QWidget*> widgets() const { return {name, slider, value, from, between, to, logarithmic}; }
};

CTuningWnd::CTuningWnd(CEditTextWnd* editor, QWidget* parent)
    : QDockWidget(parent), editor_(editor), overlayBefore_(new QCheckBox(tr("前回の結果を重ねる"))),
      noConstants_(new QLabel(tr("定数がありません。定数は数値を一度だけ代入した名前です(K = 2; など)"))),
      grid_(new QGridLayout)
{
    setWindowTitle(tr("チューニング"));
    overlayBefore_->setToolTip(tr("スライダーを動かす前の曲線を薄く描いたままにします"));
    noConstants_->setWordWrap(true);
    auto* client = new QWidget;
    auto* layout = new QVBoxLayout(client);
    layout->addWidget(overlayBefore_);
    layout->addWidget(noConstants_);
    layout->addLayout(grid_);
    layout->addStretch();
    grid_->setColumnStretch(1, 1);
    grid_->setColumnStretch(3, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(client);
    setWidget(scroll);
    // The pane's own work areas, passed to programConstants and programWithNumber.
    allocWorkAreas(areas_);
    // Every change of the editor's text, including the pane's own edit in writeNumber, rereads the
    // constants.
    connect(editor_->editor()->document(), &QTextDocument::contentsChanged, this, &CTuningWnd::followProgram);
    // Fills the rows for the program already in the editor.
    followProgram();
}

CTuningWnd::~CTuningWnd() = default;

QStringList CTuningWnd::constantNames() const
{
    QStringList names;
    for (const auto& row : rows_)
        names << QString::fromStdString(row->constant.name);
    return names;
}

QSlider* CTuningWnd::slider(const QString& name) const
{
    const Row* row = rowNamed(name);
    return row ? row->slider : nullptr;
}

QLineEdit* CTuningWnd::valueEdit(const QString& name) const
{
    const Row* row = rowNamed(name);
    return row ? row->value : nullptr;
}

std::optional<TuningRange> CTuningWnd::range(const QString& name) const
{
    const Row* row = rowNamed(name);
    return row ? std::optional<TuningRange>(row->range) : std::nullopt;
}

QLineEdit* CTuningWnd::rangeEdit(const QString& name, bool upper) const
{
    const Row* row = rowNamed(name);
    return row ? (upper ? row->to : row->from) : nullptr;
}

QCheckBox* CTuningWnd::logarithmicBox(const QString& name) const
{
    const Row* row = rowNamed(name);
    return row ? row->logarithmic : nullptr;
}

// The rows follow the program; a slider being moved keeps the program it started from.
void CTuningWnd::followProgram()
{
    // While a slider moves, or while workAreasHeld reports false, the rows stay as they are.
    // finishDrag calls this again once the move ends.
    if (drag_ || !workAreasHeld(areas_))
        return;
    const std::vector<ProgramConstant> constants = programConstants(areas_, editor_->Text().toStdString());
    QStringList names;
    for (const ProgramConstant& constant : constants)
        names << QString::fromStdString(constant.name);
    // Rows are rebuilt only when the names differ in content or order; otherwise the existing
    // widgets are updated.
    if (names != constantNames())
        rebuildRows(constants);
    // rows_ now holds one row per constant in the same order, so index i matches.
    for (size_t i = 0; i < constants.size(); ++i)
        showConstant(*rows_[i], constants[i]);
    noConstants_->setVisible(rows_.empty());
}

// A row for each constant, those kept keeping their ranges.
void CTuningWnd::rebuildRows(const std::vector<ProgramConstant>& constants)
{
    std::vector<std::unique_ptr<Row>> rows;
    for (const ProgramConstant& constant : constants) {
        auto row = std::make_unique<Row>();
        row->constant = constant;
        const Row* kept = rowNamed(QString::fromStdString(constant.name));
        // A name seen before keeps its range; a new constant gets the default range around its
        // value.
        row->range = kept ? kept->range : defaultTuningRange(constant.value);
        rows.push_back(std::move(row));
    }
    // Later, since the edit that changed the program may have come from one of them.
    for (const auto& row : rows_)
        for (QWidget* widget : row->widgets()) {
            grid_->removeWidget(widget);
            widget->hide();
            widget->deleteLater();
        }
    rows_ = std::move(rows);
    for (size_t i = 0; i < rows_.size(); ++i) {
        Row& row = *rows_[i];
        // Each constant takes two grid lines: name, slider and value on the first, and from,
        // between, to and the check box on the second.
        const int line = 2 * static_cast<int>(i);
        row.name = new QLabel(QString::fromStdString(row.constant.name));
        row.slider = new QSlider(Qt::Horizontal);
        row.slider->setRange(0, kTuningSteps);
        row.slider->setSingleStep(kArrowStep);
        row.slider->setPageStep(kPageStep);
        // StrongFocus lets the slider take keys, so eventFilter sees its key and focus events.
        row.slider->setFocusPolicy(Qt::StrongFocus);
        // This filter is what catches Esc, key releases and loss of focus during a move.
        row.slider->installEventFilter(this);
        row.value = new QLineEdit;
        row.value->setToolTip(tr("値を入力して Enter でプログラムに書き込みます"));
        row.from = new QLineEdit;
        row.from->setToolTip(tr("スライダーの左端の値"));
        row.to = new QLineEdit;
        row.to->setToolTip(tr("スライダーの右端の値"));
        row.logarithmic = new QCheckBox(tr("対数"));
        row.logarithmic->setToolTip(tr("対数目盛(両端が正のとき)"));
        grid_->addWidget(row.name, line, 0);
        grid_->addWidget(row.slider, line, 1, 1, 3);
        grid_->addWidget(row.value, line, 4);
        grid_->addWidget(row.from, line + 1, 1);
        row.between = new QLabel(QStringLiteral("…"));
        grid_->addWidget(row.between, line + 1, 2);
        grid_->addWidget(row.to, line + 1, 3);
        grid_->addWidget(row.logarithmic, line + 1, 4);
        // The lambdas hold the Row by address, which stays fixed while its unique_ptr is in rows_.
        connect(row.slider, &QSlider::sliderPressed, this, [this, &row] { startDrag(row); });
        connect(row.slider, &QSlider::valueChanged, this, [this, &row] { sliderMoved(row); });
        // sliderPressed starts a mouse move; a move made with keys starts in sliderMoved instead.
        connect(row.slider, &QSlider::sliderReleased, this, &CTuningWnd::finishDrag);
        // Only Enter writes a typed value; leaving the field does not.
        connect(row.value, &QLineEdit::returnPressed, this, [this, &row] { valueTyped(row); });
        // editingFinished comes on Enter or on loss of focus.
        connect(row.from, &QLineEdit::editingFinished, this, [this, &row] { rangeTyped(row); });
        connect(row.to, &QLineEdit::editingFinished, this, [this, &row] { rangeTyped(row); });
        connect(row.logarithmic, &QCheckBox::toggled, this, [this, &row](bool on) { scaleChosen(row, on); });
    }
}

void CTuningWnd::showConstant(Row& row, const ProgramConstant& constant)
{
    row.constant = constant;
    // Either end of the range may be the larger. A value outside the range, as after an edit of
    // the program, gives the row the default range around that value.
    const bool withinRange = std::min(row.range.from, row.range.to) <= constant.value &&
                             constant.value <= std::max(row.range.from, row.range.to);
    if (!withinRange)
        row.range = defaultTuningRange(constant.value);
    showRange(row);
    showValue(row, constant.value);
}

void CTuningWnd::showRange(Row& row)
{
    row.from->setText(numberText(row.range.from));
    row.to->setText(numberText(row.range.to));
    // The blockers stop setChecked from calling scaleChosen, and setValue from calling
    // sliderMoved, which would start a move.
    const QSignalBlocker blocker(row.logarithmic);
    row.logarithmic->setEnabled(allowsLogarithmicScale(row.range));
    // The box shows unchecked while the range is not positive, but row.range.logarithmic keeps its
    // setting for when the range allows it.
    row.logarithmic->setChecked(row.range.logarithmic && allowsLogarithmicScale(row.range));
    const QSignalBlocker sliderBlocker(row.slider);
    row.slider->setValue(tuningPositionOf(row.range, row.constant.value));
}

void CTuningWnd::showValue(Row& row, double value) { row.value->setText(numberText(value)); }

CTuningWnd::Row* CTuningWnd::rowOf(const QObject* widget) const
{
    for (const auto& row : rows_)
        if (row->slider == widget)
            return row.get();
    return nullptr;
}

CTuningWnd::Row* CTuningWnd::rowNamed(const QString& name) const
{
    for (const auto& row : rows_)
        if (QString::fromStdString(row->constant.name) == name)
            return row.get();
    return nullptr;
}

// Esc gives up the move before the window's Esc (which cancels a run) sees
// it; letting go of a key or of the mouse ends the move, whichever made it.
bool CTuningWnd::eventFilter(QObject* watched, QEvent* event)
{
    // Only events of the slider being moved are handled here; all others pass on.
    if (!drag_ || rowOf(watched) != drag_->row)
        return QDockWidget::eventFilter(watched, event);
    switch (event->type()) {
    // Accepting ShortcutOverride stops Esc from triggering a shortcut, so the KeyPress reaches the
    // slider. Only the KeyPress gives up the move.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            break;
        event->accept();
        if (event->type() == QEvent::KeyPress)
            giveUpDrag();
        return true;
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat releases do not end the move, and neither do releases while the mouse still
        // holds the handle.
        if (movesSlider(key->key()) && !key->isAutoRepeat() && !drag_->row->slider->isSliderDown())
            finishDrag();
        break;
    }
    case QEvent::MouseButtonRelease:
        // A click beside the handle pages without pressing it: the move ends once the slider has had the release.
        QTimer::singleShot(0, this, [this] {
            if (drag_ && !drag_->row->slider->isSliderDown())
                finishDrag();
        });
        break;
    // Focus leaving the slider ends the move just as a release would.
    case QEvent::FocusOut: finishDrag(); break;
    default: break;
    }
    return QDockWidget::eventFilter(watched, event);
}

void CTuningWnd::sliderMoved(Row& row)
{
    // A move on another row's slider first ends the current move.
    if (drag_ && drag_->row != &row)
        finishDrag();
    if (!drag_)
        startDrag(row);
    // After Esc, a held mouse still moves the slider, but no more runs are asked for.
    if (!drag_->givenUp)
        tune(tuningValueAt(row.range, row.slider->value()));
}

void CTuningWnd::startDrag(Row& row)
{
    if (drag_)
        return;
    // The program text and the value from before the move are kept for writing at the end and for
    // Esc.
    drag_ = Drag{&row, editor_->Text().toStdString(), row.constant.value, std::nullopt, false};
    emit tuningStarted(overlayBefore_->isChecked());
}

// The number last tuned goes into the program, unless the move was given up
// or changed nothing.
void CTuningWnd::finishDrag()
{
    if (!drag_)
        return;
    // drag_ is cleared before writing, because writeNumber changes the document. followProgram,
    // which that change runs, would return early while drag_ is set.
    const Drag drag = *drag_;
    drag_.reset();
    // Example: a slider moved from 2 to 3 and back to 2 leaves tuned equal to valueBefore, so
    // nothing is written and the row is reset from its constant.
    if (!drag.givenUp && drag.tuned && *drag.tuned != drag.valueBefore)
        writeNumber(drag, *drag.tuned);
    else
        showConstant(*drag.row, drag.row->constant);
    // Picks up program changes that were skipped while the move was on.
    followProgram();
}

// Back to the number before the move, the analysis too; a mouse still
// pressed moves nothing more until it lets go.
void CTuningWnd::giveUpDrag()
{
    // A second Esc does nothing.
    if (drag_->givenUp)
        return;
    drag_->givenUp = true;
    Row& row = *drag_->row;
    showConstant(row, row.constant);
    // The analysis needs the old program back only if a run was asked for.
    if (drag_->tuned)
        emit programTuned(QString::fromStdString(drag_->programBefore));
    // With the mouse still down, the move ends on sliderReleased instead.
    if (!row.slider->isSliderDown())
        finishDrag();
}

void CTuningWnd::tune(double value)
{
    showValue(*drag_->row, value);
    // Each tuned program is made from the text saved at the start of the move, not from the
    // previous run's text.
    const std::optional<std::string> edited =
        programWithNumber(areas_, drag_->programBefore, drag_->row->constant.name, shortestNumberText(value));
    // When the number cannot be put in, the value text still shows it, but tuned keeps its last
    // number and no run is asked for.
    if (!edited)
        return;
    drag_->tuned = value;
    emit programTuned(QString::fromStdString(*edited));
}

// A number typed is a move of its own, written at once; beyond the range it gets a range around it.
void CTuningWnd::valueTyped(Row& row)
{
    double value = 0;
    // Unreadable text, or the value the constant already has, just restores the shown value.
    if (!readNumber(*row.value, value) || value == row.constant.value) {
        showValue(row, row.constant.value);
        return;
    }
    // Any other move ends first. The typed number then becomes a move of its own, written by
    // finishDrag like a slider's. The followProgram that the write triggers gives the row a new
    // range if the number lies outside the old one.
    finishDrag();
    startDrag(row);
    tune(value);
    finishDrag();
}

// A range whose ends are not two different numbers is not taken.
void CTuningWnd::rangeTyped(Row& row)
{
    double from = 0;
    double to = 0;
    // Both ends are read, so an edit of either field checks the pair, in either order. showRange
    // then puts back the kept range's texts if the pair was refused.
    if (readNumber(*row.from, from) && readNumber(*row.to, to) && from != to) {
        row.range.from = from;
        row.range.to = to;
    }
    showRange(row);
}

void CTuningWnd::scaleChosen(Row& row, bool logarithmic)
{
    // The setting is kept even when the range does not allow it; showRange and tuningValueAt treat
    // the range as linear then.
    row.range.logarithmic = logarithmic;
    showRange(row);
}

// The edit is made only on the program the move started from.
void CTuningWnd::writeNumber(const Drag& drag, double value)
{
    const std::string& program = drag.programBefore;
    // If the editor's text changed during the move, nothing is written, and the followProgram in
    // finishDrag shows the program as it now is.
    if (editor_->Text().toStdString() != program)
        return;
    // The constant's start and end are byte offsets into the UTF-8 text; this turns them into
    // QString positions for ReplaceText. Example: in a program starting "é=", byte offset 2 is
    // position 1.
    const auto position = [&program](size_t byte) {
        return static_cast<int>(QString::fromUtf8(program.data(), static_cast<qsizetype>(byte)).size());
    };
    editor_->ReplaceText(position(drag.row->constant.start), position(drag.row->constant.end), numberText(value));
}
