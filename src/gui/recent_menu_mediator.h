#pragma once
// The File menu's recent projects: the mediator owns the list (the current
// project first, then the earlier ones, newest first, without repeats) and
// rebuilds the menu's entries from it. The current project is left out of the
// menu because it is already open. Paths are compared as text; whether a file
// still exists is checked only when the user picks it.

#include <cstddef>
#include <string>
#include <vector>

#include "gui/menu_item.h"

namespace Gui {

class RecentMenuMediator {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void OnRecentProjectSelected(const std::string& path) = 0;
    };

    // Neither menuItem nor listener is owned; the menu is left alone until a list is set.
    RecentMenuMediator(MenuItem& menuItem, Observer& listener, std::size_t maximum);

    // Takes list without its repeated paths and beyond maximum + 1 entries,
    // and shows entries 1 onwards; a list of one entry or none disables the item.
    void SetRecentList(const std::vector<std::string>& list);
    // Puts path in front (moving it when it is listed already); an empty path changes nothing.
    void AddRecent(const std::string& path);
    std::vector<std::string> GetRecentList() const { return list_; }

    // What choosing the sub-item of entry index does: the listener opens that
    // path, which then comes first. An index beyond the list does nothing.
    void SelectRecent(std::size_t index);

private:
    void PutInFront(const std::string& path);
    void RebuildMenu();

    MenuItem& menuItem_;
    Observer& listener_;
    std::size_t maximum_;
    std::vector<std::string> list_;
};

}  // namespace Gui
