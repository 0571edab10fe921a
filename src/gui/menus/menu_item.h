#pragma once
// A menu item with sub-items, as the menu mediators fill it. The desktop
// program puts a Qt menu behind it; tests a recording fake. Choosing a
// sub-item calls the function it was added with.

#include <functional>
#include <string>

namespace Gui {

class MenuItem {
public:
    virtual ~MenuItem() = default;

    // Removing a sub-item from within its own chosen function is allowed.
    virtual void ClearSubItems() = 0;
    virtual void AddSubItem(const std::string& caption, std::function<void()> chosen) = 0;
    // Shown greyed: there, but not to be chosen.
    virtual void AddDisabledSubItem(const std::string& caption) = 0;
    virtual void AddSeparator() = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace Gui
