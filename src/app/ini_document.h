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
    // comments, lines before the first section and lines without "=" are
    // dropped; a repeated section continues the first; of a repeated key the
    // first one counts. Each line that holds text but gives no entry (a
    // comment, a line without "=", a repeated key, anything before the first
    // section) is handed, trimmed, to foreignLine with the name of the section
    // it stands in ("" before the first).
    using ForeignLine = std::function<void(const std::string& section, std::string_view line)>;
    static IniDocument Parse(std::string_view text, const ForeignLine& foreignLine = {});
    // "[section]", "key=value" lines and an empty line after each section, CR LF.
    std::string Text() const;

    const std::string* Find(std::string_view section, std::string_view key) const;
    void Put(std::string_view section, std::string_view key, std::string value);
    bool HasSection(std::string_view section) const;
    void Delete(std::string_view section, std::string_view key);
    void EraseSection(std::string_view section);

    // A section or key name in the form that names are compared in.
    static std::string Folded(std::string_view name);

    // The sections in document order, and the key=value entries of one in entry order.
    std::vector<std::string> SectionNames() const;
    std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;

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
