#pragma once
// The product's name and version texts.

#include <string>
#include <string_view>

namespace Utils {

std::string ProductName();     // "Corvane"
std::string ProductVersion();  // major.minor of the build, "1.25"

// A version text in the form major.minor with two minor digits: "2.3.0.1"
// gives "2.03"; a field that is not a number counts as 0.
std::string ShortVersion(std::string_view text);

}  // namespace Utils
