/*
 * Builds the names of temporary files and reads the process id back out of them. TemporaryOwner
 * relies on the layout that TemporaryName writes, so the two must change together.
 */
#include "platform/temporary_name.h"

#include <charconv>
#include <cstdio>

namespace Platform {

std::string TemporaryPrefix(std::string_view targetFileName) {
    std::uint64_t digest = 14695981039346656037ull;  // 64-bit FNV-1a: the same in every build
    for (const char c : targetFileName) digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    // 16 digits and the terminating null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return ".corvane-" + std::string(text) + "-";
}

std::string TemporaryName(const std::string& prefix, std::uint64_t processId, unsigned counter) {
    return prefix + std::to_string(processId) + "-" + std::to_string(counter) + ".tmp";
}

std::optional<std::uint64_t> TemporaryOwner(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || !name.ends_with(".tmp")) return std::nullopt;
    name.remove_prefix(prefix.size());
    std::uint64_t owner = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), owner);
    // After the prefix, "4711-3.tmp" gives 4711, while "4711.tmp" stops at the dot and is refused;
    // so are id 0 and a number too large for 64 bits.
    if (error != std::errc{} || end == name.data() || *end != '-' || owner == 0) return std::nullopt;
    return owner;
}

}  // namespace Platform
