#pragma once
// Setting up Qt's open, save and folder dialogs from the core's Windows paths,
// and reading back what the user chose. Every drive shows in the dialog's side
// bar. A starting folder that cannot be found starts the dialog at the root of
// the path's drive; without a drive either, where Qt starts it.

#include <string>

class QFileDialog;

namespace Gui {

// Starts in InitialFolder of path (cut before any " >" note) with no file
// name; fallbackFolder is used as InitialFolder uses it.
void PrepareOpenDialog(QFileDialog& dialog, const std::string& path, const std::string& fallbackFolder);

// Starts in the folder and with the file name of InitialFileAndFolder.
void PrepareSaveDialog(QFileDialog& dialog, const std::string& path, const std::string& fallbackFolder);

// Picks folders, titled title, starting in folder when it exists.
void PrepareFolderDialog(QFileDialog& dialog, const std::string& title, const std::string& folder);

// The Windows path of the first file or folder chosen; empty when none.
std::string ChosenPath(const QFileDialog& dialog);

}  // namespace Gui
