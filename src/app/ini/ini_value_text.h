#pragma once
// The value spellings shared by every file format of the system.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace App {

// "-", at least one digit, ".", exactly `decimals` digits; rounded to nearest
// with halves away from zero, taken from the exact binary value. "." whatever
// the locale. A value that is not finite gives "0.0".
std::string FixedDecimalText(double value, int decimals);

// "0x" and eight upper-case hexadecimal digits.
std::string HexText(uint32_t value);

// Signed decimal, or "0x"/"0X" followed by hexadecimal digits of a 32-bit
// pattern; nullopt for anything else, including values out of range.
std::optional<int32_t> ParseIniInteger(std::string_view text);

}  // namespace App
