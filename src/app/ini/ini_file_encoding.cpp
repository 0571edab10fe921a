/*
 * Turns the raw bytes of an INI file into UTF-8 text and back. Decoding tests the start of the
 * bytes for three marks, takes off the one it finds and converts the rest; bytes without a mark go
 * through the code page. The encoding found is returned with the text, and the caller passes it
 * back on encoding so that the same mark and byte order are written again.
 */
#include "app/ini/ini_file_encoding.h"

#include "platform/code_page.h"
#include "platform/unicode.h"

namespace App {
namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LeMark = "\xFF\xFE";
constexpr std::string_view Utf16BeMark = "\xFE\xFF";

// Five bytes give two units: a lone last byte is dropped. The bytes 41 00 give 0x0041 in
// little-endian order and 0x4100 in big-endian order.
std::u16string Utf16FromBytes(std::string_view bytes, bool bigEndian) {
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Where char is signed, a byte from 0x80 up would be negative, and its sign bits would
        // spoil the other half of the unit.
        auto first = static_cast<unsigned char>(bytes[2 * i]);
        auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    }
    return units;
}

std::string BytesFromUtf16(std::u16string_view units, bool bigEndian) {
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (char16_t unit : units) {
        char high = static_cast<char>(unit >> 8);
        char low = static_cast<char>(unit & 0xFF);
        bytes.push_back(bigEndian ? high : low);
        bytes.push_back(bigEndian ? low : high);
    }
    return bytes;
}

}  // namespace

DecodedIniText DecodeIniFile(std::string bytes) {
    const std::string_view view = bytes;
    if (view.starts_with(Utf8Mark)) {
        // The view looks into these bytes, so it must not be used after the erase.
        bytes.erase(0, Utf8Mark.size());
        return {std::move(bytes), IniFileEncoding::Utf8WithMark};
    }
    if (view.starts_with(Utf16LeMark))
        return {Platform::Utf16ToUtf8(Utf16FromBytes(view.substr(2), false)), IniFileEncoding::Utf16LeWithMark};
    if (view.starts_with(Utf16BeMark))
        return {Platform::Utf16ToUtf8(Utf16FromBytes(view.substr(2), true)), IniFileEncoding::Utf16BeWithMark};
    // ASCII bytes are already their own UTF-8 text only if the code page maps them to the same
    // characters, so both tests are needed.
    if (Platform::IsAscii(view) && Platform::CodePageKeepsAscii()) return {std::move(bytes), IniFileEncoding::CodePage};
    return {Platform::CodePageToUtf8(view), IniFileEncoding::CodePage};
}

std::string EncodeIniFile(std::string text, IniFileEncoding& encoding) {
    switch (encoding) {
        case IniFileEncoding::Utf8WithMark:
            text.insert(0, Utf8Mark);
            return text;
        case IniFileEncoding::Utf16BeWithMark:
            return std::string(Utf16BeMark) + BytesFromUtf16(Platform::Utf8ToUtf16(text), true);
        case IniFileEncoding::CodePage:
            if (Platform::IsAscii(text) && Platform::CodePageKeepsAscii()) return text;
            if (auto bytes = Platform::Utf8ToCodePage(text)) return *bytes;
            // Tells the caller about the switch, then shares the little-endian path below.
            encoding = IniFileEncoding::Utf16LeWithMark;
            [[fallthrough]];
        case IniFileEncoding::Utf16LeWithMark:
            break;
    }
    return std::string(Utf16LeMark) + BytesFromUtf16(Platform::Utf8ToUtf16(text), false);
}

}  // namespace App
