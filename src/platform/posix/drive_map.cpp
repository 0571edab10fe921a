/*
 * Translates paths between Windows and host form through a table of drive letters and host roots.
 * The table is worked out anew in each call, from the drive list variable or else the Wine prefix,
 * with lent drives added. ToHostPath finds the root of the letter and then walks down name by
 * name, matching case loosely; FromHostPath goes the other way and picks the drive whose root
 * covers the most names of the path.
 */
#include "platform/drive_map.h"

#include <cctype>
#include <vector>

#include "platform/case_fold.h"
#include "platform/drive_list.h"
#include "platform/file_system.h"
#include "platform/host.h"
#include "platform/posix/wine_prefix.h"
#include "platform/scratch_drive.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Lookups compare letter with an Upper result, so a lower-case one would never match.
struct Drive {
    char letter = 0;  // upper case
    fs::path root;
};

char Upper(char letter) { return static_cast<char>(std::toupper(static_cast<unsigned char>(letter))); }

// A drive of the prefix is its entry in dosdevices, usually a symbolic link;
// an entry whose target is gone still names the drive, which then has no root.
std::optional<fs::path> WineDrive(const fs::path& prefix, char letter) {
    // The entry is looked up in lower case ("c:"), since host names may be case-sensitive.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (!prefix.empty()) {
        const fs::path entry = prefix / "dosdevices" / (std::string(1, lower) + ":");
        std::error_code error;
        if (fs::exists(fs::symlink_status(entry, error))) return entry;
    }
    // Without an entry of its own, Z: is the host's whole tree, even when there is no prefix.
    if (Upper(letter) == 'Z') return fs::path("/");
    return std::nullopt;
}

std::vector<Drive> ListedDrives(const std::string& list) {
    std::vector<Drive> drives;
    for (const ListedDrive& drive : ParseDriveList(list)) drives.push_back({drive.letter, fs::path(drive.root)});
    return drives;
}

// A drive list that is set replaces the Wine drives altogether, the default Z: included; lent
// drives are added in both cases.
std::vector<Drive> MappedDrives() {
    const std::string list = EnvironmentVariable(DriveListVariable);
    std::vector<Drive> drives;
    if (!list.empty()) {
        drives = ListedDrives(list);
    } else {
        const fs::path prefix = Posix::WinePrefix();
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            if (auto root = WineDrive(prefix, letter)) drives.push_back({letter, *root});
    }
    for (const LentDrive& lent : LentDrives()) drives.push_back({lent.letter, lent.root});
    return drives;
}

std::optional<fs::path> ConfiguredDriveRoot(char letter) {
    const std::string list = EnvironmentVariable(DriveListVariable);
    if (list.empty()) return WineDrive(Posix::WinePrefix(), letter);
    for (const Drive& drive : ListedDrives(list))
        if (drive.letter == Upper(letter)) return drive.root;
    return std::nullopt;
}

// Configured drives are asked first, so a lent letter can never hide one of them.
std::optional<fs::path> DriveRoot(char letter) {
    if (std::optional<fs::path> root = ConfiguredDriveRoot(letter)) return root;
    for (const LentDrive& lent : LentDrives())
        if (lent.letter == Upper(letter)) return lent.root;
    return std::nullopt;
}

// The entry of folder named name: its exact spelling when that exists, else
// the first (in byte order) whose name matches without regard to case.
std::optional<fs::path> FindEntry(const fs::path& folder, const std::string& name) {
    std::error_code error;
    const fs::path exact = folder / name;
    // The link itself is tested, not its target, so a dangling link still counts as the entry.
    if (fs::exists(fs::symlink_status(exact, error))) return exact;
    std::optional<std::string> found;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string candidate = it->path().filename().string();
        // Taking the smallest name makes the choice independent of directory order: for "readme",
        // "README" wins over "Readme" whichever is listed first.
        if (EqualIgnoringCase(candidate, name) && (!found || candidate < *found)) found = candidate;
    }
    if (!found) return std::nullopt;
    return folder / *found;
}

