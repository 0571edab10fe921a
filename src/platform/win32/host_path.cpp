/*
 * Converts host paths between their plain form and the prefixed form for long paths. ApiPath
 * expects an absolute path, since the system takes prefixed text literally and resolves no
 * relative parts in it.
 */
#include "platform/win32/host_path.h"

#include <windows.h>

namespace Platform::Win32 {
namespace {

constexpr std::size_t LongestFolderPath = MAX_PATH - 12;

bool HasLongPathPrefix(const std::wstring& path) { return path.rfind(L"\\\\?\\", 0) == 0; }

}  // namespace

std::wstring FullHostPath(const std::wstring& path) {
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) return path;
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        // When the buffer is too small, length is the size needed including the final null, so the
        // next round fits.
        full.resize(length);
    }
}

std::wstring ApiPath(const std::wstring& hostPath) {
    if (hostPath.size() < LongestFolderPath || HasLongPathPrefix(hostPath)) return hostPath;
    // "\\server\share" becomes "\\?\UNC\server\share".
    if (hostPath.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + hostPath.substr(2);
    return L"\\\\?\\" + hostPath;
}

std::wstring WithoutLongPathPrefix(const std::wstring& path) {
    // Tested first, because the shorter prefix matches these paths too.
    if (path.rfind(L"\\\\?\\UNC\\", 0) == 0) return L"\\\\" + path.substr(8);
    if (HasLongPathPrefix(path)) return path.substr(4);
    return path;
}

bool IsFolder(const std::wstring& apiPath) {
    const DWORD attributes = GetFileAttributesW(apiPath.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace Platform::Win32
