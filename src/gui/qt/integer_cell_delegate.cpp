#include "gui/qt/integer_cell_delegate.h"

#include <QLineEdit>

namespace Gui {

QWidget* IntegerCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    // A number pad on touch keyboards; typing anything else stays possible.
    edit->setInputMethodHints(Qt::ImhPreferNumbers);
    return edit;
}

void IntegerCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* edit = static_cast<QLineEdit*>(editor);
    edit->setText(index.data(Qt::EditRole).toString());
    // A key that opens the editor replaces the number, as in a spreadsheet.
    edit->selectAll();
}

void IntegerCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

void IntegerCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

}  // namespace Gui
