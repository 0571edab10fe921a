/*
 * Every change of the list passes through SetRecentList, which removes repeats, cuts the length
 * and rebuilds the menu. The entries hold positions in the list, so list and menu must change
 * together.
 */
#include "gui/menus/recent_menu_mediator.h"

#include <algorithm>

#include "platform/file_system.h"

namespace Gui {

RecentMenuMediator::RecentMenuMediator(MenuItem& menuItem, Observer& listener, std::size_t maximum)
    : menuItem_(menuItem), listener_(listener), maximum_(maximum) {}

void RecentMenuMediator::SetRecentList(const std::vector<std::string>& list) {
    std::vector<std::string> kept;
    for (const std::string& path : list) {
        // One entry more than the menu offers is kept, because the open project is left out: with
        // a maximum of 5, six paths still fill five entries.
        if (kept.size() == maximum_ + 1) break;
        if (std::find(kept.begin(), kept.end(), path) == kept.end()) kept.push_back(path);
    }
    list_ = std::move(kept);
    RefreshMenu();
}

void RecentMenuMediator::AddRecent(const std::string& path) {
    if (!path.empty()) PutInFront(path);
}

void RecentMenuMediator::SetOpenProject(const std::string& path) {
    openProject_ = path;
    RefreshMenu();
}

void RecentMenuMediator::PutInFront(const std::string& path) {
    std::vector<std::string> list{path};
    list.insert(list.end(), list_.begin(), list_.end());
    SetRecentList(list);
}

void RecentMenuMediator::SelectRecent(std::size_t index) {
    if (index >= list_.size()) return;
    // A copy, since the listener may change list_ while it opens the project.
    const std::string path = list_[index];
    listener_.OnRecentProjectSelected(path);
    PutInFront(path);
}

void RecentMenuMediator::RefreshMenu() {
    menuItem_.ClearSubItems();
    std::size_t shown = 0;
    // index runs over the whole list and shown counts the entries made, so a skipped project takes
    // no place.
    for (std::size_t index = 0; index < list_.size() && shown < maximum_; ++index) {
        if (list_[index] == openProject_) continue;
        if (Platform::FileExists(list_[index]))
            menuItem_.AddSubItem(list_[index], [this, index] { SelectRecent(index); });
        else
            menuItem_.AddDisabledSubItem(list_[index]);
        ++shown;
    }
    menuItem_.SetEnabled(shown > 0);
}

}  // namespace Gui
