#pragma once
// The value cell of the project type: a drop-down list of the acquisition
// systems in display order, 20 items at a time. Choosing an item enters it and
// closes the list; the grid opens the list on the first click.

#include <QStyledItemDelegate>

namespace Gui {

class AcquisitionSystemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int VisibleItems = 20;

    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private slots:
    void ItemChosen();
};

}  // namespace Gui
