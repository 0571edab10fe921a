#pragma once
// The in-memory INI document behind App::IniSettings: ordered sections of
// ordered key=value entries, looked up without regard to letter case in
// constant time. A loaded document keeps the file's text and points into it,
// so that loading, rewriting every key and saving a large file stay linear
// in its lines and need little more memory than the text itself.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace App {

class IniDocument {
public:
    IniDocument() = default;
    IniDocument(IniDocument&&) = default;
    IniDocument& operator=(IniDocument&&) = default;
    IniDocument(const IniDocument&) = delete;
    IniDocument& operator=(const IniDocument&) = delete;

    // Lines are trimmed of blanks and control characters; empty lines, ";"
    // comments and lines before the first section are dropped; a repeated
    // section continues the first. Of a repeated key the first one counts;
    // the repeats, and lines without "=", are kept where they stand and written
    // back unchanged, because the program that owns the file may need them.
    // Each line that holds text but gives no entry (a comment, a line without
    // "=", a repeated key, anything before the first section) is also handed,
    // trimmed, to foreignLine with the name of the section it stands in (""
    // before the first); the view is valid during that call only.
    using ForeignLine = std::function<void(const std::string& section, std::string_view line)>;
    static IniDocument Parse(std::string text, const ForeignLine& foreignLine = {});
    // "[section]", "key=value" lines (and the kept lines) and an empty line
    // after each section, CR LF.
    std::string Text() const;

    // The value stands until the next change of the document.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
    void Put(std::string_view section, std::string_view key, std::string value);
    bool HasSection(std::string_view section) const;
    // Removes the key together with its repeats.
    void Delete(std::string_view section, std::string_view key);
    void EraseSection(std::string_view section);
    // The keys of a section, each once, in entry order, in the spelling they were created with.
    std::vector<std::string> Keys(std::string_view section) const;

    // A section or key name in the form that names are compared in.
    static std::string Folded(std::string_view name);

    // The sections in document order, and the key=value entries of one in
    // entry order (the kept lines are not entries).
    std::vector<std::string> SectionNames() const;
    void ForEachEntry(std::string_view section,
                      const std::function<void(std::string_view key, std::string_view value)>& visit) const;

private:
    // A line of the loaded text by offsets, or a key and value set later (Owned).
    struct Entry {
        std::uint32_t start;  // the line's offset in text_; Owned: the index in owned_
        std::uint32_t size;   // the line's length and the flags below
        std::uint32_t link;   // the offset of "=" in text_; for a kept repeat, the next repeat of its key
    };
    static constexpr std::uint32_t Owned = 1u << 31;
    static constexpr std::uint32_t Kept = 1u << 30;  // a line that gives no entry, written back as it was
    static constexpr std::uint32_t Deleted = 1u << 29;
    static constexpr std::uint32_t SizeMask = Deleted - 1;
    static constexpr std::uint32_t NoEntry = UINT32_MAX;

    struct OwnedEntry {
        std::string key;
        std::string value;
    };
    // Consecutive entries of a section, first to last.
    struct Run {
        std::uint32_t first;
        std::uint32_t last;
    };
    struct Section {
        std::string name;
        std::vector<Run> runs;
        // Open addressing over the keys: entry index + 1, 0 for a free slot,
        // Tombstone for a removed key.
        std::vector<std::uint32_t> slots;
        std::uint32_t filled = 0;  // slots that are not free
        bool erased = false;
    };
    static constexpr std::uint32_t Tombstone = UINT32_MAX;

    std::string_view KeyOf(std::uint32_t entry) const;
    std::string_view ValueOf(std::uint32_t entry) const;
    std::string_view LineOf(std::uint32_t entry) const;
    bool IsNormal(std::uint32_t entry) const;
    template <class Visit>
    void ForEachLive(const Section& section, Visit visit) const;

    Section* FindSection(std::string_view name);
    const Section* FindSection(std::string_view name) const;
    Section& SectionNamed(std::string_view name);
    std::uint32_t Lookup(const Section& section, std::string_view key) const;
    std::uint32_t Lookup(const Section& section, std::string_view key, std::uint32_t hash) const;
    // Adds entry, whose key has the given hash, to the section's index.
    void Index(Section& section, std::uint32_t entry, std::uint32_t hash);
    void Append(Section& section, Entry entry);

    std::string text_;
    std::deque<Entry> entries_;
    std::deque<OwnedEntry> owned_;
    std::vector<Section> sections_;
    std::unordered_map<std::string, std::uint32_t> sectionIndex_;  // by folded name
    // The first entry of a key that has repeats, and the latest of them.
    std::unordered_map<std::uint32_t, std::uint32_t> repeats_;
    std::size_t ownedBytes_ = 0;  // the keys, "=" and values of owned_, for the room Text takes
};

}  // namespace App
