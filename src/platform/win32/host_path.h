#pragma once
// Host paths as the wide Windows API takes them.

#include <string>

namespace Platform::Win32 {

// The full form of a host path (GetFullPathNameW); the path as given when it
// cannot be made full.
std::wstring FullHostPath(const std::wstring& path);

// The form of an absolute host path to hand to the API. The 260-character
// limit applies to the Windows path text the user sees; a drive listed in
// CORVANE_DRIVES lies in a deeper folder, so a long host path is given the
// "\\?\" prefix that lifts the limit (folders are limited at 248 characters).
std::wstring ApiPath(const std::wstring& hostPath);

// path without the "\\?\" or "\\?\UNC\" prefix, which Windows path text never has.
std::wstring WithoutLongPathPrefix(const std::wstring& path);

bool IsFolder(const std::wstring& apiPath);

}  // namespace Platform::Win32
