/*
 * Edits a cell's text in a line edit: the view has the editor created, filled from the model's
 * EditRole, and on commit written back under the same role.
 */
#include "gui/qt/options/text_cell_delegate.h"

#include <QLineEdit>

#include "gui/qt/options/single_line_validator.h"

namespace Gui {

QWidget* TextCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    // The line edit owns its validator, so both go when the view deletes the editor.
    edit->setValidator(new SingleLineValidator(edit));
    return edit;
}

void TextCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* edit = static_cast<QLineEdit*>(editor);
    edit->setText(index.data(Qt::EditRole).toString());
    // A key that opens the editor replaces the text, as in a spreadsheet.
    edit->selectAll();
}

void TextCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

void TextCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const {
    // The editor covers exactly the cell's rectangle, and having no frame leaves that space to the
    // text.
    editor->setGeometry(option.rect);
}

}  // namespace Gui
