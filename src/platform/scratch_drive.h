#pragma once
// Drive letters lent for a while to a host folder that no drive reaches, so
// that the program's own scratch work (in the host's temporary folder, which
// a CORVANE_DRIVES table need not cover) can still be named by Windows paths.
// A letter is lent only where no drive of the table or the prefix is, and
// only for as long as the scratch work lasts.

#include <filesystem>
#include <optional>
#include <vector>

namespace Platform {

struct LentDrive {
    char letter = 0;  // upper case
    std::filesystem::path root;
};

// A letter, from Z: downwards, that names no drive now, lent to root until
// ReturnDrive; nullopt when every letter is taken.
std::optional<char> LendDrive(const std::filesystem::path& root);
void ReturnDrive(char letter);

// The drives lent now, for the drive map.
std::vector<LentDrive> LentDrives();

}  // namespace Platform
