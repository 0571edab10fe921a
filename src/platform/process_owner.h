#pragma once
// Who left a file or folder behind, for the clean-up of what killed runs
// leave in shared folders: the process that made it, by id, and the user.

#include <cstdint>
#include <filesystem>

namespace Platform {

std::uint64_t OwnProcessId();

// True only when no process of that id runs any more; a process of another
// user, or one the host will not say anything about, counts as running.
bool ProcessHasEnded(std::uint64_t processId);

// True when entry is a folder itself (not a link to one) that belongs to the
// user this program runs as.
bool IsOwnFolder(const std::filesystem::path& entry);

}  // namespace Platform
