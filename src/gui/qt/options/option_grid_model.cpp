/*
 * Holds the rows of the options grid and serves them to the view. The window sets the rows first
 * and then their cells, since SetRows empties every value and SetCells fills only rows that exist.
 * Edits come back from the delegates through setData, which alone emits cellEdited; Cells returns
 * the present values in row order.
 */
#include "gui/qt/options/option_grid_model.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

namespace Gui {

QFont OptionGridModel::LabelFont() {
    QFont bold;
    bold.setBold(true);
    return bold;
}

void OptionGridModel::SetRows(const std::vector<OptionRow>& rows) {
    beginResetModel();
    rows_.clear();
    for (const OptionRow& row : rows) rows_.push_back({QString::fromStdString(row.Label), true, row.Kind, {}});
    endResetModel();
}

void OptionGridModel::ShowNotInUse() {
    beginResetModel();
    // HasValue false makes data return nothing for the value cell, its kind included, and makes
    // flags and setData refuse editing.
    rows_.assign(1, Row{NotInUseLabel, false, ParamKind::Text, {}});
    endResetModel();
}

void OptionGridModel::SetCells(const std::vector<OptionCell>& cells) {
    // Surplus cells are ignored. With three cells and five rows, rows 0 to 2 are filled and
    // reported, and rows 3 and 4 stay as they are.
    const std::size_t count = std::min(cells.size(), rows_.size());
    for (std::size_t row = 0; row < count; ++row) rows_[row].Cell = cells[row];
    // Without a filled row the last index would be row -1, so nothing is reported.
    if (count > 0) emit dataChanged(index(0, ValueColumn), index(static_cast<int>(count) - 1, ValueColumn));
}

std::vector<OptionCell> OptionGridModel::Cells() const {
    std::vector<OptionCell> cells;
    for (const Row& row : rows_) cells.push_back(row.Cell);
    return cells;
}

int OptionGridModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invisible root has rows, and no cell has children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int OptionGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant OptionGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Row& row = rows_[index.row()];
    if (index.column() == LabelColumn) {
        if (role == Qt::DisplayRole) return row.Label;
        if (role == Qt::FontRole) return LabelFont();
        // Labels look like the fixed cells of a grid.
        if (role == Qt::BackgroundRole) return QGuiApplication::palette().button();
        return {};
    }
    if (!row.HasValue) return {};
    const bool checkBox = row.Kind == ParamKind::CheckBox;
    switch (role) {
        case Qt::DisplayRole:
        // A check box cell gives no text, so only its tick is drawn.
        case Qt::EditRole: return checkBox ? QVariant() : QVariant(QString::fromStdString(row.Cell.Text));
        case Qt::CheckStateRole: return checkBox ? QVariant(row.Cell.Checked ? Qt::Checked : Qt::Unchecked) : QVariant();
        case KindRole: return static_cast<int>(row.Kind);
        default: return {};
    }
}

// Only a real change counts as an edit: leaving a cell as it was changes nothing in the project.
bool OptionGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != ValueColumn || !rows_[index.row()].HasValue) return false;
    OptionCell& cell = rows_[index.row()].Cell;
    // The edit is made on a copy so that it can be compared with the stored cell before anything
    // changes.
    OptionCell edited = cell;
    if (role == Qt::EditRole)
        edited.Text = value.toString().toStdString();
    else if (role == Qt::CheckStateRole)
        edited.Checked = value.toInt() == Qt::Checked;
    else
        return false;
    // An unchanged value is accepted, hence true, but sends no signal.
    if (edited == cell) return true;
    // The cell is stored before the signals go out, so a listener that calls Cells already gets
    // the new value.
    cell = edited;
    emit dataChanged(index, index, {role});
    emit cellEdited(index.row());
    return true;
}

Qt::ItemFlags OptionGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Enabled is enough for a click to make a label current, which OptionGridView::currentChanged
    // needs in order to move on to the value cell.
    if (index.column() == LabelColumn) return Qt::ItemIsEnabled;
    const Row& row = rows_[index.row()];
    if (!row.HasValue) return Qt::ItemIsEnabled;
    // A check box is only checkable, not editable, so its changes arrive as a check state and
    // never as text from an editor.
    const Qt::ItemFlags editing = row.Kind == ParamKind::CheckBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | editing;
}

}  // namespace Gui
