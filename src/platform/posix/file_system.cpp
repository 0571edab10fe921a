/*
 * Serves file and folder operations on Windows paths by carrying them out on the host file system.
 * Except in CurrentFolder and RootExists, a path goes through Resolve first, and one that is not
 * usable ends the operation with false, a failure or a refusal. Reading and copying share
 * OpenRegularFile, which decides what may be opened, while copying and atomic replacement hand
 * ReplaceHostFile a callback that writes the new bytes.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/drive_map.h"
#include "platform/posix/atomic_file.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// The host path of a usable Windows path, or why it cannot be used.
struct HostPath {
    // Empty whenever problem is set, so usable() has to be asked before this is used.
    fs::path host;
    std::string problem;

    bool usable() const { return problem.empty(); }
};

// PathProblem judges the text first and its message is passed on; a path that passes can still
// fail because ToHostPath finds no host path for it.
HostPath Resolve(std::string_view path) {
    std::string problem = PathProblem(path);
    if (!problem.empty()) return {{}, std::move(problem)};
    std::optional<fs::path> host = ToHostPath(path);
    if (!host) return {{}, "The drive of the path does not exist."};
    return {std::move(*host), {}};
}

// An unusable path counts as not found, so the callers need no separate failure case. The status
// follows symbolic links, which means that a link is judged by what it points to.
fs::file_status StatusOf(std::string_view path) {
    const HostPath resolved = Resolve(path);
    if (!resolved.usable()) return fs::file_status(fs::file_type::not_found);
    std::error_code error;
    return fs::status(resolved.host, error);
}

// Owns one open descriptor and closes it on every way out of a function. Copying is forbidden
// because two owners would close the same number twice, and by then it could belong to another
// file. A value of -1 is allowed, so a result can be wrapped before it is tested.
class Descriptor {
public:
    explicit Descriptor(int value) : value_(value) {}
    ~Descriptor() {
        if (value_ >= 0) close(value_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return value_; }

private:
    int value_;
};

// The shift by 20 divides by 1,048,576: a limit of 67,108,864 bytes would read as 64 MB.
std::string TooLargeText() { return "The file is larger than " + std::to_string(MaxReadableFileSize >> 20) + " MB."; }

// Every file the system reads may have been put there by anyone: only a
// regular file within the size limit is read. Without O_NONBLOCK opening a
// FIFO would wait for a writer; a device (a link to /dev/zero) would be read
// without end. The descriptor, or -1 with the reason.
int OpenRegularFile(const fs::path& host, std::string& reason) {
    const int descriptor = open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    // The check is made on the open descriptor and not on the path, so the file that was checked
    // is the one that gets read, even if the name is given to another file meanwhile.
    if (descriptor < 0 || fstat(descriptor, &status) != 0) {
        // The text is taken before close, which may change errno.
        reason = Posix::ErrorText(errno);
        if (descriptor >= 0) close(descriptor);
        return -1;
    }
    // Each refusal sets reason and falls through to the close below; a file that passes leaves
    // early, still open, and then belongs to the caller.
    if (S_ISDIR(status.st_mode))
        reason = Posix::ErrorText(EISDIR);
    else if (!S_ISREG(status.st_mode))
        reason = "The path names no regular file.";
    else if (static_cast<std::uint64_t>(status.st_size) > MaxReadableFileSize)
        reason = TooLargeText();
    else
        return descriptor;
    close(descriptor);
    return -1;
}

// Copies to the end, and no further than the size limit.
bool CopyAll(int from, int to) {
    char buffer[65536];
    std::uint64_t copied = 0;
    for (;;) {
        const ssize_t count = read(from, buffer, sizeof buffer);
        if (count == 0) return true;
        if (count < 0) {
            // A signal interrupted the read before any data arrived, so it is simply repeated.
            if (errno == EINTR) continue;
            return false;
        }
        // The size was checked when the file was opened, but it can grow afterwards. Counting
        // before writing keeps the block that crosses the limit out of the target.
        copied += static_cast<std::uint64_t>(count);
        if (copied > MaxReadableFileSize) {
            // No system call has failed here, so errno is set by hand to give the false result a
            // reason.
            errno = EFBIG;
            return false;
        }
        if (!Posix::WriteAll(to, buffer, static_cast<std::size_t>(count))) return false;
    }
}

}  // namespace

// Empty when the host cannot tell the current folder.
std::string CurrentFolder() {
    std::error_code error;
    const fs::path current = fs::current_path(error);
    return error ? std::string() : FromHostPath(current);
}

// The current folder belongs to the whole process, so every thread's relative host paths change
// with it.
bool SetCurrentFolder(std::string_view folder) {
    const HostPath resolved = Resolve(folder);
    return resolved.usable() && chdir(resolved.host.c_str()) == 0;
}

// Anything that exists and is no folder counts, even a FIFO or device that ReadWholeFile would
// refuse.
bool FileExists(std::string_view path) {
    const fs::file_status status = StatusOf(path);
    return fs::exists(status) && !fs::is_directory(status);
}

bool FolderExists(std::string_view path) { return fs::is_directory(StatusOf(path)); }

// Only the drive matters, not the rest of the path: "C:\Data\a.txt" is cut to "C:" and tested as
// "C:\". A full path without a colon in second place has no drive and gives false.
bool RootExists(std::string_view path) {
    const std::string full = AbsolutePath(path);
    if (full.size() < 2 || full[1] != ':') return false;
    const std::optional<fs::path> root = ToHostPath(full.substr(0, 2) + "\\");
    std::error_code error;
    return root && fs::is_directory(*root, error);
}

FileResult CreateFolders(std::string_view folder) {
    const HostPath resolved = Resolve(folder);
    if (!resolved.usable()) return FileResult::Failure(resolved.problem);
    std::error_code error;
    fs::create_directories(resolved.host, error);
    std::error_code ignored;
    // The state afterwards decides, not the error: a folder that was already there, or that
    // another process made meanwhile, is a success. ENOTDIR is the reason only when creation
    // reported no error of its own.
    if (fs::is_directory(resolved.host, ignored)) return FileResult::Success();
    return FileResult::Failure(error ? error.message() : Posix::ErrorText(ENOTDIR));
}

FileResult CreateEmptyFile(std::string_view path) {
    const HostPath resolved = Resolve(path);
    if (!resolved.usable()) return FileResult::Failure(resolved.problem);
    // O_EXCL creates the file only if the name is free. EEXIST is then accepted as success, so
    // existing content is never truncated.
    const int descriptor = open(resolved.host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0 && errno != EEXIST) return FileResult::Failure(Posix::ErrorText(errno));
    if (descriptor >= 0) close(descriptor);
    return FileResult::Success();
}

FileResult CopyFileReplacing(std::string_view source, std::string_view target) {
    std::string reason;
    const HostPath from = Resolve(source);
    if (!from.usable()) return FileResult::Failure(from.problem);
    const HostPath to = Resolve(target);
    if (!to.usable()) return FileResult::Failure(to.problem);
    const Descriptor input(OpenRegularFile(from.host, reason));
    if (input.get() < 0) return FileResult::Failure(reason);
    struct stat status {};
    fstat(input.get(), &status);
    struct stat old {};
    // A read-only regular target first gets the owner's write bit, for example 0444 becomes 0644.
    // The outcome of chmod is not looked at; the replacement below reports success or failure.
    if (stat(to.host.c_str(), &old) == 0 && S_ISREG(old.st_mode) && access(to.host.c_str(), W_OK) != 0)
        chmod(to.host.c_str(), (old.st_mode & 07777) | S_IWUSR);
    // The mode passed on is the source's permission bits plus owner write, so 0555 becomes 0755
    // and a read-only source does not ask for a read-only copy.
    return Posix::ReplaceHostFile(to.host, (status.st_mode & 07777) | S_IWUSR,
                                  [&](int output) { return CopyAll(input.get(), output); });
}

FileResult RenameFile(std::string_view source, std::string_view target) {
    const HostPath from = Resolve(source);
    if (!from.usable()) return FileResult::Failure(from.problem);
    const HostPath to = Resolve(target);
    if (!to.usable()) return FileResult::Failure(to.problem);
    // rename replaces an existing target file in one step, but fails when source and target are on
    // different file systems.
    if (rename(from.host.c_str(), to.host.c_str()) != 0) return FileResult::Failure(Posix::ErrorText(errno));
    Posix::SyncFolder(to.host.parent_path());
    return FileResult::Success();
}

// reason may be null; it is written only on refusal and keeps its old value on success.
std::optional<std::string> ReadWholeFile(std::string_view path, std::string* reason) {
    std::string why;
    const auto refuse = [&](std::string text) -> std::optional<std::string> {
        if (reason) *reason = std::move(text);
        return std::nullopt;
    };
    const HostPath resolved = Resolve(path);
    if (!resolved.usable()) return refuse(resolved.problem);
    const Descriptor input(OpenRegularFile(resolved.host, why));
    if (input.get() < 0) return refuse(why);
    struct stat status {};
    fstat(input.get(), &status);
    // Read straight into the result; a file that grows while it is read goes
    // on through a small buffer, bounded all the same.
    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    char more[4096];
    for (;;) {
        // filled never exceeds content.size(). With a size of 10, a first read of 10 bytes makes
        // full true, and the next read goes to the small buffer: 0 bytes end the loop, 5 are
        // appended and both counts become 15. An empty file starts out full.
        const bool full = filled == content.size();
        const ssize_t count =
            read(input.get(), full ? more : content.data() + filled, full ? sizeof more : content.size() - filled);
        if (count == 0) {
            // Cuts off the unused zero bytes when the file turned out shorter than its size at
            // opening.
            content.resize(filled);
            return content;
        }
        if (count < 0) {
            if (errno == EINTR) continue;
            return refuse(Posix::ErrorText(errno));
        }
        if (full) content.append(more, static_cast<std::size_t>(count));
        filled += static_cast<std::size_t>(count);
        if (filled > MaxReadableFileSize) return refuse(TooLargeText());
    }
}

FileResult ReplaceFileAtomically(std::string_view path, std::string_view bytes) {
    const HostPath resolved = Resolve(path);
    if (!resolved.usable()) return FileResult::Failure(resolved.problem);
    return Posix::ReplaceHostFile(resolved.host, std::nullopt, [&](int output) {
        return Posix::WriteAll(output, bytes.data(), bytes.size());
    });
}

// Only asks and changes nothing, so the answer can be out of date by the time the file is written.
FileResult CheckWritable(std::string_view path) {
    const HostPath resolved = Resolve(path);
    if (!resolved.usable()) return FileResult::Failure(resolved.problem);
    std::error_code error;
    const fs::file_status status = fs::status(resolved.host, error);
    if (fs::is_directory(status)) return FileResult::Failure(Posix::ErrorText(EISDIR));
    if (fs::exists(status) && access(resolved.host.c_str(), W_OK) != 0) return FileResult::Failure(Posix::ErrorText(errno));
    // The new content is written beside the file first, and missing folders
    // are made from the nearest one that exists.
    fs::path folder = resolved.host.parent_path();
    while (!fs::exists(fs::status(folder, error)) && folder.has_relative_path()) folder = folder.parent_path();
    // For /a/b/c.txt where only /a exists, the loop has climbed to /a. If what it stopped at is a
    // file, no folder can be made below it.
    if (!fs::is_directory(fs::status(folder, error))) return FileResult::Failure(Posix::ErrorText(ENOTDIR));
    // Making an entry in a folder needs both write and search permission.
    if (access(folder.c_str(), W_OK | X_OK) != 0) return FileResult::Failure(Posix::ErrorText(errno));
    return FileResult::Success();
}

}  // namespace Platform
