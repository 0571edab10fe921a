#pragma once
// SHA-256 checksums as 64 lower-case hexadecimal digits.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Update {

std::string Sha256Hex(std::string_view bytes);

// Of the file's content, read in pieces; nullopt when it cannot be read.
std::optional<std::string> Sha256HexOfFile(const std::filesystem::path& hostPath);

}  // namespace Update
