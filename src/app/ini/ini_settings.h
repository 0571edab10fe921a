#pragma once
// App::IniSettings: the typed INI store through which every file of the system
// is read and written. The text forms below are part of every file format;
// the companion programs read what this store writes.
//
// Contract
// - Construction never throws. It makes the path absolute; a blank path, one
//   with characters not allowed in a path, one of 260 characters or more, or
//   one whose drive does not exist leaves the store not open, without a
//   document, and nothing is created. An empty path means the application
//   settings file: "corvane.ini" in the executable's folder.
// - Otherwise the file (if any) is loaded. Opening writes nothing: the
//   folder chain and the file first appear at the first save, the file then
//   complete, so an interrupted operation leaves no empty file behind.
// - A file that cannot be read, is no regular file (a folder, a FIFO, a
//   device), is larger than Platform::MaxReadableFileSize or holds NUL
//   characters (not text) leaves the store not open and the file untouched.
// - Loading: lines are trimmed of blanks and control characters; empty lines,
//   ";" comments and lines before the first section are dropped; "[name]"
//   opens (or continues) a section; "key=value" is split at the first "=".
//   Sections and keys are matched without regard to letter case and keep the
//   spelling they were created with. Of a repeated key the first counts;
//   repeats and lines without "=" are never read but written back as they were.
// - Reads on a missing key, a missing section, text that does not parse, or a
//   store without document give the caller's default. Reads never fail.
// - Writes replace an existing key's value in place (the same value again is
//   no change), append a new key to its
//   section and a new section to the document. Without a document they do
//   nothing. A section, key or value holding a control character other than
//   the tab (a line break would write lines of its own) is refused: the store then never
//   saves, and every Save fails with that reason, so the caller sees a failed write.
// - Counts read from the file (list "_Count" keys) only bound which existing
//   numbered keys are cleared or read; they never drive a loop of their own.
// - Save writes the whole document: "[section]", "key=value" lines, an empty
//   line after each section, CR LF line ends. A file loaded with a byte-order
//   mark keeps its encoding; any other is written in the 8-bit code page, or,
//   when its text does not fit that code page, as UTF-16 LE with a mark.
//   The file is replaced atomically: a failed save leaves the old file as it
//   was and keeps the document; Save and LastSave give the reason.
// - Destruction saves, unless ReadOnly, there is no document, or nothing has
//   changed since the store was opened or last saved: a store that changes
//   nothing never touches the file (a hand-made comment survives, a damaged
//   file is not replaced), and an idle store does not undo what another
//   store wrote to the same file meanwhile.
// - LastError tells the user why the store is not open: "" while it is.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ini/ini_file_encoding.h"
#include "platform/file_system.h"
#include "utils/date_time.h"

namespace App {

struct GraphicsFileAttributes {
    std::string Filename;
    bool Plot = false;
    int32_t Colour = 0;
    int32_t Purpose = 0;
};

class IniDocument;

// ReadOnly never creates a folder and never writes the file.
enum class IniAccess { ReadWrite, ReadOnly };

class IniSettings {
public:
    IniSettings(const std::string& path, IniAccess access = IniAccess::ReadWrite, int32_t listClearMinimum = 100);
    virtual ~IniSettings();
    IniSettings(const IniSettings&) = delete;
    IniSettings& operator=(const IniSettings&) = delete;

    bool IsOpen() const;
    // Writes the document; the result says whether, and if not why. Without a
    // document it writes nothing and succeeds.
    Platform::FileResult Save();
    // Save, only when the document holds changes that no save has written yet;
    // else what the last save gave.
    Platform::FileResult SaveChanges();
    // What the last Save gave; a success before the first.
    const Platform::FileResult& LastSave() const { return lastSave_; }
    // True once a save of this store has succeeded.
    bool HasSaved() const { return saved_; }
    // True when the document holds changes that no save has written yet.
    bool HasUnsavedChanges() const { return document_ && access_ == IniAccess::ReadWrite && unsaved_; }
    const std::string& LastError() const { return lastError_; }
    const std::string& FilePath() const { return path_; }

