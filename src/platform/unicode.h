#pragma once
// Conversions between UTF-8 (the program's text) and UTF-16 (files with a
// UTF-16 byte-order mark, the wide Windows API). Malformed input never fails:
// each bad sequence becomes U+FFFD.

#include <string>
#include <string_view>

namespace Platform {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// True when text is well-formed UTF-8: no overlong form, surrogate, value
// above U+10FFFF or cut-off sequence.
bool IsValidUtf8(std::string_view text);

// True when every byte of text is below 0x80.
bool IsAscii(std::string_view text);

}  // namespace Platform
