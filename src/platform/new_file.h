#pragma once
// Creating a file that must never replace another: a key file overwritten by
// mistake is lost for good. Host paths, for the maker's tools.

#include <filesystem>
#include <string_view>

#include "platform/file_system.h"

namespace Platform {

enum class FileAccess {
    Default,    // what the system gives any new file
    OwnerOnly,  // only the file's owner may read or write it
};

// Writes bytes as a new file at the host path, all or nothing: a temporary
// file beside it is written with its final permissions before the first
// byte, synced, and then moved into place in a step that refuses an existing
// file. On failure (an existing file included) nothing is left behind.
FileResult CreateNewHostFile(const std::filesystem::path& file, std::string_view bytes, FileAccess access);

}  // namespace Platform