// The names of a path, without the empty one that a trailing "/" leaves.
std::vector<fs::path> NamesOf(const fs::path& path) {
    std::vector<fs::path> names;
    for (const fs::path& name : path)
        if (!name.empty()) names.push_back(name);
    return names;
}

// How many names of root begin path; 0 when root is not a prefix of it.
std::size_t CommonNames(const std::vector<fs::path>& path, const std::vector<fs::path>& root) {
    // Whole names are compared, not characters, so "/home/u" does not begin "/home/user". The root
    // "/" counts as one name.
    if (root.empty() || root.size() > path.size()) return 0;
    for (std::size_t i = 0; i < root.size(); ++i)
        if (path[i] != root[i]) return 0;
    return root.size();
}

// Leaves out the first skipped names, which the drive's root stands for. When none remain, a "\"
// is added so that the result is the root "C:\" and not the bare "C:".
std::string WindowsPath(char letter, const std::vector<fs::path>& names, std::size_t skipped) {
    std::string result{letter, ':'};
    for (std::size_t i = skipped; i < names.size(); ++i) result += '\\' + names[i].string();
    if (names.size() == skipped) result += '\\';
    return result;
}

}  // namespace

std::optional<fs::path> ToHostPath(std::string_view windowsPath) {
    const std::string full = AbsolutePath(windowsPath);
    // Blank input gives an empty full path and ends here, before full[0] is used as a letter.
    if (full.size() < 2 || full[1] != ':') return std::nullopt;
    std::optional<fs::path> host = DriveRoot(full[0]);
    if (!host) return std::nullopt;
    bool exists = true;  // once a name is missing, the rest cannot be looked up
    std::string_view rest = std::string_view(full).substr(2);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\\');
        const std::string name(rest.substr(0, end));
        // The text after "C:" starts with a separator, so the first name is empty and skipped, as
        // is the one after a trailing separator.
        if (!name.empty()) {
            std::optional<fs::path> entry = exists ? FindEntry(*host, name) : std::nullopt;
            exists = entry.has_value();
            // A missing name is appended as spelled, so a file yet to be created also gets a host
            // path.
            host = entry ? *entry : *host / name;
        }
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return host;
}

std::string FromHostPath(const fs::path& hostPath) {
    std::error_code error;
    const fs::path absolute = fs::absolute(hostPath, error).lexically_normal();
    // The path is tried as written and with its links resolved, as either may lie below a root.
    // weakly_canonical also accepts a path whose last names do not exist yet.
    const std::vector<std::vector<fs::path>> forms = {NamesOf(absolute),
                                                      NamesOf(fs::weakly_canonical(absolute, error))};
    char bestLetter = 'Z';
    std::size_t bestLength = 0;
    std::size_t bestForm = 0;
    for (const Drive& drive : MappedDrives()) {
        const fs::path root = drive.root.lexically_normal();
        // A Wine root is usually a link in dosdevices, while paths mostly name the folder behind
        // it; only the resolved form of the root matches those.
        for (const auto& rootNames : {NamesOf(root), NamesOf(fs::weakly_canonical(root, error))}) {
            for (std::size_t form = 0; form < forms.size(); ++form) {
                const std::size_t length = CommonNames(forms[form], rootNames);
                // The deepest root wins: for "/home/u/c/x.txt", a C: at "/home/u/c" matches 4
                // names and Z: at "/" only 1, giving "C:\x.txt". On a tie the earlier drive stays,
                // so a configured one goes before a lent one.
                if (length > bestLength) {
                    bestLetter = drive.letter;
                    bestLength = length;
                    bestForm = form;
                }
            }
        }
    }
    if (bestLength == 0) return WindowsPath('Z', forms[0], 1);  // past the "/"
    return WindowsPath(bestLetter, forms[bestForm], bestLength);
}

}  // namespace Platform
