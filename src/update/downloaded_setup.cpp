/*
 * Compares a downloaded file with its published size and hash, and clears away folders whose names
 * match the setup pattern.
 */
#include "update/downloaded_setup.h"

#include <string>
#include <system_error>

#include "update/sha256.h"

namespace Update {
namespace {

// The failure is returned even when the file cannot be deleted, since the removal's own error is
// dropped.
std::optional<UpdateFailure> Mismatch(const std::filesystem::path& hostPath, UpdateFailure failure) {
    std::error_code ignored;
    std::filesystem::remove(hostPath, ignored);
    return failure;
}

// QTemporaryDir's six letters and digits after the prefix, and nothing else.
bool IsSetupFolderName(const std::filesystem::path& folderName) {
    const std::u8string text = folderName.u8string();
    const std::string name(text.begin(), text.end());
    // The prefix has 15 characters, so only names of 21 pass: "corvane-update-a1B2c3" does,
    // "corvane-update-a1B2c" does not.
    if (name.size() != SetupFolderPrefix.size() + 6 || !name.starts_with(SetupFolderPrefix)) return false;
    for (const char c : name.substr(SetupFolderPrefix.size()))
        if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z')) return false;
    return true;
}

}  // namespace

std::optional<UpdateFailure> CheckDownloadedSetup(const std::filesystem::path& hostPath, const Download& published) {
    const std::string name = hostPath.filename().string();
    std::error_code error;
    const auto size = std::filesystem::file_size(hostPath, error);
    // The size comes first because it needs no reading of the contents; a missing file ends here
    // too, through error.
    if (error || size != published.Size) return Mismatch(hostPath, SizeMismatchFailure(name));
    if (Sha256HexOfFile(hostPath) != published.Sha256) return Mismatch(hostPath, ChecksumMismatchFailure(name));
    return std::nullopt;
}

void RemoveEarlierSetupFolders(const std::filesystem::path& temporaryFolder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(temporaryFolder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::error_code ignored;
        // is_directory follows symbolic links, so the second test is what keeps a link to a folder
        // from being taken for one. Errors on one entry go to ignored and do not end the loop,
        // whereas a failed increment does.
        if (entries->is_directory(ignored) && !entries->is_symlink(ignored) &&
            IsSetupFolderName(entries->path().filename()))
            std::filesystem::remove_all(entries->path(), ignored);
    }
}

}  // namespace Update
