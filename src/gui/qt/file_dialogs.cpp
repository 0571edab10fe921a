/*
 * Turns a Windows path into the starting folder and file name of a Qt file dialog, and the user's
 * choice back into a Windows path. The Prepare functions differ in how they find the folder, then
 * all hand it to StartIn. Running the dialog is left to the caller, as is the accept mode.
 */
#include "gui/qt/file_dialogs.h"

#include <QFileDialog>

#include "gui/dialog_folders.h"
#include "platform/file_system.h"
#include "platform/qt/host_paths.h"

namespace Gui {
namespace {

// Paths shown in a list may carry a note after " >"; it is not part of the path.
std::string WithoutNote(const std::string& path) { return path.substr(0, path.find(" >")); }

// The folder is set before the name, since a bare name is looked up in the dialog's current
// folder. An empty folder, or an empty host path for it, leaves the dialog's folder as it is.
void StartIn(QFileDialog& dialog, const std::string& folder, const std::string& fileName) {
    const QString hostFolder = folder.empty() ? QString() : Platform::HostPathText(Platform::AbsolutePath(folder));
    if (!hostFolder.isEmpty()) dialog.setDirectory(hostFolder);
    dialog.selectFile(QString::fromStdString(fileName));
}

}  // namespace

void PrepareOpenDialog(QFileDialog& dialog, const std::string& path, const std::string& fallbackFolder) {
    StartIn(dialog, InitialFolder(WithoutNote(path), fallbackFolder), "");
}

void PrepareSaveDialog(QFileDialog& dialog, const std::string& path, const std::string& fallbackFolder) {
    const FileAndFolder start = InitialFileAndFolder(path, fallbackFolder);
    StartIn(dialog, start.Folder, start.FileName);
}

void PrepareFolderDialog(QFileDialog& dialog, const std::string& title, const std::string& folder) {
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setWindowTitle(QString::fromStdString(title));
    // The folder goes in as the fallback of an empty path.
    StartIn(dialog, InitialFolder("", folder), "");
}

std::string ChosenPath(const QFileDialog& dialog) {
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? std::string() : Platform::WindowsPathText(chosen.first());
}

}  // namespace Gui
