#include "gui/qt/options/path_cell_delegate.h"

#include <QFileDialog>

#include "gui/options/option_browse.h"
#include "gui/qt/dialogs/directory_dialog.h"
#include "gui/qt/dialogs/file_dialogs.h"
#include "gui/qt/dialogs/shared_open_dialog.h"
#include "gui/qt/options/path_browse_edit.h"

namespace Gui {

QWidget* PathCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
    auto* editor = new PathBrowseEdit(parent);
    editor->setAutoFillBackground(true);
    connect(editor, &PathBrowseEdit::browseClicked, this, &PathCellDelegate::BrowseClicked);
    connect(editor, &PathBrowseEdit::editingFinished, this, &PathCellDelegate::CommitEditor);
    return editor;
}

void PathCellDelegate::BrowseClicked() {
    auto* editor = qobject_cast<PathBrowseEdit*>(sender());
    const std::string chosen = Browse(editor->text().toStdString());
    if (chosen.empty()) return;
    editor->setText(QString::fromStdString(chosen));
    emit commitData(editor);
}

// The text is entered when it is left (Return, or the focus moving on); the
// editor itself stays until the grid moves to another cell.
void PathCellDelegate::CommitEditor() { emit commitData(qobject_cast<QWidget*>(sender())); }

void PathCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    static_cast<PathBrowseEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
}

void PathCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    model->setData(index, static_cast<PathBrowseEdit*>(editor)->text(), Qt::EditRole);
}

void PathCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

// The folder dialog answers a Cancel with its starting folder, which for a
// missing folder is a parent: that must not replace what the cell holds.
std::string FolderCellDelegate::Browse(const std::string& text) const {
    bool accepted = false;
    const std::string chosen = InvokeDirectoryDialog(FolderBrowseStart(text), "Select Folder", accepted);
    return accepted ? chosen : std::string();
}

std::string FileCellDelegate::Browse(const std::string& text) const {
    QFileDialog& dialog = openDialog_->Get();
    dialog.setWindowTitle(tr("Select File"));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(tr("All files (*)"));
    PrepareOpenDialog(dialog, text, "");
    return dialog.exec() == QDialog::Accepted ? ChosenPath(dialog) : text;
}

}  // namespace Gui
