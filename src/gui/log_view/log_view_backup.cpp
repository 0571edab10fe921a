/*
 * Writes a document as RTF into a newly made private folder and reads it back on request. Keep
 * starts with Discard, so one object holds at most one file. held_ decides whether there is
 * something to restore or delete, while file_ alone may just name the place where Keep failed.
 */
#include "gui/log_view/log_view_backup.h"

#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "gui/log_view/log_view_files.h"

namespace Gui {
namespace {

namespace fs = std::filesystem;

constexpr int FolderNameAttempts = 100;

// A fresh folder that only the user can enter, so that nobody else can open
// the file in it, not even while it is being written.
std::optional<fs::path> CreatePrivateFolder(const fs::path& temporary, std::error_code& error) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < FolderNameAttempts; ++attempt) {
        const fs::path folder = temporary / ("corvane-filter-" + std::to_string(random()));
        // False without an error means the folder already exists; it is not reused, and another
        // random name is tried.
        if (!fs::create_directory(folder, error)) {
            if (error) return std::nullopt;
            continue;  // taken by someone else
        }
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
        if (!error) return folder;
        // A separate error code, so that the clean-up does not overwrite the reason reported to
        // the caller.
        std::error_code ignored;
        fs::remove(folder, ignored);
        return std::nullopt;
    }
    error = std::make_error_code(std::errc::file_exists);
    return std::nullopt;
}

bool WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk may show up only here; a failed open is caught by
    // the same check.
    stream.close();
    return !stream.fail();
}

}  // namespace

LogViewBackup::~LogViewBackup() { Discard(); }

Platform::FileResult LogViewBackup::Keep(const Utils::RichText& document) {
    Discard();
    std::error_code error;
    file_ = fs::temp_directory_path(error);
    if (error) return Platform::FileResult::Failure(error.message());
    const std::optional<fs::path> folder = CreatePrivateFolder(file_, error);
    if (!folder) return Platform::FileResult::Failure(error.message());
    file_ = *folder / "unfiltered.rtf";
    if (!WriteBytes(file_, EncodeLogDocument(document, LogFileFormat::Rtf))) {
        fs::remove_all(*folder, error);
        return Platform::FileResult::Failure("The temporary file cannot be written.");
    }
    // Set only after the write succeeded. After an earlier failure file_ can be the temporary
    // folder itself, and Discard, which deletes the parent of file_, must not act on it.
    held_ = true;
    return Platform::FileResult::Success();
}

// Reading leaves the file in place; the caller ends the backup with Discard.
std::optional<Utils::RichText> LogViewBackup::Restore() const {
    if (!Holds()) return std::nullopt;
    std::ifstream stream(file_, std::ios::binary);
    if (!stream) return std::nullopt;
    const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) return std::nullopt;
    return DecodeLogDocument(bytes, LogFileFormat::Rtf);
}

void LogViewBackup::Discard() {
    if (held_) {
        std::error_code ignored;
        fs::remove_all(file_.parent_path(), ignored);
    }
    held_ = false;
    file_.clear();
}

}  // namespace Gui
