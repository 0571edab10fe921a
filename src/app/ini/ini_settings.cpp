/*
 * Keeps one INI file in memory as a document and gives callers typed reads and writes on it. The
 * constructor loads the file through Open; after that, values are read through Find and written
 * through Put, which touch only the document, until Save encodes the whole of it and replaces the
 * file. The typed methods convert between values and text, and the list methods build on them by
 * numbering the key. A null document_ marks a store that could not be opened, and unsaved_ records
 * that a save is still due.
 */
#include "app/ini/ini_settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/ini/ini_document.h"
#include "app/ini/ini_file_encoding.h"
#include "app/ini/ini_value_text.h"
#include "app/settings/settings_carry_over.h"
#include "platform/code_page.h"
#include "platform/file_system.h"
#include "platform/host.h"
#include "platform/path_text.h"
#include "utils/text.h"

namespace App {
namespace {

constexpr std::string_view OpeningMark = "<<";
constexpr std::string_view ClosingMark = ">>";

// IndexedKey("Item", 3) gives "Item_3", or "Item3" without the underscore. ListItems rebuilds
// names with it to check stored keys, so a change of form here also changes which existing keys
// are found.
std::string IndexedKey(const std::string& key, int index, bool underscore = true) {
    return key + (underscore ? "_" : "") + std::to_string(index);
}

std::string CountKey(const std::string& key) { return key + "_Count"; }

// Control characters other than the tab, which stands inside a line like any
// other character (a Lumbra delimiter may be one).
bool BreaksLines(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Bytes of UTF-8 characters beyond ASCII are 0x80 or more. As signed chars they would be
        // negative, pass the test for less than 0x20 and get ordinary accented text refused.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7F;
    });
}

// Keys are matched as the document matches them: ASCII letters without regard to case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // Keeps text[i] within bounds in the loop below, which runs over the length of the prefix.
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

constexpr const char* SettingsFileName = "corvane.ini";

// Beside the executable, named after the product: the desktop program and the
// command line, which lie in one folder, share one file.
std::string ApplicationSettingsPath() {
    return Platform::ExtractFileDir(Platform::ExecutablePath()) + "\\" + SettingsFileName;
}

// The settings of a program folder the user may no longer write start the
// settings file that replaces it. Until they are carried over the store
// stays shut, since a first save would hide them for good: why, or "".
std::string CarryOverProgramFolderSettings(const std::string& settingsPath) {
    const std::string programFolder = Platform::UnwritableProgramFolder();
    // With no such folder there is nothing to carry over, which counts as success.
    if (programFolder.empty()) return {};
    const std::string from = programFolder + "\\" + SettingsFileName;
    const Platform::FileResult carried = CarryOverSettingsFile(from, settingsPath);
    return carried ? std::string() : "The settings in " + from + " could not be carried over: " + carried.reason;
}

}  // namespace

IniSettings::IniSettings(const std::string& path, IniAccess access, int32_t listClearMinimum)
    : access_(access), listClearMinimum_(listClearMinimum) {
    path_ = path.empty() ? ApplicationSettingsPath() : path;
    try {
        // Only the default file of a store that may write is carried over; a path given by the
        // caller or a read-only store goes straight to Open.
        if (path.empty() && access == IniAccess::ReadWrite) {
            lastError_ = CarryOverProgramFolderSettings(path_);
            // Open has not run, so document_ is still null: later writes do nothing, and a save
            // has nothing to put over the missing settings.
            if (!lastError_.empty()) return;
        }
        Open();
    } catch (const std::exception& error) {
        open_ = false;
        lastError_ = error.what();
    }
}

IniSettings::~IniSettings() {
    // The result is lost here. A caller that must know whether the last changes reached the disk
    // calls SaveChanges before the store is destroyed.
    if (HasUnsavedChanges()) Save();
}

// Sets document_ and open_ only once the content is accepted. Each early return with an error
// leaves document_ null, so neither Put nor Save can replace a file that was not understood.
void IniSettings::Open() {
    lastError_ = Platform::PathProblem(path_);
    // Fixing the path now keeps a later change of the working directory from sending the save
    // elsewhere. A rejected path stays as the caller gave it.
    if (lastError_.empty()) path_ = Platform::AbsolutePath(path_);
    if (!lastError_.empty()) return;
    // A folder of this name must not pass for a new file; it goes on to the read below, which
    // gives the reason.
    if (!Platform::FileExists(path_) && !Platform::FolderExists(path_)) {
        // A new file first appears when it is saved, and then whole: an empty
        // file left by an interrupted operation would hide the missing data.
        document_ = std::make_unique<IniDocument>();
        open_ = true;
        return;
    }
    std::string reason;
    auto bytes = Platform::ReadWholeFile(path_, &reason);
    if (!bytes) {
        lastError_ = reason;
        return;
    }
    DecodedIniText decoded = DecodeIniFile(std::move(*bytes));
    bytes.reset();
    // The test has to follow decoding: in UTF-16 the letter "A" is the bytes 41 00, so a test of
    // the raw bytes would reject valid files.
    if (decoded.text.find('\0') != std::string::npos) {
        lastError_ = "The file is not a text file.";
        return;
    }
    // Remembered so that Save writes the file in the encoding it was loaded with.
    encoding_ = decoded.encoding;
    document_ = std::make_unique<IniDocument>(IniDocument::Parse(std::move(decoded.text)));
    open_ = true;
}

