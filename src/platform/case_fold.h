#pragma once
// Comparison of names without regard to letter case, as Windows compares file
// names and registry keys. Letters of the Latin, Greek and Cyrillic alphabets
// are folded; other characters must match exactly.

#include <string_view>

namespace Platform {

// The small letter of a capital of those alphabets; any other character as it is.
char16_t FoldCase(char16_t c);

bool EqualIgnoringCase(std::string_view utf8a, std::string_view utf8b);

}  // namespace Platform
