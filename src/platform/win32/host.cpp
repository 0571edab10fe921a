#include "platform/host.h"

#include <windows.h>

#include "platform/drive_map.h"
#include "platform/file_system.h"
#include "platform/path_text.h"
#include "platform/win32/wide_text.h"

namespace Platform {
namespace {

std::wstring ModuleFileName() {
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

}  // namespace

// CORVANE_HOME is a host folder here, which on Windows is a Windows path too;
// a folder inside a drive of CORVANE_DRIVES is named through that drive.
std::string ExecutablePath() {
    const std::string executable = FromHostPath(ModuleFileName());
    const std::string home = EnvironmentVariable("CORVANE_HOME");
    if (home.empty()) return executable;
    return ExcludeTrailingBackslash(FromHostPath(Win32::Wide(home))) + "\\" + ExtractFileName(executable);
}

std::string HomeFolderProblem() {
    const std::string executable = ExecutablePath();
    if (RootExists(executable)) return {};
    return "Corvane cannot reach its own folder through a drive letter:\n\n    " + ExtractFileDir(executable) +
           "\n\nSet CORVANE_HOME to a folder on one of the computer's drives.";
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
