#pragma once
// Pure text operations on Windows paths; nothing here touches the file system.
// Both "\" and "/" count as separators, as they do on Windows; text the program
// makes itself joins with "\".

#include <string>
#include <string_view>

namespace Platform {

// The text before the last separator ("C:\Data\x.txt" gives "C:\Data",
// "C:\x.txt" gives "C:"); a path without separator gives its drive ("C:x.txt"
// gives "C:") or "".
std::string ExtractFileDir(std::string_view path);

// The text after the last separator or drive colon; the whole path when it holds none.
std::string ExtractFileName(std::string_view path);

// path with the extension of its file name (from its last ".") replaced by
// extension, which includes its dot (".ini"); appended when there is none.
// An empty extension removes it.
std::string ChangeFileExt(std::string_view path, std::string_view extension);

// path ending in exactly one more "\" unless it already ends in a separator.
std::string IncludeTrailingBackslash(std::string_view path);

// path without its final separator, when it has one.
std::string ExcludeTrailingBackslash(std::string_view path);

}  // namespace Platform
