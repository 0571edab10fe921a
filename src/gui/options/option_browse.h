#pragma once
// Where the browse button of a folder cell starts: the cell's folder, or,
// when that folder does not exist, its nearest existing parent. An empty
// cell, or one with no existing parent at all, starts wherever the folder
// dialog starts.

#include <string>

namespace Gui {

std::string FolderBrowseStart(const std::string& cellText);

}  // namespace Gui
