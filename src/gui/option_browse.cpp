/*
 * Falls back by a single level, without checking that the parent itself exists.
 */
#include "gui/option_browse.h"

#include "platform/file_system.h"
#include "platform/path_text.h"

namespace Gui {

std::string FolderBrowseStart(const std::string& cellText) {
    if (cellText.empty() || Platform::FolderExists(cellText)) return cellText;
    return Platform::ExtractFileDir(cellText);
}

}  // namespace Gui
