// The temporary folders of the file services, the same on every host: the
// host's own temporary folder, reached through the drive table.
#include <atomic>
#include <chrono>
#include <filesystem>

#include "platform/drive_map.h"
#include "platform/file_system.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Unique within the process by the counter, and between processes by the clock.
std::string FreshName() {
    static std::atomic<unsigned> counter{0};
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return "corvane-" + std::to_string(ticks) + "-" + std::to_string(counter++);
}

}  // namespace

TemporaryFolderResult CreateTemporaryFolder() {
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    if (error) return {FileResult::Failure(error.message()), ""};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path host = temporary / FreshName();
        if (!fs::create_directory(host, error)) {
            if (error) return {FileResult::Failure(error.message()), ""};
            continue;
        }
        // The folder is only of use when its Windows path leads back to it.
        const std::string path = FromHostPath(host);
        const std::optional<fs::path> back = ToHostPath(path);
        if (back && fs::equivalent(*back, host, error)) return {FileResult::Success(), path};
        fs::remove(host, error);
        return {FileResult::Failure("The temporary folder " + temporary.string() + " lies on no drive."), ""};
    }
    return {FileResult::Failure("No new folder can be made in " + temporary.string() + "."), ""};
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
