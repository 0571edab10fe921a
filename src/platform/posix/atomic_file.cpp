#include "platform/posix/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "platform/temporary_name.h"

namespace Platform::Posix {
namespace {

namespace fs = std::filesystem;

// Removes the temporary files of this target whose process has ended; a
// running process (this one or another) may still be writing its own.
void RemoveAbandonedTemporaries(const fs::path& folder, const std::string& prefix) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::optional<std::uint64_t> owner = TemporaryOwner(it->path().filename().string(), prefix);
        if (!owner || *owner > static_cast<std::uint64_t>(std::numeric_limits<pid_t>::max())) continue;
        const auto pid = static_cast<pid_t>(*owner);
        if (pid != getpid() && kill(pid, 0) != 0 && errno == ESRCH) unlink(it->path().c_str());
    }
}

// Metadata of the file being replaced is carried over on a best-effort basis:
// a file whose owner cannot be kept is still written.
bool CarryOverAttributes(int descriptor, std::optional<mode_t> mode, const struct stat* old) {
    if (old && (old->st_uid != geteuid() || old->st_gid != getegid())) {
        // Only the superuser may hand a file to another owner; anyone else
        // ends up owning the new file, as with any other save.
        if (fchown(descriptor, old->st_uid, old->st_gid) != 0) errno = 0;
    }
    if (!mode && old) mode = old->st_mode & 07777;
    return !mode || fchmod(descriptor, *mode) == 0;
}

// A symbolic link is followed, link by link, so that the file it points to
// gets the content and the link stays, also where that file does not exist
// yet. nullopt for a chain of links that does not end (a loop).
std::optional<fs::path> FinalTarget(const fs::path& target) {
    constexpr int MostLinks = 40;  // as the kernel's own limit
    fs::path file = target;
    for (int links = 0; links <= MostLinks; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(file, error))) return file;
        const fs::path next = fs::read_symlink(file, error);
        if (error) return std::nullopt;
        file = next.is_absolute() ? next : file.parent_path() / next;
    }
    return std::nullopt;
}

}  // namespace

// The temporary file's name is short, hidden and unique to this process, so
// that it fits any file-name limit and a left-over one is easy to recognise.
int CreateTemporaryFile(const fs::path& folder, const std::string& prefix, fs::path& created, mode_t mode) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = folder / TemporaryName(prefix, static_cast<std::uint64_t>(getpid()), counter++);
        const int descriptor = open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

std::string ErrorText(int error) { return std::generic_category().message(error); }

bool WriteAll(int descriptor, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(descriptor, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

FileResult ReplaceHostFile(const fs::path& target, std::optional<mode_t> mode,
                           const std::function<bool(int descriptor)>& fill) {
    const std::optional<fs::path> final = FinalTarget(target);
    if (!final) return FileResult::Failure(ErrorText(ELOOP));
    const fs::path& file = *final;
    const fs::path folder = file.parent_path();
    struct stat old {};
    const bool replacing = stat(file.c_str(), &old) == 0;
    // A file the user may not write keeps its content, as on Windows, even
    // though the folder would allow it to be renamed over.
    if (replacing && !S_ISDIR(old.st_mode) && access(file.c_str(), W_OK) != 0)
        return FileResult::Failure(ErrorText(errno));
    const std::string prefix = TemporaryPrefix(file.filename().string());
    RemoveAbandonedTemporaries(folder, prefix);
    fs::path temporary;
    const int descriptor = CreateTemporaryFile(folder, prefix, temporary, 0666);
    if (descriptor < 0) return FileResult::Failure(ErrorText(errno));
    bool written = CarryOverAttributes(descriptor, mode, replacing ? &old : nullptr) && fill(descriptor) &&
                   fsync(descriptor) == 0;
    int error = errno;
    if (close(descriptor) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && rename(temporary.c_str(), file.c_str()) == 0) {
        SyncFolder(folder);
        return FileResult::Success();
    }
    if (written) error = errno;
    unlink(temporary.c_str());
    return FileResult::Failure(ErrorText(error));
}

}  // namespace Platform::Posix
