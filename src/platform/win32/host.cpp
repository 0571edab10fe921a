#include "platform/host.h"

#include <windows.h>
// after windows.h, which they need
#include <knownfolders.h>
#include <shlobj.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "platform/drive_map.h"
#include "platform/file_system.h"
#include "platform/path_text.h"
#include "platform/win32/home_folder.h"
#include "platform/win32/host_path.h"
#include "platform/win32/wide_text.h"

namespace Platform {
namespace {

// A file the user may create in folder, gone again when closed: an
// installation under Program Files refuses it to everyone but administrators.
// A folder no drive reaches is HomeFolderProblem's to report.
bool UserMayWrite(const std::string& folder) {
    const std::optional<std::filesystem::path> host = ToHostPath(folder);
    if (!host) return true;
    const std::wstring probe = Win32::ApiPath(
        (*host / (L"~corvane-" + std::to_wstring(GetCurrentProcessId()) + L".tmp")).wstring());
    const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

std::string FallbackFolder() {
    PWSTR path = nullptr;
    std::wstring localApplicationData;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &path))) localApplicationData = path;
    CoTaskMemFree(path);
    return FromHostPath(std::filesystem::path(localApplicationData) / L"Quillfen" / L"Corvane");
}

}  // namespace

namespace Win32 {

std::wstring RunningExecutableFile() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::string RunningExecutable() { return FromHostPath(RunningExecutableFile()); }

std::string HomeFolderFor(const std::string& executableFolder) {
    static std::mutex lock;
    static std::map<std::string, bool> writable;
    const std::lock_guard<std::mutex> guard(lock);
    const auto [entry, added] = writable.try_emplace(executableFolder, false);
    if (added) entry->second = UserMayWrite(executableFolder);
    return entry->second ? executableFolder : FallbackFolder();
}

}  // namespace Win32

// CORVANE_HOME is a host folder here, which on Windows is a Windows path too;
// a folder inside a drive of CORVANE_DRIVES is named through that drive.
std::string ExecutablePath() {
    const std::string executable = Win32::RunningExecutable();
    const std::string home = EnvironmentVariable("CORVANE_HOME");
    const std::string folder = home.empty() ? Win32::HomeFolderFor(ExtractFileDir(executable))
                                            : ExcludeTrailingBackslash(FromHostPath(Win32::Wide(home)));
    return folder + "\\" + ExtractFileName(executable);
}

std::string HomeFolderProblem() {
    const std::string executable = ExecutablePath();
    if (RootExists(executable)) return {};
    return "Corvane cannot reach its own folder through a drive letter:\n\n    " + ExtractFileDir(executable) +
           "\n\nSet CORVANE_HOME to a folder on one of the computer's drives.";
}

std::string UnwritableProgramFolder() {
    if (!EnvironmentVariable("CORVANE_HOME").empty()) return {};
    const std::string programFolder = ExtractFileDir(Win32::RunningExecutable());
    return Win32::HomeFolderFor(programFolder) == programFolder ? std::string() : programFolder;
}

std::string HomeFolderNotice() {
    const std::string programFolder = UnwritableProgramFolder();
    if (programFolder.empty()) return {};
    const std::string home = Win32::HomeFolderFor(programFolder);
    if (FolderExists(home)) return {};
    // Made now, so that the user is told once; a folder that cannot be made
    // is reported by the first save into it.
    static_cast<void>(CreateFolders(home));
    return "Corvane cannot save files in its own folder:\n\n    " + programFolder +
           "\n\nIt keeps your settings and projects in:\n\n    " + home;
}

std::string EnvironmentVariable(const char* name) {
    const std::wstring wideName = Win32::Wide(name);
    std::wstring value;
    for (;;) {
        const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
        if (length < value.size() || length == 0) {
            value.resize(length);
            return Win32::Narrow(value);
        }
        value.resize(length);
    }
}

}  // namespace Platform
