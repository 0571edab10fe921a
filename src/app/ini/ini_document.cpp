/*
 * Parses INI text into sections and entries, answers lookups, takes edits and writes the result
 * out again. Parse appends lines to entries_, where each section owns runs of indices, and enters
 * the keys in the section's slots table. A lookup goes from the folded name through sectionIndex_
 * to a section, through its slots to an entry index, and KeyOf and ValueOf cut the strings from
 * text_ or owned_. Put replaces an entry in place or appends one, and Delete and EraseSection only
 * mark or detach, so entry indices stay valid while the document changes.
 */
#include "app/ini/ini_document.h"

#include <stdexcept>

namespace App {
namespace {

// The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 letters, would be
// negative there and be trimmed as blanks.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
    return text;
}

// Cuts the first line off text and returns it without its line end. CR LF counts as one end, a
// lone CR or LF also as one, and a last line needs none.
std::string_view NextLine(std::string_view& text) {
    std::size_t end = 0;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    const std::string_view line = text.substr(0, end);
    if (end == text.size()) {
        text = {};
    } else {
        const std::size_t skip = (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1;
        text.remove_prefix(end + skip);
    }
    return line;
}

// Folds only A to Z, whatever the locale; other bytes, such as those of accented letters, must
// match exactly.
char FoldedChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualFolded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldedChar(a[i]) != FoldedChar(b[i])) return false;
    return true;
}

// 32-bit FNV-1a of the folded name.
std::uint32_t FoldedHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(FoldedChar(c))) * 16777619u;
    return hash;
}

}  // namespace

std::string IniDocument::Folded(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) c = FoldedChar(c);
    return folded;
}

IniDocument IniDocument::Parse(std::string text, const ForeignLine& foreignLine) {
    // Offsets and line lengths are kept in 32 bits, less the flags.
    if (text.size() > SizeMask) throw std::length_error("The file is too large.");
    IniDocument document;
    // The text must be in its final place before offsets are taken from it. Entries hold offsets,
    // not views, so they remain right when the document is moved.
    document.text_ = std::move(text);
    const std::string_view all = document.text_;
    const auto offset = [&](std::string_view part) { return static_cast<std::uint32_t>(part.data() - all.data()); };
    std::uint32_t current = NoEntry;
    const std::string noSection;
    const auto foreign = [&](std::string_view line) {
        if (foreignLine) foreignLine(current == NoEntry ? noSection : document.sections_[current].name, line);
    };
    std::string_view rest = all;
    while (!rest.empty()) {
        const std::string_view raw = NextLine(rest);
        const std::string_view line = TrimRight(TrimLeft(raw));
        if (line.empty()) continue;
        // These lines are reported but not appended, so Text does not write them.
        if (line.front() == ';' || (current == NoEntry && !(line.front() == '[' && line.back() == ']'))) {
            foreign(line);
            continue;
        }
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            const Section& section = document.SectionNamed(TrimRight(TrimLeft(line.substr(1, line.size() - 2))));
            // An index is kept, not the reference, because adding a later section may move the
            // elements of sections_.
            current = static_cast<std::uint32_t>(&section - document.sections_.data());
            continue;
        }
        Section& section = document.sections_[current];
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            foreign(line);
            // The raw line is stored, so its indentation survives saving; NoEntry as the link says
            // that it has no "=" and no repeats.
            document.Append(section, {offset(raw), static_cast<std::uint32_t>(raw.size()) | Kept, NoEntry});
            continue;
        }
        const std::string_view key = TrimRight(line.substr(0, equals));
        // Hashed once, for both the search and the Index call below.
        const std::uint32_t hash = FoldedHash(key);
        const std::uint32_t first = document.Lookup(section, key, hash);
        if (first != NoEntry) {
            foreign(line);
            // Repeats are chained from the latest back. With the key at entry 0 and repeats at 1
            // and 2, entry 1 links to NoEntry, entry 2 links to 1, and repeats_ maps 0 to 2, which
            // lets Delete reach both.
            auto [latest, added] = document.repeats_.try_emplace(first, NoEntry);
            const std::uint32_t repeat = static_cast<std::uint32_t>(document.entries_.size());
            document.Append(section, {offset(raw), static_cast<std::uint32_t>(raw.size()) | Kept, latest->second});
            latest->second = repeat;
            continue;
        }
        document.Append(section, {offset(line), static_cast<std::uint32_t>(line.size()),
                                  offset(line) + static_cast<std::uint32_t>(equals)});
        // Must follow Append, which gives the entry its index. Repeats never get here, so a key
        // has one slot.
        document.Index(section, static_cast<std::uint32_t>(document.entries_.size() - 1), hash);
    }
    return document;
}

template <class Visit>
void IniDocument::ForEachLive(const Section& section, Visit visit) const {
    // Runs are walked in the order they were added, so a section that is continued further down
    // the file comes out as one. The visitor must not add entries, as that can change the runs
    // being walked.
    for (const Run& run : section.runs)
        for (std::uint32_t index = run.first; index <= run.last; ++index)
            if (!(entries_[index].size & Deleted)) visit(index, entries_[index]);
}

