/*
 * Parses, edits and writes INI text while preserving key order and the lines inside sections that
 * it cannot use as entries. Linked lists hold sections and entries in document order, and hash
 * maps from folded names to list iterators serve the lookups. Whatever adds or removes a section
 * or a key must therefore update both the list and its map. Parse and Put build through the same
 * helpers, SectionNamed and AddEntry, and Text writes the lists back in order.
 */
#include "app/ini_document.h"

namespace App {
namespace {

// Without the cast, a byte above 0x7F would be negative where char is signed and would be trimmed
// as a blank, damaging UTF-8 text.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
    return text;
}

// Takes one line off the front of text and returns it without its line break. The last line needs
// no break.
std::string_view NextLine(std::string_view& text) {
    std::size_t end = text.find_first_of("\r\n");
    std::string_view line = text.substr(0, end);
    if (end == std::string_view::npos) {
        text = {};
    } else {
        // CR LF counts as one break, a lone CR or LF as one each. The bound test covers a CR that
        // is the last character.
        std::size_t skip = (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1;
        text.remove_prefix(end + skip);
    }
    return line;
}

}  // namespace

std::string IniDocument::Folded(std::string_view name) {
    std::string folded(name);
    // Folds ASCII letters only, independent of the locale; names that differ in the case of other
    // letters stay distinct.
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

IniDocument IniDocument::Parse(std::string_view text, const ForeignLine& foreignLine) {
    IniDocument document;
    // Stays valid while further sections are added, because a list does not move its elements.
    Section* current = nullptr;
    const auto foreign = [&](std::string_view line) {
        // A repeated section is reported under the spelling of its first heading, since current
        // then points to that first section.
        if (foreignLine) foreignLine(current ? current->name : std::string(), line);
    };
    while (!text.empty()) {
        const std::string_view raw = NextLine(text);
        std::string_view line = TrimRight(TrimLeft(raw));
        if (line.empty()) continue;
        if (line.front() == ';') {
            // Comments are reported but not stored, so Text does not write them back.
            foreign(line);
            continue;
        }
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            // "[ Main ]" gives "Main". If the section already exists, the entries that follow are
            // added to it.
            current = &document.SectionNamed(TrimRight(TrimLeft(line.substr(1, line.size() - 2))));
            continue;
        }
        if (current == nullptr) {
            // No section exists yet to hold the line, so even "a=1" is only reported here.
            foreign(line);
            continue;
        }
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            foreign(line);
            // The untrimmed line is stored so that its indentation survives; the callback gets the
            // trimmed one.
            AddLine(*current, raw);
            continue;
        }
        // The first "=" splits the line, so "path=a=b" has the key "path" and the value "a=b".
        const std::string_view key = TrimRight(line.substr(0, equals));
        if (auto repeated = current->index.find(Folded(key)); repeated != current->index.end()) {
            foreign(line);
            // Stored as a whole line without a value, so Text writes it as it stood and Entries
            // skips it. Its iterator still joins the key's index list, which lets Delete remove
            // it.
            current->entries.push_back(Entry{std::string(raw), {}, false});
            repeated->second.push_back(std::prev(current->entries.end()));
        } else {
            AddEntry(*current, key, std::string(TrimLeft(line.substr(equals + 1))));
        }
    }
    return document;
}

std::string IniDocument::Text() const {
    std::string text;
    for (const Section& section : sections_) {
        text.append("[").append(section.name).append("]\r\n");
        for (const Entry& entry : section.entries) {
            text.append(entry.key);
            // An entry with an empty value still gets its "="; a kept line has its full text in
            // key and gets none.
            if (entry.hasValue) text.append("=").append(entry.value);
            text.append("\r\n");
        }
        text.append("\r\n");
    }
    return text;
}

const std::string* IniDocument::Find(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    if (found == nullptr) return nullptr;
    auto entry = found->index.find(Folded(key));
    // An index list is created together with its first element and erased as a whole, so front()
    // exists. The pointer refers to the stored value and holds until that entry is removed.
    return entry == found->index.end() ? nullptr : &entry->second.front()->value;
}

// Changes only the entry that counts: its spelling and position and any repeats stay. A missing
// section or key is created at the end.
void IniDocument::Put(std::string_view section, std::string_view key, std::string value) {
    Section& target = SectionNamed(section);
    auto entry = target.index.find(Folded(key));
    if (entry != target.index.end())
        entry->second.front()->value = std::move(value);
    else
        AddEntry(target, key, std::move(value));
}

bool IniDocument::HasSection(std::string_view section) const { return FindSection(section) != nullptr; }

void IniDocument::Delete(std::string_view section, std::string_view key) {
    Section* found = FindSection(section);
    if (found == nullptr) return;
    auto entry = found->index.find(Folded(key));
    if (entry == found->index.end()) return;
    // The iterators live in the index entry, so the list elements have to go before that entry
    // does.
    for (EntryList::iterator repeat : entry->second) found->entries.erase(repeat);
    found->index.erase(entry);
}

std::vector<std::string> IniDocument::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    const Section* found = FindSection(section);
    if (found == nullptr) return keys;
    keys.reserve(found->index.size());
    // The order is that of the hash map, not of the document; Entries keeps document order.
    for (const auto& [folded, entries] : found->index) keys.push_back(entries.front()->key);
    return keys;
}

void IniDocument::EraseSection(std::string_view section) {
    auto found = index_.find(Folded(section));
    if (found == index_.end()) return;
    // The list iterator is stored in the map, so it is used before the map entry is erased.
    sections_.erase(found->second);
    index_.erase(found);
}

std::vector<std::string> IniDocument::SectionNames() const {
    std::vector<std::string> names;
    for (const Section& section : sections_) names.push_back(section.name);
    return names;
}

std::vector<std::pair<std::string, std::string>> IniDocument::Entries(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> entries;
    if (const Section* found = FindSection(section))
        for (const Entry& entry : found->entries)
            if (entry.hasValue) entries.emplace_back(entry.key, entry.value);
    return entries;
}

IniDocument::Section* IniDocument::FindSection(std::string_view name) {
    auto found = index_.find(Folded(name));
    return found == index_.end() ? nullptr : &*found->second;
}

const IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
    auto found = index_.find(Folded(name));
    return found == index_.end() ? nullptr : &*found->second;
}

IniDocument::Section& IniDocument::SectionNamed(std::string_view name) {
    if (Section* existing = FindSection(name)) return *existing;
    sections_.push_back(Section{std::string(name), {}, {}});
    // The section must be in the list first, because the map stores an iterator to it.
    index_.emplace(Folded(name), std::prev(sections_.end()));
    return sections_.back();
}

// Callers have checked that the key is absent, so this entry becomes the first in its index list,
// the one that counts.
void IniDocument::AddEntry(Section& section, std::string_view key, std::string value) {
    section.entries.push_back(Entry{std::string(key), std::move(value), true});
    section.index[Folded(key)].push_back(std::prev(section.entries.end()));
}

// Left out of the index, so neither Find nor Delete can reach the line.
void IniDocument::AddLine(Section& section, std::string_view line) {
    section.entries.push_back(Entry{std::string(line), {}, false});
}

}  // namespace App
