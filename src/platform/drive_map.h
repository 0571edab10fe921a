#pragma once
// Maps Windows path text onto the host's file system.
//
// On Windows a path is used as it is. Elsewhere the Wine convention is used, so
// that Windows companion programs installed in a Wine prefix see the same files:
// drive X: is the folder $WINEPREFIX/dosdevices/x: (WINEPREFIX defaults to
// ~/.wine), and Z: is "/" when the prefix has no entry for it. The environment
// variable CORVANE_DRIVES ("C=/srv/c;D=/mnt/data", letters in either case),
// when set and not empty, replaces both: only the drives it lists exist, which
// is how tests give every drive a sandbox. The environment is read on every
// call. Names are matched without regard to letter case, as Windows does, when
// the exact spelling does not exist; names that do not exist at all are used
// as given.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The host path of a Windows path, made absolute first (AbsolutePath); nullopt
// when its drive is not mapped (a drive that does not exist, or a network path).
std::optional<std::filesystem::path> ToHostPath(std::string_view windowsPath);

// The Windows path ("C:\Data\x.ini", a root as "C:\") of a host path,
// relative ones taken from the working folder: the drive whose folder is the
// longest prefix of the path (as given or with symbolic links resolved), else Z:.
std::string FromHostPath(const std::filesystem::path& hostPath);

}  // namespace Platform
