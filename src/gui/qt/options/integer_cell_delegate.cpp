/*
 * Edits a whole number in a frameless line edit. The validator limits what can be typed, and the
 * text passes between model and editor as it stands, with no conversion to a number here.
 */
#include "gui/qt/options/integer_cell_delegate.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace Gui {
namespace {

// Nine digits reach at most 999999999, below the 32-bit limit of 2147483647, which ten digits can
// pass. The lower bound of 0 lets the user empty the cell.
const QRegularExpression WholeNumberDigits(QStringLiteral("[0-9]{0,9}"));

}  // namespace

QWidget* IntegerCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    // The validator is a child of the editor and goes away with it.
    edit->setValidator(new QRegularExpressionValidator(WholeNumberDigits, edit));
    edit->setInputMethodHints(Qt::ImhDigitsOnly);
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
