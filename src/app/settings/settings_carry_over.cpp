/*
 * Copies a settings file to its new place once, reading it whole before anything is made there, so
 * an unreadable source leaves no folder behind.
 */
#include "app/settings/settings_carry_over.h"

#include "platform/drive_map.h"
#include "platform/new_file.h"
#include "platform/path_text.h"

namespace App {

Platform::FileResult CarryOverSettingsFile(const std::string& from, const std::string& to) {
    // A folder under the target's name also counts as taken, and the result is still success.
    if (Platform::FileExists(to) || Platform::FolderExists(to) || !Platform::FileExists(from))
        return Platform::FileResult::Success();
    std::string reason;
    const std::optional<std::string> bytes = Platform::ReadWholeFile(from, &reason);
    if (!bytes) return Platform::FileResult::Failure(reason);
    // The target's folder must exist before the file can be created in it.
    if (Platform::FileResult made = Platform::CreateFolders(Platform::ExtractFileDir(to)); !made) return made;
    const std::optional<std::filesystem::path> host = Platform::ToHostPath(to);
    if (!host) return Platform::FileResult::Failure(Platform::PathProblem(to));
    const Platform::FileResult created = Platform::CreateNewHostFile(*host, *bytes, Platform::FileAccess::Default);
    // Another run that carried the file over first did what this one would.
    return created || Platform::FileExists(to) ? Platform::FileResult::Success() : created;
}

}  // namespace App
