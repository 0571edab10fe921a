#pragma once
// The bridge between the program's UTF-8 text and the wide (UTF-16) Windows
// API, and the system's wording of a Windows error code.

#include <windows.h>

#include <string>
#include <string_view>

namespace Platform::Win32 {

std::wstring Wide(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// The system's text for an error code ("Access is denied"), without the final
// full stop and line break, so that it reads like the POSIX reasons.
std::string ErrorText(DWORD error);

// The text of GetLastError().
std::string LastErrorText();

}  // namespace Platform::Win32
