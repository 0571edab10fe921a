#pragma once
// Names of the temporary files through which a file is replaced. The
// temporary files of one target share a prefix made of a digest of the
// target's file name, so that a later save of the same file can find the ones
// a killed process left behind; the name stays short, whatever the target's
// length, and hidden. A name reads prefix + process id + "-" + n + ".tmp".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// ".corvane-" + 16 hexadecimal digits + "-" for the target's file name (no folder).
std::string TemporaryPrefix(std::string_view targetFileName);

std::string TemporaryName(const std::string& prefix, std::uint64_t processId, unsigned counter);

// The process id in a temporary file's name of that prefix; nullopt for any other name.
std::optional<std::uint64_t> TemporaryOwner(std::string_view name, std::string_view prefix);

}  // namespace Platform
