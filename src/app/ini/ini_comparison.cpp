#include "app/ini/ini_comparison.h"

#include <map>
#include <optional>
#include <unordered_map>

#include "app/ini/ini_document.h"
#include "app/ini/ini_file_encoding.h"

namespace App {
namespace {

using Kind = IniChange::Kind;

// A file as the store reads it, with the lines that give no entry kept by
// folded section name.
struct ReadFile {
    IniDocument document;
    std::unordered_map<std::string, std::vector<std::string>> lines;
    std::vector<std::string> sectionsWithLines;  // as spelled, in the order first met
};

ReadFile Read(std::string_view bytes) {
    ReadFile file;
    std::string lastSection;
    std::vector<std::string>* lines = nullptr;
    file.document =
        IniDocument::Parse(DecodeIniFile(std::string(bytes)).text, [&](const std::string& section, std::string_view line) {
            // Lines come section by section: the name is folded once per run of lines.
            if (!lines || section != lastSection) {
                lastSection = section;
                lines = &file.lines[IniDocument::Folded(section)];
                if (lines->empty()) file.sectionsWithLines.push_back(section);
            }
            lines->emplace_back(line);
        });
    return file;
}

// Every section of both files, each once, spelled as first met: the old
// file's order, then what only the new one holds.
std::vector<std::string> AllSections(const ReadFile& before, const ReadFile& after) {
    std::vector<std::string> names;
    std::map<std::string, bool> seen;
    for (const ReadFile* file : {&before, &after}) {
        std::vector<std::string> sections = file->sectionsWithLines;
        for (std::string& name : file->document.SectionNames()) sections.push_back(std::move(name));
        for (const std::string& name : sections)
            if (!seen[IniDocument::Folded(name)]) {
                seen[IniDocument::Folded(name)] = true;
                names.push_back(name);
            }
    }
    return names;
}

void CompareEntries(const std::string& section, const ReadFile& before, const ReadFile& after,
                    IniComparison& result) {
    before.document.ForEachEntry(section, [&](std::string_view key, std::string_view value) {
        const std::optional<std::string_view> now = after.document.Find(section, key);
        if (!now)
            result.changes.push_back({Kind::Removed, section, false, std::string(key), std::string(value), ""});
        else if (*now != value)
            result.changes.push_back(
                {Kind::Changed, section, false, std::string(key), std::string(value), std::string(*now)});
        else
            ++result.unchanged;
    });
    after.document.ForEachEntry(section, [&](std::string_view key, std::string_view value) {
        if (!before.document.Find(section, key))
            result.changes.push_back({Kind::Added, section, false, std::string(key), "", std::string(value)});
    });
}

const std::vector<std::string>& LinesOf(const ReadFile& file, const std::string& folded) {
    static const std::vector<std::string> none;
    const auto found = file.lines.find(folded);
    return found == file.lines.end() ? none : found->second;
}

// How often each text stands among lines.
std::unordered_map<std::string_view, std::size_t> Counted(const std::vector<std::string>& lines) {
    std::unordered_map<std::string_view, std::size_t> counts;
    for (const std::string& line : lines) ++counts[line];
    return counts;
}

// Lines are matched by text, each line of one file with at most one of the
// other: of n old and m new lines of one text, the first min(n, m) of each
// are alike, the other old ones removed, the other new ones added.
void CompareLines(const std::string& section, const ReadFile& before, const ReadFile& after, IniComparison& result) {
    const std::string folded = IniDocument::Folded(section);
    const std::vector<std::string>& oldLines = LinesOf(before, folded);
    const std::vector<std::string>& newLines = LinesOf(after, folded);
    std::unordered_map<std::string_view, std::size_t> unmatchedNew = Counted(newLines);
    for (const std::string& line : oldLines) {
        std::size_t& left = unmatchedNew[line];
        if (left == 0) {
            result.changes.push_back({Kind::Removed, section, true, line, "", ""});
            continue;
        }
        --left;
        ++result.unchanged;
    }
    std::unordered_map<std::string_view, std::size_t> unmatchedOld = Counted(oldLines);
    for (const std::string& line : newLines) {
        std::size_t& left = unmatchedOld[line];
        if (left == 0)
            result.changes.push_back({Kind::Added, section, true, line, "", ""});
        else
            --left;
    }
}

std::string ChangeLine(const IniChange& change) {
    if (change.isLine) return (change.kind == Kind::Added ? "added line: " : "removed line: ") + change.key;
    switch (change.kind) {
        case Kind::Added: return "added " + change.key + "=" + change.newValue;
        case Kind::Removed: return "removed " + change.key + "=" + change.oldValue;
        case Kind::Changed: return "changed " + change.key + ": " + change.oldValue + " -> " + change.newValue;
    }
    return "";
}

}  // namespace

IniComparison CompareIniFiles(std::string_view oldBytes, std::string_view newBytes) {
    const ReadFile before = Read(oldBytes);
    const ReadFile after = Read(newBytes);
    IniComparison result;
    for (const std::string& section : AllSections(before, after)) {
        CompareEntries(section, before, after, result);
        CompareLines(section, before, after, result);
    }
    return result;
}

std::vector<std::string> ChangeLines(const IniComparison& comparison) {
    std::vector<std::string> lines;
    const std::string* shown = nullptr;
    for (const IniChange& change : comparison.changes) {
        if (!shown || *shown != change.section)
            lines.push_back(change.section.empty() ? "(before the first section)" : "[" + change.section + "]");
        shown = &change.section;
        lines.push_back("    " + ChangeLine(change));
    }
    return lines;
}

std::string CountText(const IniComparison& comparison) {
    const std::size_t count = comparison.changes.size();
    return std::to_string(count) + (count == 1 ? " change, " : " changes, ") + std::to_string(comparison.unchanged) +
           " unchanged";
}

std::string ChangeDetails(const IniComparison& comparison) {
    std::string details = CountText(comparison);
    for (const std::string& line : ChangeLines(comparison)) details += "\n" + line;
    return details;
}

}  // namespace App