std::string IniDocument::Text() const {
    // Room for every line with a line end of two characters, and for the
    // section lines: never less than is written, and room that is not
    // written costs no memory.
    std::size_t room = text_.size() + ownedBytes_ + 2 * entries_.size();
    // The 6 characters are the two brackets, the CR LF after the heading and the CR LF of the
    // empty line.
    for (const Section& section : sections_) room += section.name.size() + 6;
    std::string text;
    text.reserve(room);
    for (const Section& section : sections_) {
        if (section.erased) continue;
        text.append("[").append(section.name).append("]\r\n");
        ForEachLive(section, [&](std::uint32_t index, const Entry& entry) {
            // Kept and normal lines are copied whole; others are put together again, so "a = 1" is
            // written as "a=1".
            if (entry.size & Kept || IsNormal(index))
                text.append(LineOf(index));
            else
                text.append(KeyOf(index)).append("=").append(ValueOf(index));
            text.append("\r\n");
        });
        text.append("\r\n");
    }
    return text;
}

std::optional<std::string_view> IniDocument::Find(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    if (found == nullptr) return std::nullopt;
    const std::uint32_t entry = Lookup(*found, key);
    if (entry == NoEntry) return std::nullopt;
    return ValueOf(entry);
}

// Creates the section if needed. A value that was set before is overwritten in owned_, a loaded
// entry is replaced where it stands, and a new key goes to the end of the section.
void IniDocument::Put(std::string_view section, std::string_view key, std::string value) {
    Section& target = SectionNamed(section);
    const std::uint32_t existing = Lookup(target, key);
    if (existing != NoEntry && (entries_[existing].size & Owned)) {
        std::string& stored = owned_[entries_[existing].start].value;
        // The difference may wrap below zero, but unsigned arithmetic makes the sum come out
        // right: 10 + (2 - 5) gives 7.
        ownedBytes_ += value.size() - stored.size();
        stored = std::move(value);
        return;
    }
    // An existing key keeps the spelling it has in the file.
    const std::string_view spelling = existing == NoEntry ? key : KeyOf(existing);
    ownedBytes_ += spelling.size() + 1 + value.size();
    owned_.push_back({std::string(spelling), std::move(value)});
    const Entry entry{static_cast<std::uint32_t>(owned_.size() - 1), Owned, NoEntry};
    if (existing != NoEntry) {
        // The index and the key stay the same, so the slot, the run and any repeats of the key
        // still fit.
        entries_[existing] = entry;
        return;
    }
    Append(target, entry);
    Index(target, static_cast<std::uint32_t>(entries_.size() - 1), FoldedHash(key));
}

bool IniDocument::HasSection(std::string_view section) const { return FindSection(section) != nullptr; }

void IniDocument::Delete(std::string_view section, std::string_view key) {
    Section* found = FindSection(section);
    // With no slots the mask would be computed from 0 - 1 and the loop would read outside the
    // table.
    if (found == nullptr || found->slots.empty()) return;
    const std::size_t mask = found->slots.size() - 1;
    for (std::size_t slot = FoldedHash(key) & mask; found->slots[slot] != 0; slot = (slot + 1) & mask) {
        const std::uint32_t entry = found->slots[slot] - 1;
        if (found->slots[slot] == Tombstone || !EqualFolded(KeyOf(entry), key)) continue;
        // A free slot here would end the search early for keys that were placed further along. The
        // tombstone still counts in filled until the table is rebuilt.
        found->slots[slot] = Tombstone;
        entries_[entry].size |= Deleted;
        if (auto repeats = repeats_.find(entry); repeats != repeats_.end()) {
            for (std::uint32_t repeat = repeats->second; repeat != NoEntry; repeat = entries_[repeat].link)
                entries_[repeat].size |= Deleted;
            repeats_.erase(repeats);
        }
        return;
    }
}

void IniDocument::EraseSection(std::string_view section) {
    auto found = sectionIndex_.find(Folded(section));
    if (found == sectionIndex_.end()) return;
    Section& erased = sections_[found->second];
    // The element stays in sections_ because sectionIndex_ holds positions. Its name leaves the
    // index, so a later Put under that name starts a new section at the end.
    erased.erased = true;
    erased.runs = {};
    erased.slots = {};
    sectionIndex_.erase(found);
}

std::vector<std::string> IniDocument::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    if (const Section* found = FindSection(section))
        ForEachLive(*found, [&](std::uint32_t index, const Entry& entry) {
            // Skipping the kept lines leaves out repeats, so each key is listed once.
            if (!(entry.size & Kept)) keys.emplace_back(KeyOf(index));
        });
    return keys;
}

std::vector<std::string> IniDocument::SectionNames() const {
    std::vector<std::string> names;
    for (const Section& section : sections_)
        if (!section.erased) names.push_back(section.name);
    return names;
}

void IniDocument::ForEachEntry(std::string_view section,
                               const std::function<void(std::string_view key, std::string_view value)>& visit) const {
    if (const Section* found = FindSection(section))
        ForEachLive(*found, [&](std::uint32_t index, const Entry& entry) {
            if (!(entry.size & Kept)) visit(KeyOf(index), ValueOf(index));
        });
}