bool IniSettings::IsOpen() const { return open_; }

// Encodes the document and replaces the file, recording each outcome in lastSave_. The flags
// change only after the replacement has succeeded, so after a failure unsaved_ is still set and
// SaveChanges or the destructor tries again.
Platform::FileResult IniSettings::Save() {
    if (!document_) return lastSave_ = Platform::FileResult::Success();
    // A refused write is missing from the document, so saving would report success for a file that
    // lacks it.
    if (!refusal_.empty()) return lastSave_ = Platform::FileResult::Failure(refusal_);
    try {
        lastSave_ = Platform::CreateFolders(Platform::ExtractFileDir(path_));
        if (!lastSave_) return lastSave_;
        // EncodeIniFile may change its argument to UTF-16 LE. Working on a copy keeps encoding_
        // true to the file on disk if the replacement fails.
        IniFileEncoding encoding = encoding_;
        std::string bytes = EncodeIniFile(document_->Text(), encoding);
        lastSave_ = Platform::ReplaceFileAtomically(path_, bytes);
        if (!lastSave_) return lastSave_;
        // Once a file has been switched to UTF-16 LE, later saves of this store keep it, even if
        // the text would fit the code page again.
        encoding_ = encoding;
        unsaved_ = false;
        saved_ = true;
    } catch (const std::exception& error) {
        // The destructor calls Save, and an exception leaving a destructor would end the program.
        lastSave_ = Platform::FileResult::Failure(error.what());
    }
    return lastSave_;
}

Platform::FileResult IniSettings::SaveChanges() {
    // With nothing to write, the earlier result is repeated, so a failure is not hidden by a
    // success that wrote nothing.
    return HasUnsavedChanges() ? Save() : lastSave_;
}

std::optional<std::string_view> IniSettings::Find(const std::string& section, const std::string& key) const {
    return document_ ? document_->Find(section, key) : std::nullopt;
}

// The value writers all end here, so this is where control characters are stopped and changes are
// noticed.
void IniSettings::Put(const std::string& section, const std::string& key, std::string value) {
    if (!document_) return;
    // A line break inside a value would start new lines of the file's
    // own: text of one field could rewrite others.
    if (BreaksLines(section) || BreaksLines(key) || BreaksLines(value)) {
        // The first reason is kept, as later refusals may only follow from it. No method clears
        // it, so it lasts as long as the store.
        if (refusal_.empty()) refusal_ = "The value of " + key + " holds a control character.";
        return;
    }
    // The comparison is of text, not of meaning: a stored "01" and a new "1" differ and count as a
    // change. Equal text leaves unsaved_ alone, so writing back unchanged settings causes no save.
    if (const std::optional<std::string_view> stored = document_->Find(section, key); stored && *stored == value)
        return;
    document_->Put(section, key, std::move(value));
    unsaved_ = true;
}

void IniSettings::WriteString(const std::string& section, const std::string& key, const std::string& value,
                              bool enclose) {
    // Loading trims lines, so a value's outer blanks would be lost; as "<<  a >>" they survive.
    // ReadString needs the same enclose setting, or the marks come back as part of the value.
    Put(section, key, enclose ? std::string(OpeningMark) + value + std::string(ClosingMark) : value);
}

// Stops at the capacity, so a completely filled buffer without a terminating zero is read to its
// end and no further.
std::size_t IniSettings::BufferLength(const char* text, std::size_t capacity) {
    std::size_t length = 0;
    while (length < capacity && text[length] != '\0') ++length;
    return length;
}

void IniSettings::WriteCodePageText(const std::string& section, const std::string& key, std::string_view text,
                                    bool enclose) {
    // The document holds UTF-8, so the text is converted before it is stored.
    WriteString(section, key, Platform::CodePageToUtf8(text), enclose);
}

std::string IniSettings::ReadString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, bool enclose) const {
    const std::optional<std::string_view> stored = Find(section, key);
    std::string_view text = stored ? *stored : std::string_view(defaultValue);
    if (enclose) {
        // Each mark is removed on its own, so a value without marks, or with only one, is still
        // read: "<<a" gives "a". The caller's default passes through the same steps.
        if (text.starts_with(OpeningMark)) text.remove_prefix(OpeningMark.size());
        if (text.ends_with(ClosingMark)) text.remove_suffix(ClosingMark.size());
    }
    return std::string(text);
}

