#include "gui/qt/options_folder_delegate.h"

#include "gui/qt/directory_dialog.h"
#include "gui/qt/path_browse_edit.h"

namespace Gui {

QWidget* OptionsFolderDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
    auto* editor = new PathBrowseEdit(parent);
    connect(editor, &PathBrowseEdit::browseClicked, editor, [editor] {
        const std::string folder = InvokeDirectoryDialog(editor->text().toStdString(), "Select Folder");
        if (!folder.empty()) editor->setText(QString::fromStdString(folder));
    });
    connect(editor, &PathBrowseEdit::editingFinished, this, &OptionsFolderDelegate::CommitEditor);
    return editor;
}

// Leaving the text, also for the folder dialog, hands it to the grid; the
// editor stays open until the grid moves on.
void OptionsFolderDelegate::CommitEditor() { emit commitData(qobject_cast<QWidget*>(sender())); }

void OptionsFolderDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    static_cast<PathBrowseEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
}

void OptionsFolderDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    model->setData(index, static_cast<PathBrowseEdit*>(editor)->text(), Qt::EditRole);
}

void OptionsFolderDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                 const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

}  // namespace Gui
