/*
 * Turns a check box cell over directly in the model, without an editor. The view passes events on
 * the cell to editorEvent, TurnsOver picks out those that count, and setData stores the opposite
 * check state.
 */
#include "gui/qt/options/check_box_delegate.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace Gui {
namespace {

// A click counts when the left button is released inside the cell, so dragging out before letting
// go changes nothing.
bool TurnsOver(const QEvent* event, const QStyleOptionViewItem& option) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        return mouse->button() == Qt::LeftButton && option.rect.contains(mouse->position().toPoint());
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        return key == Qt::Key_Space || key == Qt::Key_Select;
    }
    return false;
}

}  // namespace

QWidget* CheckBoxDelegate::createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const {
    return nullptr;
}

bool CheckBoxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) {
    // False tells the view that the event was not used here.
    if (!(index.flags() & Qt::ItemIsUserCheckable) || !TurnsOver(event, option)) return false;
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

}  // namespace Gui
