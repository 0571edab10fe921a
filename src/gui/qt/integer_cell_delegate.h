#pragma once
// The value cell of an Integer row: text, so that whatever is typed reaches
// the page as typed and is read there as a whole number (blanks around it
// dropped, 0 when it is none); the cell then shows the number.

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
