#pragma once
// The files a log view opens and saves. In plain text mode every file is
// plain text; in rich text mode ".rtf" files are RTF (a file that turns out
// not to be RTF is read as plain text) and every other file is plain text.
//
// Plain text is read from UTF-8 or UTF-16 with a byte-order mark, from UTF-8
// without one, or else from the 8-bit code page; lines may end with CR LF, LF
// or CR. It is written as UTF-8 without a mark, lines ending with CR LF.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "utils/rtf_document.h"

namespace Gui {

enum class LogTextMode { Plain, Rich };
enum class LogFileFormat { PlainText, Rtf };

// The font of the text area, also named in the RTF files the view writes.
inline constexpr const char* LogFontName = "Tahoma";
inline constexpr int LogFontPointSize = 8;

struct FileFilter {
    std::string name;     // "Text files"
    std::string pattern;  // "*.txt"

    bool operator==(const FileFilter&) const = default;
};

// The filters of the open and save dialogs, and the one selected at first.
std::vector<FileFilter> LogFileFilters(LogTextMode mode);
std::size_t SelectedLogFileFilter(LogTextMode mode);

LogFileFormat LogFileFormatFor(std::string_view path, LogTextMode mode);

std::string EncodeLogDocument(const Utils::RichText& document, LogFileFormat format);
Utils::RichText DecodeLogDocument(std::string_view bytes, LogFileFormat format);

struct LogFileContent {
    std::optional<Utils::RichText> document;  // nullopt when the file cannot be read
    std::string problem;                      // why, for the user
};

LogFileContent ReadLogFile(const std::string& path, LogTextMode mode);

// Replaces the file as a whole: on failure the old file is untouched.
Platform::FileResult WriteLogFile(const std::string& path, const Utils::RichText& document, LogTextMode mode);

}  // namespace Gui
