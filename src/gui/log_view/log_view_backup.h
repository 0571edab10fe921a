#pragma once
// Where a log view keeps its unfiltered text while a filter is active: a
// temporary file, in a folder of its own that only the user can enter, in the
// system's temporary folder. The text is kept as RTF so that its bold, italic
// and underline come back with it. The file and its folder are removed by
// Discard, by the next Keep and when the backup is destroyed.

#include <filesystem>
#include <optional>

#include "platform/file_system.h"
#include "utils/rtf_document.h"

namespace Gui {

class LogViewBackup {
public:
    LogViewBackup() = default;
    ~LogViewBackup();
    LogViewBackup(const LogViewBackup&) = delete;
    LogViewBackup& operator=(const LogViewBackup&) = delete;

    // On failure nothing is held.
    Platform::FileResult Keep(const Utils::RichText& document);

    // The document kept; nullopt when none is held or its file cannot be read.
    std::optional<Utils::RichText> Restore() const;

    void Discard();

    bool Holds() const { return held_; }

    // The host path of the file held, or after a failed Keep of the file or
    // folder that could not be written; empty after Discard.
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    bool held_ = false;
};

}  // namespace Gui
