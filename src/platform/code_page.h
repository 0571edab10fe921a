#pragma once
// Text in the system's 8-bit code page, the encoding of every file that has no
// byte-order mark. On Windows that is the ANSI code page; elsewhere Windows-1252,
// or the code page named by CORVANE_CODEPAGE (any name iconv knows).
// Text inside the program is UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

std::string CodePageToUtf8(std::string_view bytes);

// nullopt when some character of the text has no place in the code page.
std::optional<std::string> Utf8ToCodePage(std::string_view utf8);

}  // namespace Platform
