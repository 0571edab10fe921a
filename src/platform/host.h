#pragma once
// Facts about the running program on the host.

#include <string>

namespace Platform {

// The Windows path of the running executable. With CORVANE_HOME set (portable
// installs, tests) the executable is taken to live in that folder, given as a
// host folder or as a Windows path ("C:\Corvane").
std::string ExecutablePath();

// The value of an environment variable, or "" when it is not set.
std::string EnvironmentVariable(const char* name);

}  // namespace Platform
