/*
 * Shows option rows as a two-column table whose editing depends on the kind the model reports for
 * a cell. KindOf reads that kind, itemDelegateForIndex turns it into one of the delegates built in
 * the constructor, and edit uses it to open some editors sooner than the base view would.
 * moveCursor and currentChanged both send the cursor to the value column. Column widths are
 * computed from the label texts and the view's width, and computed again on each resize.
 */
#include "gui/qt/options/option_grid_view.h"

#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>
#include <algorithm>

#include "gui/qt/options/acquisition_system_delegate.h"
#include "gui/qt/options/check_box_delegate.h"
#include "gui/qt/options/integer_cell_delegate.h"
#include "gui/qt/options/option_grid_model.h"
#include "gui/qt/options/path_cell_delegate.h"
#include "gui/qt/options/text_cell_delegate.h"

namespace Gui {

OptionGridView::OptionGridView(OptionGridModel* model, SharedOpenDialog* openDialog, QWidget* parent)
    : QTableView(parent),
      delegates_{new CheckBoxDelegate(this),          new FolderCellDelegate(this),
                 new FileCellDelegate(openDialog, this), new AcquisitionSystemDelegate(this),
                 new IntegerCellDelegate(this),       new TextCellDelegate(this)} {
    // The view listens only to delegates it was given with setItemDelegate*;
    // these are chosen per cell instead.
    for (QAbstractItemDelegate* delegate : delegates_) {
        connect(delegate, &QAbstractItemDelegate::commitData, this, &OptionGridView::commitData);
        connect(delegate, &QAbstractItemDelegate::closeEditor, this, &OptionGridView::closeEditor);
    }
    // The model has to be set before SizeOptionColumns runs: the header has no sections to resize
    // until a model supplies the columns.
    setModel(model);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    setWordWrap(false);
    SizeOptionColumns();
}

// The kind's number is the index into delegates_, so the order of the list in the constructor must
// follow the order of ParamKind. Adding or moving a kind means changing both, and the array's size
// too. A cell without a kind gets the base view's delegate.
QAbstractItemDelegate* OptionGridView::itemDelegateForIndex(const QModelIndex& index) const {
    const std::optional<ParamKind> kind = KindOf(index);
    return kind ? delegates_[static_cast<std::size_t>(*kind)] : QTableView::itemDelegateForIndex(index);
}

std::optional<ParamKind> OptionGridView::KindOf(const QModelIndex& index) {
    const QVariant kind = index.data(OptionGridModel::KindRole);
    if (!kind.isValid()) return std::nullopt;
    return static_cast<ParamKind>(kind.toInt());
}

QModelIndex OptionGridView::ValueCell(int row) const {
    return model()->index(row, OptionGridModel::ValueColumn);
}

// indexWidget gives the editor open on the current cell, or null when there is none, and then
// nothing happens. Committing writes the value to the model but does not close the editor.
void OptionGridView::CommitOpenEditor() {
    if (QWidget* editor = indexWidget(currentIndex())) commitData(editor);
}

// The delegate's text margin on both sides, and the grid line.
int OptionGridView::LabelColumnWidthFor(const QString& label) const {
    // For example, a style margin of 2 gives 3 on each side, so a 260 pixel label with the grid
    // shown needs 260 + 6 + 1 = 267.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int gridLine = showGrid() ? 1 : 0;
    return QFontMetrics(OptionGridModel::LabelFont()).horizontalAdvance(label) + 2 * margin + gridLine;
}

// One width for every page, so that the values do not move as pages change.
int OptionGridView::WidestLabelColumnWidth() const {
    // Starting from the minimum keeps the result at 250 or more even when all labels are short.
    int widest = LabelColumnWidth;
    for (int32_t page = ProjectPage; page < OptionPageCount; ++page)
        for (const OptionRow& row : OptionRows(page))
            widest = std::max(widest, LabelColumnWidthFor(QString::fromStdString(row.Label)));
    return widest;
}

// Compares the width the delegate asks for with the width the cell has; an exact fit is not cut,
// and an empty cell never is.
bool OptionGridView::IsCut(const QModelIndex& cell) const {
    return !cell.data().toString().isEmpty() && sizeHintForIndex(cell).width() > visualRect(cell).width();
}

// Below this the value column would shrink to nothing beside the labels.
QSize OptionGridView::minimumSizeHint() const {
    const int width = LabelColumnWidth + MinimumValueWidth + ColumnMargin + 2 * frameWidth();
    return {width, QTableView::minimumSizeHint().height()};
}

void OptionGridView::SizeOptionColumns() {
    // In a grid 600 wide, a widest label of 320 is held to max(250, 300) = 300, leaving 600 - 300
    // - 4 = 296 for the values. At 800 wide the label gets its full 320 and the values 476.
    const int labels = std::min(WidestLabelColumnWidth(), std::max(LabelColumnWidth, width() / 2));
    setColumnWidth(OptionGridModel::LabelColumn, labels);
    setColumnWidth(OptionGridModel::ValueColumn, width() - labels - ColumnMargin);
}

bool OptionGridView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QTableView::viewportEvent(event);
    // The event is answered here entirely, so the base view's own tool tip handling does not run.
    // Passing the cell's rectangle makes the tip vanish once the mouse leaves that cell.
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    if (index.isValid() && IsCut(index))
        QToolTip::showText(help->globalPos(), index.data().toString(), viewport(), visualRect(index));
    else
        QToolTip::hideText();
    return true;
}

