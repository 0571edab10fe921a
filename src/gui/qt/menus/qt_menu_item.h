#pragma once
// A Qt menu as the menu mediators fill it: its actions are the sub-items.

#include "gui/menus/menu_item.h"

class QMenu;

namespace Gui {

class QtMenuItem : public MenuItem {
public:
    // menu is not owned.
    explicit QtMenuItem(QMenu* menu) : menu_(menu) {}

    void ClearSubItems() override;
    void AddSubItem(const std::string& caption, std::function<void()> chosen) override;
    void AddDisabledSubItem(const std::string& caption) override;
    void AddSeparator() override;
    void SetEnabled(bool enabled) override;

private:
    QMenu* menu_;
};

}  // namespace Gui
