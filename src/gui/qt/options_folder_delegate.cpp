/*
 * Passes the cell's text unchanged to the folder dialog and returns its answer.
 */
#include "gui/qt/options_folder_delegate.h"

#include "gui/qt/directory_dialog.h"

namespace Gui {

std::string OptionsFolderDelegate::Browse(const std::string& text) const {
    return InvokeDirectoryDialog(text, "Select Folder");
}

}  // namespace Gui
