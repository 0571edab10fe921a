#pragma once
// Text in the system's 8-bit code page, the encoding of every file that has no
// byte-order mark. On Windows that is the ANSI code page; elsewhere Windows-1252
// (see windows_1252.h), or the code page named by CORVANE_CODEPAGE: any name
// iconv knows, or a bare Windows code page number ("1251"); a name iconv does
// not know means Windows-1252. Text inside the program is UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Bytes the code page cannot read become U+FFFD.
std::string CodePageToUtf8(std::string_view bytes);

// nullopt when some character of the text has no place in the code page (no
// substitute is ever made); malformed UTF-8 has none either.
std::optional<std::string> Utf8ToCodePage(std::string_view utf8);

// True when text of ASCII characters only has the same bytes in the code page
// as in UTF-8, so that such text needs no conversion either way.
bool CodePageKeepsAscii();

}  // namespace Platform
