#pragma once
// The value cell of an Integer row: an editor that takes digits only, at most
// nine of them, so that what the user sees is the number the page reads (an
// emptied cell reads as 0). Letters would otherwise become 0 unseen, and ten
// digits may not fit the whole number a page holds.

#include <QStyledItemDelegate>

namespace Gui {

class IntegerCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};

}  // namespace Gui
