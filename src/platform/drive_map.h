#pragma once
// Maps Windows path text onto the host's file system.
//
// On Windows a path is used as it is. Elsewhere the Wine convention is used, so
// that Windows companion programs installed in a Wine prefix see the same files:
// drive X: is the folder $WINEPREFIX/dosdevices/x: (WINEPREFIX defaults to
// ~/.wine), and Z: is "/" when the prefix has no entry for it. The environment
// variable CORVANE_DRIVES ("C=/srv/c;D=/mnt/data") replaces both, which is how
// tests give every drive a sandbox. Names are matched without regard to letter
// case, as Windows does, when the exact spelling does not exist.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The host path of an absolute Windows path; nullopt when its drive is not mapped.
std::optional<std::filesystem::path> ToHostPath(std::string_view windowsPath);

// The Windows path of a host path: the drive whose folder is the longest prefix
// of the path, else Z:.
std::string FromHostPath(const std::filesystem::path& hostPath);

}  // namespace Platform