// A drop-down list opens with the click that reaches its cell, not only with
// a second click on a selected cell; a path cell opens as it becomes current,
// so that its browse button shows.
bool OptionGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const std::optional<ParamKind> kind = KindOf(index);
    const bool clickOnList =
        event && event->type() == QEvent::MouseButtonRelease && kind == ParamKind::AcquisitionSystem;
    const bool pathBecameCurrent =
        trigger == CurrentChanged && (kind == ParamKind::Folder || kind == ParamKind::File);
    // AllEditTriggers gets past the view's configured triggers, which do not include
    // CurrentChanged. The base still refuses a cell that is not editable. While another editor is
    // open the trigger stays as it came.
    if ((clickOnList || pathBecameCurrent) && state() != EditingState) trigger = AllEditTriggers;
    if (!QTableView::edit(index, trigger, event)) return false;
    // The combo box exists only once the base call has opened the editor, so the list can drop
    // down no earlier than this.
    if (clickOnList)
        if (auto* list = qobject_cast<QComboBox*>(indexWidget(index))) list->showPopup();
    return true;
}

QModelIndex OptionGridView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    // Without a current cell the row counts as -1, so MoveNext starts at row 0 and MovePrevious
    // finds nothing. In a grid of 5 rows, MoveNext from row 4 tests 5 < 5 and returns an invalid
    // index, which lets Tab leave the grid.
    const int row = currentIndex().isValid() ? currentIndex().row() : -1;
    switch (cursorAction) {
        case MoveNext: return row + 1 < model()->rowCount() ? ValueCell(row + 1) : QModelIndex();
        case MovePrevious: return row > 0 ? ValueCell(row - 1) : QModelIndex();
        case MoveLeft:
        case MoveRight: return currentIndex();
        default: {
            // For the other moves, such as Up, Down or Page Down, the base picks the row and only
            // the column is replaced.
            const QModelIndex moved = QTableView::moveCursor(cursorAction, modifiers);
            return moved.isValid() ? ValueCell(moved.row()) : moved;
        }
    }
}

void OptionGridView::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // With no current cell the invalid index has no flags, so the key goes on to the base view.
    if (enter && state() != EditingState && currentIndex().flags().testFlag(Qt::ItemIsEditable)) {
        // The qualified name is needed because the three-argument override hides the base's
        // one-argument edit.
        QTableView::edit(currentIndex());
        return;
    }
    QTableView::keyPressEvent(event);
}

// A click on a label makes the value cell beside it current.
void OptionGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Moving to the value cell calls this method a second time; the column test then fails, which
    // ends the recursion.
    QTableView::currentChanged(current, previous);
    if (current.isValid() && current.column() == OptionGridModel::LabelColumn)
        setCurrentIndex(ValueCell(current.row()));
}

void OptionGridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    SizeOptionColumns();
}

}  // namespace Gui
