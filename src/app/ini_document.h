#pragma once
// The in-memory INI document behind App::IniSettings: ordered sections of
// ordered key=value entries, looked up without regard to letter case in
// constant time, so that rewriting every key of a large file stays linear.

#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace App {

class IniDocument {
public:
    IniDocument() = default;
    // The indexes point into the lists, which a move keeps and a copy would not.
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
    // before the first).
    using ForeignLine = std::function<void(const std::string& section, std::string_view line)>;
    static IniDocument Parse(std::string_view text, const ForeignLine& foreignLine = {});
    // "[section]", "key=value" lines (and the kept lines) and an empty line
    // after each section, CR LF.
    std::string Text() const;

    const std::string* Find(std::string_view section, std::string_view key) const;
    void Put(std::string_view section, std::string_view key, std::string value);
    bool HasSection(std::string_view section) const;
    // Removes the key together with its repeats.
    void Delete(std::string_view section, std::string_view key);
    void EraseSection(std::string_view section);
    // The keys of a section, each once, in the spelling they were created with.
    std::vector<std::string> Keys(std::string_view section) const;

    // A section or key name in the form that names are compared in.
    static std::string Folded(std::string_view name);

    // The sections in document order, and the key=value entries of one in
    // entry order (the kept lines are not entries).
    std::vector<std::string> SectionNames() const;
    std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;

private:
    struct Entry {
        std::string key;  // for a kept line (no "=", or a repeated key): the whole line
        std::string value;
        bool hasValue = true;
    };
    using EntryList = std::list<Entry>;
    struct Section {
        std::string name;
        EntryList entries;
        // Every entry of a key, the one that counts first.
        std::unordered_map<std::string, std::vector<EntryList::iterator>> index;
    };

    Section* FindSection(std::string_view name);
    const Section* FindSection(std::string_view name) const;
    Section& SectionNamed(std::string_view name);
    static void AddEntry(Section& section, std::string_view key, std::string value);
    static void AddLine(Section& section, std::string_view line);

    std::list<Section> sections_;
    std::unordered_map<std::string, std::list<Section>::iterator> index_;
};

}  // namespace App
