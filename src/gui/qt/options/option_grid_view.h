#pragma once
// The options grid: labels in a fixed first column, value cells in the second,
// each value cell edited by the delegate of its row's kind. The cursor stays
// in the value column: Tab and Shift+Tab move down and up (and out of the grid
// at either end), Enter or F2 opens the editor, a typed key starts editing, and
// the project type's list opens on the first click, and a Folder or File cell
// shows its browse button as soon as it is current. No scroll bars: a page
// always fits. The label column is as wide as the longest label of any page,
// but leaves the values half the grid; the grid is never so narrow that the
// values have no room. A label or value cut short shows its whole text as a
// tool tip.

#include <QTableView>
#include <array>
#include <optional>

#include "gui/options/option_pages.h"

namespace Gui {

class OptionGridModel;
class SharedOpenDialog;

class OptionGridView : public QTableView {
    Q_OBJECT
public:
    static constexpr int LabelColumnWidth = 250;  // at the least
    static constexpr int ColumnMargin = 4;
    static constexpr int MinimumValueWidth = 200;  // pixels left for the values at the least

    // openDialog (not owned) serves the browse button of File rows.
    OptionGridView(OptionGridModel* model, SharedOpenDialog* openDialog, QWidget* parent = nullptr);

    // Enters what an open editor holds, as leaving the cell would.
    void CommitOpenEditor();
    // Labels as wide as the longest (at least 250 pixels, at most half the
    // grid), the values the rest of the grid less 4.
    void SizeOptionColumns();

    QAbstractItemDelegate* itemDelegateForIndex(const QModelIndex& index) const override;
    QSize minimumSizeHint() const override;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // None for labels and the "< not in use >" row.
    static std::optional<ParamKind> KindOf(const QModelIndex& index);
    QModelIndex ValueCell(int row) const;
    // The column width that shows label whole.
    int LabelColumnWidthFor(const QString& label) const;
    int WidestLabelColumnWidth() const;
    bool IsCut(const QModelIndex& cell) const;

    std::array<QAbstractItemDelegate*, 6> delegates_;  // by ParamKind
};

}  // namespace Gui
