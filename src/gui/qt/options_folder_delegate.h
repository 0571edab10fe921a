#pragma once
// The editor of the Options dialog's folder cells: the folder as text with a
// "..." button that opens the folder dialog at the cell's folder.

#include <QStyledItemDelegate>

namespace Gui {

class OptionsFolderDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private slots:
    void CommitEditor();
};

}  // namespace Gui
