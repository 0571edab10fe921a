/*
 * Answers questions about processes and folders by asking Windows afresh on each call, keeping no
 * state between them.
 */
#include "platform/process_owner.h"

#include <windows.h>

#include "platform/win32/handle.h"

namespace Platform {

std::uint64_t OwnProcessId() { return GetCurrentProcessId(); }

bool ProcessHasEnded(std::uint64_t processId) {
    if (processId == 0 || processId > MAXDWORD) return false;
    const Win32::Handle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(processId)));
    // OpenProcess fails with ERROR_INVALID_PARAMETER when no process has the id. Any other
    // failure, such as access denied, proves nothing about an end, so the process counts as still
    // running.
    if (!process.valid()) return GetLastError() == ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    return GetExitCodeProcess(process.get(), &code) && code != STILL_ACTIVE;
}

// The user's temporary folder is the user's own on Windows.
bool IsOwnFolder(const std::filesystem::path& entry) {
    const DWORD attributes = GetFileAttributesW(entry.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

}  // namespace Platform
