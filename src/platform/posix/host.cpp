#include "platform/host.h"

#include <cstdlib>
#include <filesystem>

#include "platform/drive_map.h"
#include "platform/file_system.h"
#include "platform/path_text.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

bool IsWindowsPath(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

// CORVANE_HOME may name the folder either way: as a host folder, or as a
// Windows path for a prefix that already maps it.
std::string HomeFolder(const std::string& home) {
    if (IsWindowsPath(home)) return ExcludeTrailingBackslash(AbsolutePath(home));
    std::error_code error;
    return ExcludeTrailingBackslash(FromHostPath(fs::absolute(home, error)));
}

}  // namespace

std::string ExecutablePath() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    const std::string home = EnvironmentVariable("CORVANE_HOME");
    if (home.empty()) return FromHostPath(executable);
    return HomeFolder(home) + "\\" + executable.filename().string();
}

std::string EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace Platform
