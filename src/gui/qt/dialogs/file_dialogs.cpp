#include "gui/qt/dialogs/file_dialogs.h"

#include <QFileDialog>
#include <QUrl>

#include "gui/dialogs/dialog_folders.h"
#include "platform/file_system.h"
#include "platform/qt/host_paths.h"

namespace Gui {
namespace {

// Paths shown in a list may carry a note after " >"; it is not part of the path.
std::string WithoutNote(const std::string& path) { return path.substr(0, path.find(" >")); }

std::string DriveRoot(char letter) { return std::string(1, letter) + ":\\"; }

// The root of the first of paths whose drive exists; empty when none has one.
std::string ExistingDriveRoot(std::initializer_list<std::string> paths) {
    for (const std::string& path : paths) {
        const std::string absolute = path.empty() ? std::string() : Platform::AbsolutePath(path);
        if (absolute.size() >= 3 && absolute[1] == ':' && Platform::RootExists(absolute))
            return absolute.substr(0, 2) + "\\";
    }
    return {};
}

// Every drive in the side bar: on a host without drive letters the user
// still finds C:, D: and the others where they are kept.
void ShowDrives(QFileDialog& dialog) {
    QList<QUrl> drives;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (Platform::RootExists(DriveRoot(letter)))
            drives << QUrl::fromLocalFile(Platform::HostPathText(DriveRoot(letter)));
    if (!drives.isEmpty()) dialog.setSidebarUrls(drives);
}

// Without a folder that exists the dialog starts at the root of the path's
// drive, which a host without drive letters keeps in a folder of its own.
void StartIn(QFileDialog& dialog, const std::string& folder, const std::string& fileName,
             std::initializer_list<std::string> onDriveOf) {
    ShowDrives(dialog);
    const std::string start = folder.empty() ? ExistingDriveRoot(onDriveOf) : folder;
    const QString hostFolder = start.empty() ? QString() : Platform::HostPathText(Platform::AbsolutePath(start));
    if (!hostFolder.isEmpty()) dialog.setDirectory(hostFolder);
    dialog.selectFile(QString::fromStdString(fileName));
}

}  // namespace

void PrepareOpenDialog(QFileDialog& dialog, const std::string& path, const std::string& fallbackFolder) {
    const std::string file = WithoutNote(path);
    StartIn(dialog, InitialFolder(file, fallbackFolder), "", {file, fallbackFolder});
}

void PrepareSaveDialog(QFileDialog& dialog, const std::string& path, const std::string& fallbackFolder) {
    const FileAndFolder start = InitialFileAndFolder(path, fallbackFolder);
    StartIn(dialog, start.Folder, start.FileName, {path, fallbackFolder});
}

void PrepareFolderDialog(QFileDialog& dialog, const std::string& title, const std::string& folder) {
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setWindowTitle(QString::fromStdString(title));
    StartIn(dialog, InitialFolder("", folder), "", {folder});
}

std::string ChosenPath(const QFileDialog& dialog) {
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? std::string() : Platform::WindowsPathText(chosen.first());
}

}  // namespace Gui
