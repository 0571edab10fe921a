#include "update/downloaded_setup.h"

#include <system_error>

#include "update/sha256.h"

namespace App {
namespace {

std::optional<UpdateFailure> Mismatch(const std::filesystem::path& hostPath, UpdateFailure failure) {
    std::error_code ignored;
    std::filesystem::remove(hostPath, ignored);
    return failure;
}

}  // namespace

std::optional<UpdateFailure> CheckDownloadedSetup(const std::filesystem::path& hostPath, const UpdateInfo& info) {
    const std::string name = hostPath.filename().string();
    std::error_code error;
    const auto size = std::filesystem::file_size(hostPath, error);
    if (error || size != info.SetupSize) return Mismatch(hostPath, SizeMismatchFailure(name));
    if (Sha256HexOfFile(hostPath) != info.SetupSha256) return Mismatch(hostPath, ChecksumMismatchFailure(name));
    return std::nullopt;
}

}  // namespace App
