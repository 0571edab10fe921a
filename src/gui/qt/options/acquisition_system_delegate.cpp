/*
 * Edits the project type through a drop-down list. The view has createEditor fill the list and
 * setEditorData select the cell's present text; choosing an item runs ItemChosen, whose commitData
 * signal leads to setModelData and whose closeEditor signal then ends the edit.
 */
#include "gui/qt/options/acquisition_system_delegate.h"

#include <QComboBox>

#include "app/project/acquisition_systems.h"

namespace Gui {

QWidget* AcquisitionSystemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                 const QModelIndex&) const {
    auto* list = new QComboBox(parent);
    std::vector<std::string> names;
    App::FillAcquisitionSystemList(names);
    for (const std::string& name : names) list->addItem(QString::fromStdString(name));
    list->setMaxVisibleItems(VisibleItems);
    // activated comes only from the user's choice, so the selection made by setEditorData commits
    // nothing.
    connect(list, &QComboBox::activated, this, &AcquisitionSystemDelegate::ItemChosen);
    return list;
}

void AcquisitionSystemDelegate::ItemChosen() {
    // The slot gets no editor passed in; sender() is the list that was used, and is valid only
    // while a signal is calling.
    auto* list = qobject_cast<QWidget*>(sender());
    // The commit must come first, as closing gives up the editor whose text is read.
    emit commitData(list);
    emit closeEditor(list);
}

void AcquisitionSystemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* list = static_cast<QComboBox*>(editor);
    // A text that is not in the list gives -1, which selects nothing.
    list->setCurrentIndex(list->findText(index.data(Qt::EditRole).toString()));
}

void AcquisitionSystemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                             const QModelIndex& index) const {
    model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}

void AcquisitionSystemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                     const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

}  // namespace Gui