void IniSettings::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
    Put(section, key, std::to_string(value));
}

void IniSettings::WriteInteger(const std::string& section, const std::string& key, int16_t value) {
    WriteInteger(section, key, static_cast<int32_t>(value));
}

int32_t IniSettings::ReadInteger(const std::string& section, const std::string& key, int32_t defaultValue) const {
    const std::optional<std::string_view> stored = Find(section, key);
    if (!stored) return defaultValue;
    // A key that is present but holds no valid integer is treated like a missing one.
    return ParseIniInteger(*stored).value_or(defaultValue);
}

void IniSettings::WriteBool(const std::string& section, const std::string& key, bool value) {
    Put(section, key, value ? "1" : "0");
}

bool IniSettings::ReadBool(const std::string& section, const std::string& key, bool defaultValue) const {
    // Any integer other than zero counts as true, so "2" and "-1" are true as well as the "1" that
    // WriteBool stores.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniSettings::WriteFloat(const std::string& section, const std::string& key, float value, int decimals) {
    Put(section, key, FixedDecimalText(static_cast<double>(value), decimals));
}

void IniSettings::WriteDouble(const std::string& section, const std::string& key, double value, int decimals) {
    Put(section, key, FixedDecimalText(value, decimals));
}

void IniSettings::WriteHex(const std::string& section, const std::string& key, uint32_t value) {
    Put(section, key, HexText(value));
}

void IniSettings::WriteColour(const std::string& section, const std::string& key, uint32_t colour) {
    WriteHex(section, key, colour);
}

void IniSettings::WriteDateTime(const std::string& section, const std::string& key, Utils::DateTime value) {
    Put(section, key, Utils::FormatDateTime(value));
}

Utils::DateTime IniSettings::ReadDateTime(const std::string& section, const std::string& key,
                                          Utils::DateTime defaultValue) const {
    const std::optional<std::string_view> stored = Find(section, key);
    if (!stored) return defaultValue;
    // Reads back the text made by FormatDateTime in WriteDateTime; text that does not parse gives
    // the default.
    return Utils::ParseDateTime(*stored).value_or(defaultValue);
}

bool IniSettings::SectionExists(const std::string& section) const {
    return document_ && document_->HasSection(section);
}

bool IniSettings::KeyExists(const std::string& section, const std::string& key) const {
    return Find(section, key).has_value();
}

void IniSettings::DeleteKey(const std::string& section, const std::string& key) {
    // Deleting a key that does not exist is no change. Without this test it would set unsaved_ and
    // cause the file to be rewritten for nothing.
    if (!document_ || !document_->Find(section, key)) return;
    document_->Delete(section, key);
    unsaved_ = true;
}

void IniSettings::EraseSection(const std::string& section) {
    if (!document_ || !document_->HasSection(section)) return;
    document_->EraseSection(section);
    unsaved_ = true;
}

std::vector<std::pair<int32_t, std::string>> IniSettings::ListItems(const std::string& section,
                                                                    const std::string& key, bool underscore,
                                                                    int32_t count) const {
    std::vector<std::pair<int32_t, std::string>> items;
    if (!document_) return items;
    // Only the numbered keys that exist are visited: a count read from the
    // file may be anything up to 2^31 - 1.
    const std::string prefix = key + (underscore ? "_" : "");
    for (const std::string& name : document_->Keys(section)) {
        // The length test drops a name that is just the prefix with no number after it.
        if (name.size() <= prefix.size() || !StartsWithIgnoringCase(name, prefix)) continue;
        // The fallback of -1 fails the lower bound below, which keeps names such as "Item_Count"
        // out of the list "Item".
        const int32_t index = Utils::ToInteger(std::string_view(name).substr(prefix.size()), -1);
        // The length has to match the name a writer would make. "Item_007" gives index 7, but
        // "Item_7" is two characters shorter, so it is skipped and cannot stand beside the real
        // item 7.
        if (index >= 0 && index < count && IndexedKey(key, index, underscore).size() == name.size())
            items.emplace_back(index, name);
    }
    // Pairs are ordered by index first, so item 2 comes before item 10 wherever the keys stand in
    // the file.
    std::sort(items.begin(), items.end());
    return items;
}

