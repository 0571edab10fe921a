#pragma once
// The Windows-1252 code page, built in so that it behaves exactly as on
// Windows: the five bytes that the code page leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for U+0081, U+008D, U+008F, U+0090 and U+009D, both
// ways, so that every byte string survives a round trip.

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

std::string Windows1252ToUtf8(std::string_view bytes);

// nullopt when some character has no byte in the code page (malformed UTF-8
// included).
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8);

}  // namespace Platform
