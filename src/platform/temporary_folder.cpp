// The temporary folders of the file services, the same on every host: the
// host's own temporary folder, reached through the drive table, or through a
// drive lent to it where the table has none that holds it.
#include <atomic>
#include <charconv>
#include <chrono>
#include <filesystem>

#include "platform/drive_map.h"
#include "platform/file_system.h"
#include "platform/process_owner.h"
#include "platform/scratch_drive.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FolderPrefix = "corvane-";

// "corvane-" + the process id + "-" + ticks + "-" + n: unique within the
// process by the counter and between processes by the id, and telling a
// later run whose folder it is.
std::string FreshName() {
    static std::atomic<unsigned> counter{0};
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::string(FolderPrefix) + std::to_string(OwnProcessId()) + "-" + std::to_string(ticks) + "-" +
           std::to_string(counter++);
}

// The process that made a folder of that name; 0 for any other name.
std::uint64_t FolderOwner(std::string_view name) {
    if (!name.starts_with(FolderPrefix)) return 0;
    name.remove_prefix(FolderPrefix.size());
    std::uint64_t owner = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), owner);
    return error == std::errc{} && end != name.data() + name.size() && *end == '-' ? owner : 0;
}

// A run that was killed leaves its folder, with copies of project files in
// it; the next run removes the folders of this user whose process has ended.
void RemoveAbandonedFolders(const fs::path& temporary) {
    std::error_code error;
    for (fs::directory_iterator it(temporary, error), end; !error && it != end; it.increment(error)) {
        const std::uint64_t owner = FolderOwner(it->path().filename().string());
        if (owner == 0 || owner == OwnProcessId() || !ProcessHasEnded(owner) || !IsOwnFolder(it->path())) continue;
        std::error_code ignored;
        fs::remove_all(it->path(), ignored);
    }
}

// The Windows path of host when it leads back there.
std::optional<std::string> WindowsPathOf(const fs::path& host) {
    const std::string path = FromHostPath(host);
    const std::optional<fs::path> back = ToHostPath(path);
    std::error_code error;
    if (back && fs::equivalent(*back, host, error)) return path;
    return std::nullopt;
}

}  // namespace

TemporaryFolderResult CreateTemporaryFolder() {
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    if (error) return {FileResult::Failure(error.message()), ""};
    RemoveAbandonedFolders(temporary);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path host = temporary / FreshName();
        if (!fs::create_directory(host, error)) {
            if (error) return {FileResult::Failure(error.message()), ""};
            continue;
        }
        // Copies of the user's project files go in here: for this user only.
        fs::permissions(host, fs::perms::owner_all, fs::perm_options::replace, error);
        if (const std::optional<std::string> path = WindowsPathOf(host)) return {FileResult::Success(), *path};
        if (const std::optional<char> lent = LendDrive(temporary)) {
            if (const std::optional<std::string> path = WindowsPathOf(host))
                return {FileResult::Success(), *path, *lent};
            ReturnDrive(*lent);
        }
        fs::remove(host, error);
        return {FileResult::Failure("The temporary folder " + temporary.string() + " lies on no drive."), ""};
    }
    return {FileResult::Failure("No new folder can be made in " + temporary.string() + "."), ""};
}

FileResult RemoveTemporaryFolder(const TemporaryFolderResult& folder) {
    if (!folder.result) return FileResult::Success();
    const FileResult removed = RemoveFolderTree(folder.path);
    if (folder.lentDrive != 0) ReturnDrive(folder.lentDrive);
    return removed;
}

FileResult RemoveFolderTree(std::string_view folder) {
    const std::string problem = PathProblem(folder);
    if (!problem.empty()) return FileResult::Failure(problem);
    const std::optional<fs::path> host = ToHostPath(folder);
    if (!host) return FileResult::Failure("The drive of the path does not exist.");
    std::error_code error;
    fs::remove_all(*host, error);
    return error ? FileResult::Failure(error.message()) : FileResult::Success();
}

}  // namespace Platform