    void WriteString(const std::string& section, const std::string& key, const std::string& value,
                     bool enclose = false);
    // A value held as 8-bit characters in a fixed, zero-terminated buffer, in
    // the system code page.
    template <std::size_t N>
    void WriteString(const std::string& section, const std::string& key, const std::array<char, N>& text,
                     bool enclose) {
        WriteCodePageText(section, key, std::string_view(text.data(), BufferLength(text.data(), N)), enclose);
    }
    std::string ReadString(const std::string& section, const std::string& key, const std::string& defaultValue,
                           bool enclose = false) const;

    void WriteInteger(const std::string& section, const std::string& key, int32_t value);
    void WriteInteger(const std::string& section, const std::string& key, int16_t value);
    int32_t ReadInteger(const std::string& section, const std::string& key, int32_t defaultValue) const;

    void WriteBool(const std::string& section, const std::string& key, bool value);
    bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;

    // Fixed-decimal text with "." whatever the locale: "-", at least one digit,
    // exactly `decimals` digits after the point, rounded to nearest (halves away
    // from zero).
    void WriteFloat(const std::string& section, const std::string& key, float value, int decimals);
    void WriteDouble(const std::string& section, const std::string& key, double value, int decimals);

    // "0x" and eight upper-case hexadecimal digits of the 32-bit pattern.
    void WriteHex(const std::string& section, const std::string& key, uint32_t value);
    void WriteColour(const std::string& section, const std::string& key, uint32_t colour);

    void WriteDateTime(const std::string& section, const std::string& key, Utils::DateTime value);
    Utils::DateTime ReadDateTime(const std::string& section, const std::string& key,
                                 Utils::DateTime defaultValue) const;

    bool SectionExists(const std::string& section) const;
    bool KeyExists(const std::string& section, const std::string& key) const;
    void DeleteKey(const std::string& section, const std::string& key);
    void EraseSection(const std::string& section);

    // Numbered lists: key + "_Count" and key + "_" + index, index from 0.
    // Every writer except WriteGraphicsFiles first clears the list (ClearList).
    void WriteStringList(const std::string& section, const std::string& key, const std::vector<std::string>& items,
                         bool underscore = true);
    std::vector<std::string> ReadStringList(const std::string& section, const std::string& key,
                                            bool underscore = true) const;
    void WriteIntegerList(const std::string& section, const std::string& key, const std::vector<int32_t>& items);
    void WriteIntegerArray(const std::string& section, const std::string& key, const int32_t* items, int count);
    void WriteHexList(const std::string& section, const std::string& key, const std::vector<uint32_t>& items);
    void WriteBoolList(const std::string& section, const std::string& key, const std::vector<bool>& items);
    void WriteBoolArray(const std::string& section, const std::string& key, const bool* items, int count);
    // Each item is first rounded to single precision, then written as WriteFloat.
    void WriteDoubleArray(const std::string& section, const std::string& key, const double* items, int decimals,
                          int count);
    void WriteWindowPlacement(const std::string& section, const std::string& prefix, int32_t top, int32_t left,
                              int32_t height, int32_t width, int32_t state, bool visible);
    void WriteGraphicsFiles(const std::string& section, const std::string& key,
                            const std::vector<GraphicsFileAttributes>& files);

    // Deletes key + "_" + i for i below max(stored key + "_Count", listClearMinimum).
    // The "_Count" entry itself stays.
    void ClearList(const std::string& section, const std::string& key);

private:
    static std::size_t BufferLength(const char* text, std::size_t capacity);
    void WriteCodePageText(const std::string& section, const std::string& key, std::string_view text, bool enclose);
    void Open();
    // The numbered keys key + "_" + i that exist, i below count, by index.
    std::vector<std::pair<int32_t, std::string>> ListItems(const std::string& section, const std::string& key,
                                                           bool underscore, int32_t count) const;
    std::optional<std::string_view> Find(const std::string& section, const std::string& key) const;
    void Put(const std::string& section, const std::string& key, std::string value);

    std::string path_;
    std::unique_ptr<IniDocument> document_;
    bool open_ = false;
    bool unsaved_ = false;
    bool saved_ = false;
    IniFileEncoding encoding_ = IniFileEncoding::CodePage;
    std::string lastError_;
    Platform::FileResult lastSave_;
    std::string refusal_;  // why a write was refused; the store then never saves
    IniAccess access_ = IniAccess::ReadWrite;
    int32_t listClearMinimum_ = 100;
};

}  // namespace App
