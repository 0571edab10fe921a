/*
 * Compares two INI files by content and puts the differences into readable lines. CompareIniFiles
 * parses both inputs, walks the union of their sections and lets CompareEntries and CompareLines
 * append to one result, so the changes of a section stand together. ChangeLines relies on that
 * grouping to print each section heading once. Moving a key or a line within its section is not a
 * change, because both are matched by content and not by position.
 */
#include "app/ini_comparison.h"

#include <map>

#include "app/ini_document.h"
#include "app/ini_file_encoding.h"

namespace App {
namespace {

using Kind = IniChange::Kind;

// A file as the store reads it, with the lines that give no entry kept by
// folded section name.
struct ReadFile {
    IniDocument document;
    // Trimmed text in file order, duplicates included. Lines before the first section are kept
    // under the empty name.
    std::map<std::string, std::vector<std::string>> lines;
    std::vector<std::string> sectionsWithLines;  // as spelled, in the order first met
};

ReadFile Read(std::string_view bytes) {
    ReadFile file;
    // The callback runs while Parse is still building the document, so it may touch only the other
    // two members of file.
    file.document = IniDocument::Parse(DecodeIniFile(bytes).text, [&](const std::string& section, std::string_view line) {
        std::vector<std::string>& lines = file.lines[IniDocument::Folded(section)];
        // The list is empty only at a section's first line, so this test has to come before the
        // line is added; it records each section once.
        if (lines.empty()) file.sectionsWithLines.push_back(section);
        lines.emplace_back(line);
    });
    return file;
}

// Every section of both files, each once, spelled as first met: the old
// file's order, then what only the new one holds.
std::vector<std::string> AllSections(const ReadFile& before, const ReadFile& after) {
    std::vector<std::string> names;
    std::map<std::string, bool> seen;
    for (const ReadFile* file : {&before, &after}) {
        // SectionNames does not report the text before the first section, so names that carry
        // lines are collected separately; the overlap is dropped below.
        std::vector<std::string> sections = file->sectionsWithLines;
        for (std::string& name : file->document.SectionNames()) sections.push_back(std::move(name));
        // Names are compared folded: "[Main]" in the old file and "[MAIN]" in the new one give one
        // section, spelled "Main".
        for (const std::string& name : sections)
            if (!seen[IniDocument::Folded(name)]) {
                seen[IniDocument::Folded(name)] = true;
                names.push_back(name);
            }
    }
    return names;
}

// The first pass finds removed, changed and equal keys, the second only added ones, so a key in
// both files is counted once. Keys match without regard to case but values must be identical:
// "Size=1" against "SIZE=1" is unchanged. Repeated keys are not among the entries and are left to
// CompareLines.
void CompareEntries(const std::string& section, const ReadFile& before, const ReadFile& after,
                    IniComparison& result) {
    for (const auto& [key, value] : before.document.Entries(section)) {
        // Find gives null for a missing section as well as a missing key, so a section that only
        // the old file has yields a Removed change for each of its entries.
        const std::string* now = after.document.Find(section, key);
        if (!now)
            result.changes.push_back({Kind::Removed, section, false, key, value, ""});
        else if (*now != value)
            result.changes.push_back({Kind::Changed, section, false, key, value, *now});
        else
            ++result.unchanged;
    }
    for (const auto& [key, value] : after.document.Entries(section))
        if (!before.document.Find(section, key)) result.changes.push_back({Kind::Added, section, false, key, "", value});
}

// Lines are matched by text, each line of one file with at most one of the other.
void CompareLines(const std::string& section, const ReadFile& before, const ReadFile& after, IniComparison& result) {
    const std::string folded = IniDocument::Folded(section);
    const auto linesOf = [&](const ReadFile& file) {
        const auto found = file.lines.find(folded);
        return found == file.lines.end() ? std::vector<std::string>{} : found->second;
    };
    // A working copy: matched lines are struck from it, and what remains at the end exists only in
    // the new file.
    std::vector<std::string> added = linesOf(after);
    for (const std::string& line : linesOf(before)) {
        const auto match = std::find(added.begin(), added.end(), line);
        if (match == added.end()) {
            result.changes.push_back({Kind::Removed, section, true, line, "", ""});
            continue;
        }
        // Striking the match keeps one new line from answering for two old ones: two equal
        // comments against one give one unchanged and one removed.
        added.erase(match);
        ++result.unchanged;
    }
    for (const std::string& line : added) result.changes.push_back({Kind::Added, section, true, line, "", ""});
}

std::string ChangeLine(const IniChange& change) {
    // A line change carries its text in key and leaves both values empty, so it must not reach the
    // key=value forms below.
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
        // The null start gives the first change a heading even when its section name is empty.
        // Exact comparison is enough here, since CompareIniFiles uses a single spelling for each
        // section.
        if (!shown || *shown != change.section)
            lines.push_back(change.section.empty() ? "(before the first section)" : "[" + change.section + "]");
        shown = &change.section;
        lines.push_back("    " + ChangeLine(change));
    }
    return lines;
}

}  // namespace App
