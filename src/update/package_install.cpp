/*
 * Builds the argument list for the package installer and the command line for a user's shell; only
 * the latter needs quoting.
 */
#include "update/package_install.h"

namespace Update {
namespace {

bool IsPlainPathCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '/' || c == '.' ||
           c == '_' || c == '-';
}

std::string ShellQuoted(std::string_view text) {
    bool plain = !text.empty();
    for (const char c : text) plain = plain && IsPlainPathCharacter(c);
    if (plain) return std::string(text);
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so each quote closes them, adds an escaped
    // quote and reopens them: it's becomes 'it'\''s'.
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

std::vector<std::string> PackageInstallArguments(std::string_view hostPath) {
    return {"/usr/bin/apt-get", "install", "--yes", std::string(hostPath)};
}

std::string ManualInstallCommand(std::string_view hostPath) { return "sudo apt-get install " + ShellQuoted(hostPath); }

}  // namespace Update
