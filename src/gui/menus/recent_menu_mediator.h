#pragma once
// The File menu's recent projects: the mediator owns the list (newest first,
// without repeats) and rebuilds the menu's entries from it. The project that
// is open is left out of the menu, and a listed file that has gone since is
// shown but cannot be chosen; the window asks for a fresh look each time the
// menu opens. Paths are compared as text.

#include <cstddef>
#include <string>
#include <vector>

#include "gui/menus/menu_item.h"

namespace Gui {

class RecentMenuMediator {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void OnRecentProjectSelected(const std::string& path) = 0;
    };

    // Neither menuItem nor listener is owned; the menu is left alone until a
    // list is set. At most maximum projects are offered.
    RecentMenuMediator(MenuItem& menuItem, Observer& listener, std::size_t maximum);

    // Takes list without its repeated paths and beyond maximum + 1 entries.
    void SetRecentList(const std::vector<std::string>& list);
    // Puts path in front (moving it when it is listed already); an empty path changes nothing.
    void AddRecent(const std::string& path);
    std::vector<std::string> GetRecentList() const { return list_; }

    // The project file that is open, never offered; empty when the open
    // project has no file yet.
    void SetOpenProject(const std::string& path);
    // Rebuilds the menu, looking again at which listed files exist.
    void RefreshMenu();

    // What choosing the sub-item of entry index does: the listener opens that
    // path, which then comes first. An index beyond the list does nothing.
    void SelectRecent(std::size_t index);

private:
    void PutInFront(const std::string& path);

    MenuItem& menuItem_;
    Observer& listener_;
    std::size_t maximum_;
    std::vector<std::string> list_;
    std::string openProject_;
};

}  // namespace Gui
