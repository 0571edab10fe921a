#pragma once
// Replacing a host file through a temporary file in its folder, the one way
// every file of the system is written on Windows.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/file_system.h"

namespace Platform::Win32 {

// Writes the content to a hidden temporary file beside target with fill
// (which returns false with the last error set when it fails), flushes it to
// the disk and renames it over target in one step (MoveFileExW, replacing,
// write-through), so a failure at any point leaves target as it was.
// ReplaceFileW is not used: when the old file is held open it can stop after
// moving the old file aside, which is no longer all or nothing.
// The new file keeps the name, creation time and attributes of the file it
// replaces (a new file: none), or gets attributes when given; of those,
// read-only, hidden, system and not-indexed are kept, and archive is set.
// A target that is a symbolic link has the file it points to replaced. A
// read-only target or a folder is refused. On failure nothing is left behind
// and an existing target is untouched.
FileResult ReplaceHostFile(const std::wstring& target, std::optional<DWORD> attributes,
                           const std::function<bool(HANDLE file)>& fill);

// Creates a new, empty, hidden temporary file in folder with the given
// security (nullptr: inherited from the folder), named from prefix
// (TemporaryPrefix of the target's name) and this process, names it in
// created and returns its handle; INVALID_HANDLE_VALUE with the last error set
// on failure.
HANDLE CreateTemporaryFile(const std::wstring& folder, const std::string& prefix, std::wstring& created,
                           SECURITY_ATTRIBUTES* security);

// Writes all of bytes to the file; false with the last error set on failure.
bool WriteAll(HANDLE file, const char* bytes, std::size_t size);

}  // namespace Platform::Win32
