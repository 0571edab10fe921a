/*
 * Shows the options as a two-column table and decides how each value cell is edited. For every
 * cell it asks the model for the ParamKind and picks the delegate of that kind, which makes the
 * editor and writes the result back to the model. Keyboard and mouse both end up on value cells:
 * moveCursor steers the keys there, and currentChanged passes a clicked label on to its value. The
 * columns are sized to the width of the view, again after each resize.
 */
#include "gui/qt/option_grid_view.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>

#include "gui/qt/acquisition_system_delegate.h"
#include "gui/qt/check_box_delegate.h"
#include "gui/qt/integer_cell_delegate.h"
#include "gui/qt/option_grid_model.h"
#include "gui/qt/path_cell_delegate.h"
#include "gui/qt/text_cell_delegate.h"

namespace Gui {

// itemDelegateForIndex uses the ParamKind as an index into delegates_, so the order of this list
// must follow the values of that enum. The view is the parent of the delegates and deletes them.
OptionGridView::OptionGridView(OptionGridModel* model, QFileDialog* openDialog, QWidget* parent)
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
    // Column widths can be set only once setModel has given the header its columns.
    SizeOptionColumns();
}

QAbstractItemDelegate* OptionGridView::itemDelegateForIndex(const QModelIndex& index) const {
    const std::optional<ParamKind> kind = KindOf(index);
    // Labels and the row without a value have no kind and get the view's ordinary delegate.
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

void OptionGridView::CommitOpenEditor() {
    // Writes what is typed so far to the model and leaves the editor open. Without an open editor
    // on the current cell there is no widget, and nothing happens.
    if (QWidget* editor = indexWidget(currentIndex())) commitData(editor);
}

void OptionGridView::SizeOptionColumns() {
    setColumnWidth(OptionGridModel::LabelColumn, LabelColumnWidth);
    setColumnWidth(OptionGridModel::ValueColumn, width() - LabelColumnWidth - ColumnMargin);
}

// A drop-down list opens with the click that reaches its cell, not only with
// a second click on a selected cell.
bool OptionGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool clickOnList = event && event->type() == QEvent::MouseButtonRelease &&
                             KindOf(index) == ParamKind::AcquisitionSystem;
    // A first click on an unselected cell arrives with a trigger that opens no editor;
    // AllEditTriggers opens it regardless of the triggers set in the constructor. While an editor
    // is open the trigger stays as it came.
    if (clickOnList && state() != EditingState) trigger = AllEditTriggers;
    if (!QTableView::edit(index, trigger, event)) return false;
    // The list exists only after the base class has opened the editor, so it is looked up here and
    // not before.
    if (clickOnList)
        if (auto* list = qobject_cast<QComboBox*>(indexWidget(index))) list->showPopup();
    return true;
}

QModelIndex OptionGridView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    // With no current cell the row counts as -1, so MoveNext starts at row 0 and MovePrevious goes
    // nowhere. In a grid of five rows, MoveNext from row 4 and MovePrevious from row 0 give an
    // invalid index: the move does not wrap around.
    const int row = currentIndex().isValid() ? currentIndex().row() : -1;
    switch (cursorAction) {
        case MoveNext: return row + 1 < model()->rowCount() ? ValueCell(row + 1) : QModelIndex();
        case MovePrevious: return row > 0 ? ValueCell(row - 1) : QModelIndex();
        case MoveLeft:
        case MoveRight: return currentIndex();
        default: {
            // Up, Down, Home and the like keep the base class's row but land in the value column.
            const QModelIndex moved = QTableView::moveCursor(cursorAction, modifiers);
            return moved.isValid() ? ValueCell(moved.row()) : moved;
        }
    }
}

void OptionGridView::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter opens the editor of an editable cell. Check box cells are not editable, and an open
    // editor is left alone, so both fall through to the base class.
    if (enter && state() != EditingState && currentIndex().flags().testFlag(Qt::ItemIsEditable)) {
        QTableView::edit(currentIndex());
        return;
    }
    QTableView::keyPressEvent(event);
}

// A click on a label makes the value cell beside it current.
void OptionGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Setting the current index calls this method again, now with the value column, so the
    // redirection ends after one step.
    if (current.isValid() && current.column() == OptionGridModel::LabelColumn)
        setCurrentIndex(ValueCell(current.row()));
}

void OptionGridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    SizeOptionColumns();
}

}  // namespace Gui
