/*
 * Climbs from a cell's folder to its parents until one exists.
 */
#include "gui/options/option_browse.h"

#include "platform/file_system.h"
#include "platform/path_text.h"

namespace Gui {

std::string FolderBrowseStart(const std::string& cellText) {
    std::string folder = cellText;
    while (!folder.empty() && !Platform::FolderExists(folder)) {
        std::string parent = Platform::ExtractFileDir(folder);
        // A path that is its own parent can climb no further; without this exit the loop would
        // never end.
        if (parent == folder) return "";
        folder = std::move(parent);
    }
    return folder;
}

}  // namespace Gui
