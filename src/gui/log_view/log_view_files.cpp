/*
 * Converts between the bytes of a file and a document of paragraphs and text runs. Reading takes
 * the format from LogFileFormatFor, and DecodeLogDocument then parses RTF or decodes the bytes to
 * UTF-8 and splits them at line ends. Writing asks the same function for the format, so a path is
 * written in the form it would be read in under the same mode. No state is kept between calls.
 */
#include "gui/log_view/log_view_files.h"

#include "app/ini/ini_file_encoding.h"
#include "platform/case_fold.h"
#include "platform/path_text.h"
#include "platform/unicode.h"
#include "utils/rtf_reader.h"
#include "utils/rtf_writer.h"

namespace Gui {
namespace {

// A round-trip test: the bytes pass only if converting them to UTF-16 and back gives exactly the
// same bytes.
bool IsValidUtf8(std::string_view bytes) {
    return Platform::Utf16ToUtf8(Platform::Utf8ToUtf16(bytes)) == bytes;
}

bool HasByteOrderMark(std::string_view bytes) {
    return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

// The INI files' decoding already reads the marked forms and the code page.
std::string DecodePlainText(std::string_view bytes) {
    // The mark is tested first because a marked UTF-8 file is valid UTF-8 too, and returning it
    // here would leave the mark as the first character of the text.
    if (!HasByteOrderMark(bytes) && IsValidUtf8(bytes)) return std::string(bytes);
    return App::DecodeIniFile(std::string(bytes)).text;
}

Utils::RichText SplitIntoParagraphs(std::string_view text) {
    // One paragraph exists from the start, so back() is valid before any character is read and an
    // empty text gives one empty paragraph. "a\nb\n" gives three: "a", "b" and an empty one.
    Utils::RichText document(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // Steps over the LF of a CR LF pair, which would otherwise add a second, empty
            // paragraph.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            document.emplace_back();
        } else if (document.back().empty()) {
            // The first character of a paragraph creates its unformatted run and later ones join
            // it, so a paragraph never gets more than one run here.
            document.back().push_back({std::string(1, c), {}});
        } else {
            document.back().back().text += c;
        }
    }
    return document;
}

std::string JoinParagraphs(const Utils::RichText& document) {
    std::string text;
    for (std::size_t i = 0; i < document.size(); ++i) {
        // The line end goes between paragraphs, not after the last, so SplitIntoParagraphs reads
        // the text back with the same number of paragraphs.
        if (i > 0) text += "\r\n";
        for (const Utils::TextRun& run : document[i]) text += run.text;
    }
    return text;
}

std::string ReadProblem(const std::string& path) {
    if (Platform::FolderExists(path)) return "The path names a folder, not a file.";
    if (!Platform::FileExists(path)) return "The file does not exist.";
    return "The file cannot be read.";
}

}  // namespace

std::vector<FileFilter> LogFileFilters(LogTextMode mode) {
    std::vector<FileFilter> filters = {{"Text files", "*.txt"}, {"Log files", "*.log"}};
    if (mode == LogTextMode::Rich) filters.push_back({"Rich Text Files", "*.rtf"});
    filters.push_back({"All files", "*.*"});
    return filters;
}

// An index into the list LogFileFilters builds: 2 is the RTF entry there, so the two must change
// together.
std::size_t SelectedLogFileFilter(LogTextMode mode) { return mode == LogTextMode::Rich ? 2 : 0; }

LogFileFormat LogFileFormatFor(std::string_view path, LogTextMode mode) {
    const std::string name = Platform::ExtractFileName(path);
    // The length test keeps the subtraction from wrapping below zero, and a file named just ".rtf"
    // does not count as RTF.
    const bool rtfName = name.size() > 4 && Platform::EqualIgnoringCase(name.substr(name.size() - 4), ".rtf");
    return mode == LogTextMode::Rich && rtfName ? LogFileFormat::Rtf : LogFileFormat::PlainText;
}

std::string EncodeLogDocument(const Utils::RichText& document, LogFileFormat format) {
    if (format == LogFileFormat::Rtf) return Utils::WriteRtf(document, {LogFontName, LogFontPointSize});
    return JoinParagraphs(document);
}

Utils::RichText DecodeLogDocument(std::string_view bytes, LogFileFormat format) {
    if (format == LogFileFormat::Rtf)
        if (std::optional<Utils::RichText> rich = Utils::ReadRtf(bytes)) return *rich;
    return SplitIntoParagraphs(DecodePlainText(bytes));
}

LogFileContent ReadLogFile(const std::string& path, LogTextMode mode) {
    const std::optional<std::string> bytes = Platform::ReadWholeFile(path);
    if (!bytes) return {std::nullopt, ReadProblem(path)};
    return {DecodeLogDocument(*bytes, LogFileFormatFor(path, mode)), {}};
}

Platform::FileResult WriteLogFile(const std::string& path, const Utils::RichText& document, LogTextMode mode) {
    return Platform::ReplaceFileAtomically(path, EncodeLogDocument(document, LogFileFormatFor(path, mode)));
}

}  // namespace Gui
