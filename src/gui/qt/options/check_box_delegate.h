#pragma once
// The value cell of a CheckBox row: a tick that a click anywhere in the cell,
// or Space, turns over. It has no editor of its own; the tick is the cell's
// check state.

#include <QStyledItemDelegate>

namespace Gui {

class CheckBoxDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};

}  // namespace Gui
