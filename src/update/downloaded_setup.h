#pragma once
// The last check before a downloaded setup program may run: it must have the
// size and SHA-256 of the signed update information. Every run is checked
// again, however the file came to be where it is.

#include <filesystem>
#include <optional>

#include "update/update_failure.h"
#include "update/update_info.h"

namespace App {

// nullopt when the file at hostPath is the published setup program of info.
// Otherwise the file is deleted and the failure says why (size or checksum,
// status code 2; a file that cannot be read counts as a wrong size).
std::optional<UpdateFailure> CheckDownloadedSetup(const std::filesystem::path& hostPath, const UpdateInfo& info);

}  // namespace App
