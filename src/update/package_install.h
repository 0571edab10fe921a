#pragma once
// How a Linux program installs its checked Debian package: the system's
// package installer, run as root after the administrator's consent through
// pkexec, given the package's absolute path so that no working folder or
// leading "-" can change what it installs. Without pkexec the user installs
// the package by hand, with the command ManualInstallCommand gives.

#include <string>
#include <string_view>
#include <vector>

namespace Update {

inline constexpr std::string_view PackageInstallerProgram = "pkexec";

// The arguments of PackageInstallerProgram for the package at hostPath, which
// must be absolute: apt-get by its full path (pkexec does not trust the
// caller's PATH), install, --yes, the package.
std::vector<std::string> PackageInstallArguments(std::string_view hostPath);

// "sudo apt-get install " and hostPath, quoted for a POSIX shell when it
// holds anything but letters, digits and "/._-".
std::string ManualInstallCommand(std::string_view hostPath);

}  // namespace Update
