#pragma once
// The in-memory INI document behind App::IniSettings: ordered sections of
// ordered key=value entries, looked up without regard to letter case in
// constant time, so that rewriting every key of a large file stays linear.

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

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
    // comments, lines before the first section and lines without "=" are
    // dropped; a repeated section continues the first; of a repeated key the
    // first one counts.
    static IniDocument Parse(std::string_view text);
    // "[section]", "key=value" lines and an empty line after each section, CR LF.
    std::string Text() const;

    const std::string* Find(std::string_view section, std::string_view key) const;
    void Put(std::string_view section, std::string_view key, std::string value);
    bool HasSection(std::string_view section) const;
    void Delete(std::string_view section, std::string_view key);
    void EraseSection(std::string_view section);

private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::list<Entry> entries;
        std::unordered_map<std::string, std::list<Entry>::iterator> index;
    };

    Section* FindSection(std::string_view name);
    const Section* FindSection(std::string_view name) const;
    Section& SectionNamed(std::string_view name);
    static void AddEntry(Section& section, std::string_view key, std::string value);

    std::list<Section> sections_;
    std::unordered_map<std::string, std::list<Section>::iterator> index_;
};

}  // namespace App
