#include "platform/process.h"

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

#include <cctype>

#include "platform/drive_map.h"
#include "platform/win32/handle.h"
#include "platform/win32/wide_text.h"

namespace Platform {
namespace {

// A web address or any other address the shell hands to its protocol's
// handler has a scheme of two letters or more before its colon; one letter
// before the colon is a drive.
bool HasScheme(std::string_view target) {
    const std::size_t colon = target.find(':');
    if (colon == std::string_view::npos || colon < 2) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(target[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return std::isalpha(static_cast<unsigned char>(target[0]));
}

// ShellExecuteW fails with a code of its own up to 32 and usually sets the
// last error too; the codes below 26 are the system's error codes.
DWORD ShellError(INT_PTR result, DWORD lastError) {
    if (lastError != ERROR_SUCCESS) return lastError;
    switch (result) {
        case SE_ERR_NOASSOC:
        case SE_ERR_ASSOCINCOMPLETE: return ERROR_NO_ASSOCIATION;
        case SE_ERR_SHARE: return ERROR_SHARING_VIOLATION;
        case SE_ERR_DLLNOTFOUND: return ERROR_DLL_NOT_FOUND;
        case SE_ERR_DDETIMEOUT:
        case SE_ERR_DDEFAIL:
        case SE_ERR_DDEBUSY: return ERROR_DDE_FAIL;
        case 0: return ERROR_NOT_ENOUGH_MEMORY;
        default: return static_cast<DWORD>(result);
    }
}

std::optional<std::wstring> HostPathOf(std::string_view path) {
    const std::optional<std::filesystem::path> host = ToHostPath(AbsolutePath(path));
    if (!host) return std::nullopt;
    return host->wstring();
}

FileResult ShellOpen(const std::wstring& file, const wchar_t* parameters, const wchar_t* folder) {
    // Shell extensions that handle some kinds of document need COM on the
    // calling thread; a thread that has it already keeps its own.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    SetLastError(ERROR_SUCCESS);
    const auto result =
        reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", file.c_str(), parameters, folder, SW_SHOWNORMAL));
    const DWORD error = GetLastError();
    if (SUCCEEDED(com)) CoUninitialize();
    if (result > 32) return FileResult::Success();
    return FileResult::Failure(Win32::ErrorText(ShellError(result, error)));
}

}  // namespace

FileResult StartProgram(std::string_view program, std::string_view workingFolder,
                        const std::vector<std::string>& arguments) {
    const std::optional<std::wstring> hostProgram = HostPathOf(program);
    if (!hostProgram || !FileExists(program)) return FileResult::Failure("The program does not exist.");
    std::optional<std::wstring> hostFolder;
    if (!workingFolder.empty()) {
        hostFolder = HostPathOf(workingFolder);
        if (!hostFolder || !FolderExists(workingFolder)) return FileResult::Failure("The working folder does not exist.");
    }
    // The program's own name is the first word of its command line; a path
    // cannot hold a double quote, so quoting it is always enough.
    std::string line = WindowsCommandLine({Win32::Narrow(*hostProgram)});
    if (!arguments.empty()) line += " " + WindowsCommandLine(arguments);
    std::wstring commandLine = Win32::Wide(line);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(hostProgram->c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        hostFolder ? hostFolder->c_str() : nullptr, &startup, &started))
        return FileResult::Failure(Win32::LastErrorText());
    Win32::Handle process(started.hProcess);
    Win32::Handle thread(started.hThread);
    return FileResult::Success();
}

FileResult OpenWithDefaultHandler(std::string_view target) {
    std::wstring opened = Win32::Wide(target);
    if (!HasScheme(target)) {
        const std::string problem = PathProblem(target);
        if (!problem.empty()) return FileResult::Failure(problem);
        const std::optional<std::wstring> host = HostPathOf(target);
        if (!host) return FileResult::Failure("The drive of the path does not exist.");
        opened = *host;
    }
    return ShellOpen(opened, nullptr, nullptr);
}

FileResult StartSetupProgram(std::string_view program, const std::vector<std::string>& arguments) {
    const std::string problem = PathProblem(program);
    if (!problem.empty()) return FileResult::Failure(problem);
    const std::optional<std::wstring> host = HostPathOf(program);
    if (!host) return FileResult::Failure("The drive of the path does not exist.");
    const std::wstring parameters = Win32::Wide(WindowsCommandLine(arguments));
    const std::wstring folder = host->substr(0, host->find_last_of(L'\\'));
    return ShellOpen(*host, parameters.c_str(), folder.c_str());
}

}  // namespace Platform
