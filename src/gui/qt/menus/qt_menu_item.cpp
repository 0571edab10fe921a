#include "gui/qt/menus/qt_menu_item.h"

#include <QAction>
#include <QMenu>

namespace Gui {

// A sub-item may be cleared from within its own triggered signal (a recent
// project moves to the front when chosen), so actions are deleted later.
void QtMenuItem::ClearSubItems() {
    for (QAction* action : menu_->actions()) {
        menu_->removeAction(action);
        action->deleteLater();
    }
}

namespace {

// A "&" in a path is text, not a mnemonic.
QString MenuText(const std::string& caption) { return QString::fromStdString(caption).replace('&', "&&"); }

}  // namespace

void QtMenuItem::AddSubItem(const std::string& caption, std::function<void()> chosen) {
    QAction* action = menu_->addAction(MenuText(caption));
    QObject::connect(action, &QAction::triggered, action, [chosen = std::move(chosen)] { chosen(); });
}

void QtMenuItem::AddDisabledSubItem(const std::string& caption) {
    menu_->addAction(MenuText(caption))->setEnabled(false);
}

void QtMenuItem::AddSeparator() { menu_->addSeparator(); }

// A sub-menu shows as disabled in its parent through its menu action.
void QtMenuItem::SetEnabled(bool enabled) {
    menu_->setEnabled(enabled);
    menu_->menuAction()->setEnabled(enabled);
}

}  // namespace Gui
