#pragma once
// Small text helpers shared by the windows and the project core.
// "Blanks" here are spaces and control characters (tabs, line ends).

#include <string>
#include <string_view>
#include <vector>

namespace Utils {

// The text after the last "\", "/" or ":" of path; path itself when it holds
// none of them.
std::string FileNameOf(std::string_view path);

// The whole text read as a signed decimal integer ("-12", "+7", "42") that fits
// 32 bits; anything else, blanks included, gives defaultValue.
int ToInteger(std::string_view text, int defaultValue);

// ToInteger of text with its leading and trailing blanks removed.
int TrimToInteger(std::string_view text, int defaultValue);

// Text without its leading and trailing blanks.
std::string_view Trim(std::string_view text);

// n separators give exactly n + 1 fields, empty ones included; with trim each
// field loses its leading and trailing blanks.
std::vector<std::string> SplitText(std::string_view text, char separator, bool trim);

// True when text holds a control character (below U+0020, or U+007F): such
// text cannot stand in a line of a file or in a one-line field.
bool HasControlCharacters(std::string_view text);

// "3 files": count, a blank and singular (count 1) or plural; an empty plural
// is singular + "s"; an empty singular gives the bare count.
std::string CountText(int count, const std::string& singular, const std::string& plural);

}  // namespace Utils
