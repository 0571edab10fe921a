#pragma once
// Where the running program lives and how it names itself.

#include <string>

namespace Utils {

// The Windows path of the running executable (CORVANE_HOME, when set, names
// its folder: portable installs and tests).
std::string ExecutablePath();

// The folder of ExecutablePath, without a trailing "\".
std::string ExecutableFolder();

// "Quillfen - Corvane - 1.25", with " " + extra after the product name when
// extra is not empty.
std::string ApplicationTitle(const std::string& extra);

}  // namespace Utils
