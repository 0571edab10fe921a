#pragma once
// The drive table of CORVANE_DRIVES ("C=/srv/c;D=/mnt/data" on POSIX,
// "C=C:\Sandbox\c;D=C:\Sandbox\d" on Windows). When it is set, its drives
// replace every drive of the host, on every host, which is how tests give each
// drive a sandbox.

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

inline constexpr const char* DriveListVariable = "CORVANE_DRIVES";

struct ListedDrive {
    char letter = 0;   // upper case
    std::string root;  // host folder, as written in the list
};

// Entries that are not of the form letter "=" folder are ignored, and the
// first entry of a letter wins.
std::vector<ListedDrive> ParseDriveList(std::string_view list);

}  // namespace Platform
