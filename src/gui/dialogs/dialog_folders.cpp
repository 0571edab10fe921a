/*
 * Picks a start folder by trying the path first and the fallback last. Both public functions first
 * blank out a path with forbidden characters, so the later tests see either usable text or an
 * empty string. They differ in that one yields a folder alone and the other also keeps the file
 * name.
 */
#include "gui/dialogs/dialog_folders.h"

#include "platform/file_system.h"
#include "platform/path_text.h"

namespace Gui {
namespace {

std::string Usable(const std::string& path) { return Platform::HasInvalidPathCharacters(path) ? "" : path; }

// An empty folder is returned as it is and never reaches AbsolutePath.
std::string UsableFallback(const std::string& folder) {
    const std::string usable = Usable(folder);
    return usable.empty() ? usable : Platform::AbsolutePath(usable);
}

std::string ExistingFolderOrEmpty(const std::string& folder) {
    return Platform::FolderExists(folder) ? folder : "";
}

// The folder that holds path; a file at the root of a drive lies in "X:\", not in "X:".
std::string FolderPart(const std::string& path) {
    std::string folder = Platform::ExtractFileDir(path);
    if (folder.size() == 2 && folder[1] == ':') folder += '\\';
    return folder;
}

}  // namespace

std::string InitialFolder(const std::string& path, const std::string& fallbackFolder) {
    const std::string p = Usable(path);
    const std::string fallback = UsableFallback(fallbackFolder);
    if (p.empty()) return ExistingFolderOrEmpty(fallback);
    if (Platform::FileExists(p)) return FolderPart(p);
    if (Platform::FolderExists(p)) return p;
    // A bare file name has no folder part, so it goes on to the fallback.
    if (const std::string folder = FolderPart(p); !folder.empty() && Platform::FolderExists(folder)) return folder;
    return ExistingFolderOrEmpty(fallback);
}

FileAndFolder InitialFileAndFolder(const std::string& path, const std::string& fallbackFolder) {
    const std::string p = Usable(path);
    const std::string fallback = UsableFallback(fallbackFolder);
    if (p.empty()) return {"", ExistingFolderOrEmpty(fallback)};
    if (Platform::FolderExists(p)) return {"", p};
    const std::string fileName = Platform::ExtractFileName(p);
    if (const std::string folder = FolderPart(p); !folder.empty() && Platform::FolderExists(folder))
        return {fileName, folder};
    return {fileName, ExistingFolderOrEmpty(fallback)};
}

}  // namespace Gui