// Has to run before the new "_Count" is written, because it reads the old one. With a minimum of
// 100, a list shrinking from 250 items to 2 is cleared up to index 249; had the new count been
// stored first, items 100 to 249 would remain.
void IniSettings::ClearList(const std::string& section, const std::string& key) {
    int32_t count = ReadInteger(section, CountKey(key), 0);
    // Also covers lists stored without a count, where the value read is 0.
    if (count < listClearMinimum_) count = listClearMinimum_;
    // ListItems returns its own copy of the names, so deleting keys does not disturb the loop.
    for (const auto& [index, name] : ListItems(section, key, true, count)) DeleteKey(section, name);
}

void IniSettings::WriteStringList(const std::string& section, const std::string& key,
                                  const std::vector<std::string>& items, bool underscore) {
    ClearList(section, key);
    WriteInteger(section, CountKey(key), static_cast<int32_t>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i)
        WriteString(section, IndexedKey(key, static_cast<int>(i), underscore), items[i]);
}

std::vector<std::string> IniSettings::ReadStringList(const std::string& section, const std::string& key,
                                                     bool underscore) const {
    std::vector<std::string> items;
    // A list without a "_Count" key is still read, up to listClearMinimum_ items.
    const int32_t count = ReadInteger(section, CountKey(key), listClearMinimum_);
    // Gaps are closed, not filled: with a count of 3 and only items 0 and 2 present, the result
    // has two entries, and item 2 is at position 1.
    for (const auto& [index, name] : ListItems(section, key, underscore, count)) items.emplace_back(*Find(section, name));
    return items;
}

void IniSettings::WriteIntegerList(const std::string& section, const std::string& key,
                                   const std::vector<int32_t>& items) {
    ClearList(section, key);
    WriteInteger(section, CountKey(key), static_cast<int32_t>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) WriteInteger(section, IndexedKey(key, static_cast<int>(i)), items[i]);
}

// Unlike the list writers, the array writers store no "_Count", so whoever reads the keys back
// must know the length. A count of zero or less only clears the old items.
void IniSettings::WriteIntegerArray(const std::string& section, const std::string& key, const int32_t* items,
                                    int count) {
    ClearList(section, key);
    for (int i = 0; i < count; ++i) WriteInteger(section, IndexedKey(key, i), items[i]);
}

void IniSettings::WriteHexList(const std::string& section, const std::string& key,
                               const std::vector<uint32_t>& items) {
    ClearList(section, key);
    WriteInteger(section, CountKey(key), static_cast<int32_t>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) WriteHex(section, IndexedKey(key, static_cast<int>(i)), items[i]);
}

void IniSettings::WriteBoolList(const std::string& section, const std::string& key, const std::vector<bool>& items) {
    ClearList(section, key);
    WriteInteger(section, CountKey(key), static_cast<int32_t>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) WriteBool(section, IndexedKey(key, static_cast<int>(i)), items[i]);
}

void IniSettings::WriteBoolArray(const std::string& section, const std::string& key, const bool* items, int count) {
    ClearList(section, key);
    for (int i = 0; i < count; ++i) WriteBool(section, IndexedKey(key, i), items[i]);
}

void IniSettings::WriteDoubleArray(const std::string& section, const std::string& key, const double* items,
                                   int decimals, int count) {
    ClearList(section, key);
    for (int i = 0; i < count; ++i)
        WriteFloat(section, IndexedKey(key, i), static_cast<float>(items[i]), decimals);
}

// The six values are separate keys, not one record: each is compared with its stored text, so
// moving a window changes only the position keys.
void IniSettings::WriteWindowPlacement(const std::string& section, const std::string& prefix, int32_t top,
                                       int32_t left, int32_t height, int32_t width, int32_t state, bool visible) {
    WriteInteger(section, prefix + "_Top", top);
    WriteInteger(section, prefix + "_Left", left);
    WriteInteger(section, prefix + "_Height", height);
    WriteInteger(section, prefix + "_Width", width);
    WriteInteger(section, prefix + "_State", state);
    WriteBool(section, prefix + "_Visible", visible);
}

void IniSettings::WriteGraphicsFiles(const std::string& section, const std::string& key,
                                     const std::vector<GraphicsFileAttributes>& files) {
    // There is no ClearList here, and it would not help: ListItems skips names like
    // "Key_0_Filename", which are longer than "Key_0". After a shrink from 3 files to 1, the keys
    // of files 1 and 2 stay in the section, and only this count tells a reader to ignore them.
    WriteInteger(section, CountKey(key), static_cast<int32_t>(files.size()));
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Gives names such as "Key_0_Plot", so the four fields of a file share its index.
        const std::string prefix = IndexedKey(key, static_cast<int>(i)) + "_";
        WriteString(section, prefix + "Filename", files[i].Filename);
        WriteBool(section, prefix + "Plot", files[i].Plot);
        WriteInteger(section, prefix + "Colour", files[i].Colour);
        WriteInteger(section, prefix + "Purpose", files[i].Purpose);
    }
}

}  // namespace App
