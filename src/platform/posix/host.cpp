#include "platform/host.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/drive_map.h"
#include "platform/file_system.h"
#include "platform/path_text.h"
#include "platform/posix/home_folder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

bool IsWindowsPath(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

// The superuser passes access() on any folder; the permission bits still tell
// an installed copy's folder from one the user owns.
bool UserMayWrite(const fs::path& folder) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0 || access(folder.c_str(), W_OK) != 0) return false;
    const mode_t bit = status.st_uid == geteuid() ? S_IWUSR : status.st_gid == getegid() ? S_IWGRP : S_IWOTH;
    return (status.st_mode & bit) != 0;
}

// The host folder the program's files live in, when CORVANE_HOME names none
// or names it as a host folder; empty for a Windows path.
fs::path HostHomeFolder(const std::string& home) {
    std::error_code error;
    if (home.empty()) return Posix::HomeFolderFor(Posix::RunningExecutable().parent_path());
    if (IsWindowsPath(home)) return {};
    return fs::absolute(home, error);
}

}  // namespace

namespace Posix {

fs::path RunningExecutable() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error);
}

fs::path HomeFolderFor(const fs::path& executableFolder) {
    if (UserMayWrite(executableFolder)) return executableFolder;
    const fs::path data = EnvironmentVariable("XDG_DATA_HOME");
    if (data.is_absolute()) return data / "Quillfen" / "Corvane";
    const fs::path home = UserHome();
    if (home.empty()) return {};
    return home / ".local" / "share" / "Quillfen" / "Corvane";
}

// $HOME, else the home folder the password database gives the user; a
// relative one is none: it would put the user's files under whatever folder
// the program happens to be started in.
fs::path UserHome() {
    const fs::path home = EnvironmentVariable("HOME");
    if (home.is_absolute()) return home;
    const struct passwd* entry = getpwuid(geteuid());
    if (entry && entry->pw_dir && fs::path(entry->pw_dir).is_absolute()) return entry->pw_dir;
    return {};
}

}  // namespace Posix

std::string ExecutablePath() {
    const std::string home = EnvironmentVariable("CORVANE_HOME");
    const std::string name = Posix::RunningExecutable().filename().string();
    if (IsWindowsPath(home)) return ExcludeTrailingBackslash(AbsolutePath(home)) + "\\" + name;
    return ExcludeTrailingBackslash(FromHostPath(HostHomeFolder(home))) + "\\" + name;
}

std::string UnwritableProgramFolder() {
    if (!EnvironmentVariable("CORVANE_HOME").empty()) return {};
    const fs::path programFolder = Posix::RunningExecutable().parent_path();
    if (programFolder.empty() || Posix::HomeFolderFor(programFolder) == programFolder) return {};
    return FromHostPath(programFolder);
}

std::string HomeFolderProblem() {
    const std::string home = EnvironmentVariable("CORVANE_HOME");
    if (!IsWindowsPath(home) && HostHomeFolder(home).empty())
        return "Corvane cannot find your home folder, where it keeps its settings and projects.\n\nSet HOME, or "
               "set CORVANE_HOME to the folder Corvane should use.";
    if (RootExists(ExecutablePath())) return {};
    const std::string folder = IsWindowsPath(home) ? home : HostHomeFolder(home).string();
    return "Corvane cannot reach its own folder through a drive letter:\n\n    " + folder +
           "\n\nSet CORVANE_DRIVES so that one of its drives holds this folder, or set CORVANE_HOME to a folder on "
           "one of its drives.";
}

std::string EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace Platform
