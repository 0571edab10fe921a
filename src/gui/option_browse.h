#pragma once
// Where the browse button of a Folder row starts: the cell's folder, or,
// when that folder does not exist, its parent (the path without its last
// part). An empty cell starts wherever the folder dialog starts.

#include <string>

namespace Gui {

std::string FolderBrowseStart(const std::string& cellText);

}  // namespace Gui
