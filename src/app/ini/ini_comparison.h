#pragma once
// What changes between two versions of an INI file, both read with the
// store's own rules: names compared without regard to letter case, the first
// of repeated keys counts, and every line that gives no entry (a comment, a
// line without "=", a repeated key, text before the first section) compared
// as the line it is. Entries are matched by section and key; lines by their
// text within their section. It leaves reading the files to its caller: a
// file that cannot be read has no bytes to compare.

#include <string>
#include <string_view>
#include <vector>

namespace App {

struct IniChange {
    enum class Kind { Added, Removed, Changed };
    Kind kind;
    std::string section;   // as first spelled; "" for text before the first section
    bool isLine = false;   // a line that gives no entry, with its text in `key`
    std::string key;
    std::string oldValue;  // Removed and Changed entries
    std::string newValue;  // Added and Changed entries
};

struct IniComparison {
    // Grouped by section: those of the old file in order, then those only in
    // the new one. Within a section: entries in old order (removed, changed),
    // added entries in new order, then removed and added lines.
    std::vector<IniChange> changes;
    int unchanged = 0;  // entries and lines found in both, alike
};

// The bytes of each file as stored, with or without a byte-order mark.
IniComparison CompareIniFiles(std::string_view oldBytes, std::string_view newBytes);

// One line per section that changes ("[name]", or "(before the first
// section)"), then one line per change, indented by four blanks:
// "changed key: old -> new", "added key=value", "removed key=value",
// "added line: text", "removed line: text".
std::vector<std::string> ChangeLines(const IniComparison& comparison);

// "3 changes, 120 unchanged"; "1 change, ...".
std::string CountText(const IniComparison& comparison);
// CountText, then the ChangeLines, one a line: the details that go with a
// question about the changes.
std::string ChangeDetails(const IniComparison& comparison);

}  // namespace App
