#pragma once
// The value cell of a Folder or File row: the path as text with a "..."
// button. What the button asks for is the kind's own (FolderCellDelegate,
// FileCellDelegate); a path it brings back is entered into the cell at once,
// as if the user had typed it and left the cell.

#include <QStyledItemDelegate>
#include <string>

namespace Gui {

class SharedOpenDialog;

class PathCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    // The cell's new text for a cell holding text; empty leaves the cell as it is.
    virtual std::string Browse(const std::string& text) const = 0;

private slots:
    void BrowseClicked();
    void CommitEditor();
};

// Starts the folder dialog at the cell's folder (its nearest existing parent
// when the folder does not exist); the folder chosen with OK becomes the cell
// text, and Cancel leaves the cell as it was.
class FolderCellDelegate : public PathCellDelegate {
    Q_OBJECT
public:
    using PathCellDelegate::PathCellDelegate;

protected:
    std::string Browse(const std::string& text) const override;
};

// Asks for a file with openDialog (not owned), started at the cell's path.
class FileCellDelegate : public PathCellDelegate {
    Q_OBJECT
public:
    FileCellDelegate(SharedOpenDialog* openDialog, QObject* parent) : PathCellDelegate(parent), openDialog_(openDialog) {}

protected:
    std::string Browse(const std::string& text) const override;

private:
    SharedOpenDialog* openDialog_;
};

}  // namespace Gui
