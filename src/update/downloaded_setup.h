#pragma once
// The last check before a downloaded setup program runs or a downloaded
// package is installed: it must have the size and SHA-256 of the signed
// update information. Every run is checked again, however the file came to
// be where it is. And the folders the
// downloads go to: one fresh folder per run in the temporary folder, named
// SetupFolderPrefix and six letters or digits.

#include <filesystem>
#include <optional>
#include <string_view>

#include "update/update_failure.h"
#include "update/update_info.h"

namespace Update {

// nullopt when the file at hostPath is the published download. Otherwise
// the file is deleted and the failure says why (size or checksum, status
// code 2; a file that cannot be read counts as a wrong size).
std::optional<UpdateFailure> CheckDownloadedSetup(const std::filesystem::path& hostPath, const Download& published);

inline constexpr std::string_view SetupFolderPrefix = "corvane-update-";

// Removes the setup folders earlier runs left in temporaryFolder: a run keeps
// its folder only for the setup program it started, which needs it while it
// runs. A folder that cannot be removed (on Windows, that of a setup program
// still running) is left for the next time; nothing is reported.
void RemoveEarlierSetupFolders(const std::filesystem::path& temporaryFolder);

}  // namespace Update
