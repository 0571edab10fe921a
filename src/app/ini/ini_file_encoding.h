#pragma once
// How the bytes of an INI file map to the store's UTF-8 text. A byte-order
// mark decides the encoding and is kept on saving; a file without one is in
// the 8-bit code page. Text that the code page cannot hold is saved as UTF-16
// LE with a mark rather than losing characters: Windows' own profile readers
// take that as Unicode, while a UTF-8 mark would make them misread the first
// section.

#include <string>
#include <string_view>

namespace App {

enum class IniFileEncoding { CodePage, Utf8WithMark, Utf16LeWithMark, Utf16BeWithMark };

struct DecodedIniText {
    std::string text;  // UTF-8
    IniFileEncoding encoding = IniFileEncoding::CodePage;
};

// Both take their text by value: plain ASCII in the code page, the common
// case, is handed back as it is, without a copy of a large file.
DecodedIniText DecodeIniFile(std::string bytes);

// The file's bytes; `encoding` becomes Utf16LeWithMark when the code page cannot hold the text.
std::string EncodeIniFile(std::string text, IniFileEncoding& encoding);

}  // namespace App
