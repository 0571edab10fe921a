/*
 * Starts the desktop program that lies in the same folder as the running executable and does not
 * wait for it; the result is empty on success and otherwise a message for the user.
 */
#include "platform/desktop_program.h"

#include <windows.h>

#include <filesystem>

#include "platform/win32/home_folder.h"
#include "platform/win32/host_path.h"
#include "platform/win32/wide_text.h"

namespace Platform {

std::string StartDesktopProgram() {
    const std::filesystem::path executable = Win32::RunningExecutableFile();
    if (executable.empty()) return "The desktop program could not be started: the running program's folder is unknown";
    const std::wstring program = (executable.parent_path() / Win32::Wide(DesktopProgramName())).wstring();
    const std::wstring apiPath = Win32::ApiPath(program);
    // CreateProcessW may write into its command line, hence a modifiable string; the quotes keep a
    // path with spaces one word.
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(apiPath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        const std::string reason = Win32::LastErrorText();
        return "The desktop program " + Win32::Narrow(program) + " could not be started: " + reason;
    }
    // Closing the handles does not end the started program.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return {};
}

}  // namespace Platform
