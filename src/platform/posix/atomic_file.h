#pragma once
// Replacing a host file through a temporary file in its folder, the one way
// every file of the system is written on POSIX hosts.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/file_system.h"

namespace Platform::Posix {

// Writes the content to a temporary file beside target with fill (which
// returns false with errno set when it fails), syncs it, renames it over
// target and syncs the folder. The new file gets mode when given, else the
// permissions and owner of the file it replaces (a new file: the defaults).
// A target the user may not write is refused. On failure nothing is left
// behind and an existing target is untouched.
FileResult ReplaceHostFile(const std::filesystem::path& target, std::optional<mode_t> mode,
                           const std::function<bool(int descriptor)>& fill);

// Creates a new, empty temporary file in folder with mode (less the umask),
// named from prefix (TemporaryPrefix of the target's name) and this process,
// names it in created and returns its descriptor; -1 with errno set on failure.
int CreateTemporaryFile(const std::filesystem::path& folder, const std::string& prefix,
                        std::filesystem::path& created, mode_t mode);

// Makes a rename or link in folder durable; a folder that cannot be synced
// (some file systems refuse) is left as it is.
void SyncFolder(const std::filesystem::path& folder);

// Writes all of bytes to the descriptor; false with errno set on failure.
bool WriteAll(int descriptor, const char* bytes, std::size_t size);

// The system's text for an error number ("Permission denied").
std::string ErrorText(int error);

}  // namespace Platform::Posix