// A loaded line without blanks around its "=" is written as it stands.
bool IniDocument::IsNormal(std::uint32_t entry) const {
    const Entry& found = entries_[entry];
    if (found.size & Owned) return false;
    const std::uint32_t end = found.start + (found.size & SizeMask);
    // False for an empty key, or for a blank on either side of the "="; an empty value, with the
    // "=" as the last character, is normal.
    return found.link > found.start && !IsBlankOrControl(text_[found.link - 1]) &&
           (found.link + 1 == end || !IsBlankOrControl(text_[found.link + 1]));
}

std::string_view IniDocument::LineOf(std::uint32_t entry) const {
    const Entry& found = entries_[entry];
    return std::string_view(text_).substr(found.start, found.size & SizeMask);
}

std::string_view IniDocument::KeyOf(std::uint32_t entry) const {
    const Entry& found = entries_[entry];
    if (found.size & Owned) return owned_[found.start].key;
    if (found.size & Kept) return LineOf(entry);
    return TrimRight(std::string_view(text_).substr(found.start, found.link - found.start));
}

std::string_view IniDocument::ValueOf(std::uint32_t entry) const {
    const Entry& found = entries_[entry];
    if (found.size & Owned) return owned_[found.start].value;
    if (found.size & Kept) return {};
    const std::uint32_t end = found.start + (found.size & SizeMask);
    // The line was trimmed when loaded, so only the left side needs it. The link is the first "=",
    // so "a=b=c" has the value "b=c".
    return TrimLeft(std::string_view(text_).substr(found.link + 1, end - found.link - 1));
}

IniDocument::Section* IniDocument::FindSection(std::string_view name) {
    auto found = sectionIndex_.find(Folded(name));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

const IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
    auto found = sectionIndex_.find(Folded(name));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

// The reference holds only until another section is added, since sections_ may then move its
// elements.
IniDocument::Section& IniDocument::SectionNamed(std::string_view name) {
    if (Section* existing = FindSection(name)) return *existing;
    sections_.push_back(Section{std::string(name), {}, {}, 0, false});
    sectionIndex_.emplace(Folded(name), static_cast<std::uint32_t>(sections_.size() - 1));
    return sections_.back();
}

std::uint32_t IniDocument::Lookup(const Section& section, std::string_view key) const {
    return Lookup(section, key, FoldedHash(key));
}

std::uint32_t IniDocument::Lookup(const Section& section, std::string_view key, std::uint32_t hash) const {
    if (section.slots.empty()) return NoEntry;
    const std::size_t mask = section.slots.size() - 1;
    // Starts at the hash and steps to the next slot, wrapping round at the end, until the key or a
    // free slot is met. Tombstones are stepped over.
    for (std::size_t slot = hash & mask; section.slots[slot] != 0; slot = (slot + 1) & mask) {
        const std::uint32_t stored = section.slots[slot];
        if (stored != Tombstone && EqualFolded(KeyOf(stored - 1), key)) return stored - 1;
    }
    return NoEntry;
}

// At most three quarters of the slots are taken, so that a search always
// meets a free one; growing drops the tombstones.
void IniDocument::Index(Section& section, std::uint32_t entry, std::uint32_t hash) {
    // An empty table gets 16 slots, which take 12 keys. For the 13th, 13 * 4 = 52 exceeds 16 * 3 =
    // 48, and with all 12 live the size doubles to 32, as 16 is less than 13 * 2. The size stays a
    // power of two, which the masks rely on.
    if ((section.filled + 1) * 4 > section.slots.size() * 3) {
        std::vector<std::uint32_t> live;
        for (std::uint32_t stored : section.slots)
            if (stored != 0 && stored != Tombstone) live.push_back(stored);
        std::size_t size = 16;
        while (size < (live.size() + 1) * 2) size *= 2;
        section.slots.assign(size, 0);
        section.filled = 0;
        for (std::uint32_t stored : live) {
            // Hashes are not stored, so each is computed again from the key.
            std::size_t slot = FoldedHash(KeyOf(stored - 1)) & (size - 1);
            while (section.slots[slot] != 0) slot = (slot + 1) & (size - 1);
            section.slots[slot] = stored;
            ++section.filled;
        }
    }
    const std::size_t mask = section.slots.size() - 1;
    // Takes a free slot without comparing keys, so the caller must first have found that the key
    // is absent.
    std::size_t slot = hash & mask;
    while (section.slots[slot] != 0) slot = (slot + 1) & mask;
    section.slots[slot] = entry + 1;
    ++section.filled;
}

// Extends the section's last run when the new entry directly follows it. If A gets entries 0 and
// 1, B entry 2 and A then entry 3, A has the runs 0 to 1 and 3 to 3.
void IniDocument::Append(Section& section, Entry entry) {
    const auto index = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back(entry);
    if (!section.runs.empty() && section.runs.back().last + 1 == index)
        section.runs.back().last = index;
    else
        section.runs.push_back({index, index});
}

}  // namespace App
