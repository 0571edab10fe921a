/*
 * Keeps the list of paths and the menu in step. Adding and selecting both pass through PutInFront
 * to SetRecentList, the one place that drops repeats, applies the limit and rebuilds the menu.
 */
#include "gui/recent_menu_mediator.h"

#include <algorithm>

namespace Gui {

RecentMenuMediator::RecentMenuMediator(MenuItem& menuItem, Observer& listener, std::size_t maximum)
    : menuItem_(menuItem), listener_(listener), maximum_(maximum) {}

void RecentMenuMediator::SetRecentList(const std::vector<std::string>& list) {
    std::vector<std::string> kept;
    for (const std::string& path : list) {
        // The extra entry is the first, which the menu omits: a maximum of 4 keeps 5.
        if (kept.size() == maximum_ + 1) break;
        if (std::find(kept.begin(), kept.end(), path) == kept.end()) kept.push_back(path);
    }
    list_ = std::move(kept);
    RebuildMenu();
}

void RecentMenuMediator::AddRecent(const std::string& path) {
    if (!path.empty()) PutInFront(path);
}

void RecentMenuMediator::PutInFront(const std::string& path) {
    std::vector<std::string> list{path};
    list.insert(list.end(), list_.begin(), list_.end());
    SetRecentList(list);
}

void RecentMenuMediator::SelectRecent(std::size_t index) {
    if (index >= list_.size()) return;
    // A copy, because the listener may change list_ during the call, which would leave a reference
    // dangling.
    const std::string path = list_[index];
    listener_.OnRecentProjectSelected(path);
    PutInFront(path);
}

void RecentMenuMediator::RebuildMenu() {
    menuItem_.ClearSubItems();
    menuItem_.SetEnabled(list_.size() > 1);
    for (std::size_t index = 1; index < list_.size(); ++index)
        menuItem_.AddSubItem(list_[index], [this, index] { SelectRecent(index); });
}

}  // namespace Gui
