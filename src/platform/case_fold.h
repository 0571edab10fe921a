#pragma once
// Comparison of names without regard to letter case, as Windows compares file
// names and registry keys. Letters of the Latin, Greek and Cyrillic alphabets
// are folded; other characters must match exactly.

#include <string_view>

namespace Platform {

bool EqualIgnoringCase(std::string_view utf8a, std::string_view utf8b);

}  // namespace Platform
