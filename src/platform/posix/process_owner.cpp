/*
 * Tells processes apart by number and checks whether a folder belongs to the user.
 */
#include "platform/process_owner.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

namespace Platform {

std::uint64_t OwnProcessId() { return static_cast<std::uint64_t>(getpid()); }

bool ProcessHasEnded(std::uint64_t processId) {
    // kill treats 0 and negative numbers as process groups, so such values must not reach it.
    if (processId == 0 || processId > static_cast<std::uint64_t>(std::numeric_limits<pid_t>::max())) return false;
    // Signal 0 only probes; EPERM means that the process exists.
    return kill(static_cast<pid_t>(processId), 0) != 0 && errno == ESRCH;
}

bool IsOwnFolder(const std::filesystem::path& entry) {
    struct stat status {};
    // lstat does not follow links, so a link to a folder is refused.
    return lstat(entry.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid();
}

}  // namespace Platform
