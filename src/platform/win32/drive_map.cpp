// On Windows a Windows path is the host path and is used as it is. With
// CORVANE_DRIVES set, each listed letter stands for the host folder given for
// it ("C=C:\Sandbox\c;D=C:\Sandbox\d") and every other drive, UNC shares
// included, does not exist: the same sandbox as on every other host.
#include "platform/drive_map.h"

#include <cctype>
#include <vector>

#include "platform/case_fold.h"
#include "platform/drive_list.h"
#include "platform/file_system.h"
#include "platform/host.h"
#include "platform/win32/host_path.h"
#include "platform/win32/wide_text.h"

namespace Platform {
namespace {

struct Drive {
    char letter = 0;
    std::wstring root;  // full host path without final separator: "C:" for the root of C:
};

bool IsDrivePath(const std::wstring& path) { return path.size() >= 2 && path[1] == L':'; }

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

std::wstring WithoutFinalSeparator(std::wstring path) {
    while (!path.empty() && IsSeparator(path.back())) path.pop_back();
    return path;
}

std::vector<Drive> ListedDrives(const std::string& list) {
    std::vector<Drive> drives;
    for (const ListedDrive& drive : ParseDriveList(list))
        drives.push_back({drive.letter, WithoutFinalSeparator(Win32::FullHostPath(Win32::Wide(drive.root)))});
    return drives;
}

// root followed by the rest of a path ("\Data\x.ini", or "\" for the root itself).
std::wstring Joined(const std::wstring& root, std::wstring rest) {
    rest = WithoutFinalSeparator(std::move(rest));
    if (rest.empty() && !root.empty() && root.back() == L':') return root + L"\\";
    return root + rest;
}

// Whether path lies in folder (or is it), comparing names as Windows does.
bool LiesIn(const std::wstring& path, const std::wstring& folder) {
    if (folder.empty() || path.size() < folder.size()) return false;
    for (std::size_t i = 0; i < folder.size(); ++i)
        if (FoldCase(static_cast<char16_t>(path[i])) != FoldCase(static_cast<char16_t>(folder[i]))) return false;
    return path.size() == folder.size() || IsSeparator(path[folder.size()]);
}

}  // namespace

std::optional<std::filesystem::path> ToHostPath(std::string_view windowsPath) {
    const std::string full = AbsolutePath(windowsPath);
    const std::string list = EnvironmentVariable(DriveListVariable);
    if (list.empty()) {
        if (full.empty()) return std::nullopt;
        return std::filesystem::path(Win32::Wide(full));
    }
    if (full.size() < 2 || full[1] != ':') return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(full[0])));
    for (const Drive& drive : ListedDrives(list))
        if (drive.letter == letter) return std::filesystem::path(Joined(drive.root, Win32::Wide(full.substr(2))));
    return std::nullopt;
}

std::string FromHostPath(const std::filesystem::path& hostPath) {
    const std::wstring full = Win32::FullHostPath(Win32::WithoutLongPathPrefix(hostPath.wstring()));
    const Drive* best = nullptr;
    const std::vector<Drive> drives = ListedDrives(EnvironmentVariable(DriveListVariable));
    for (const Drive& drive : drives)
        if (LiesIn(full, drive.root) && (!best || drive.root.size() > best->root.size())) best = &drive;
    if (!best) return Win32::Narrow(IsDrivePath(full) ? Joined(full.substr(0, 2), full.substr(2)) : full);
    return Win32::Narrow(Joined(std::wstring{static_cast<wchar_t>(best->letter), L':'}, full.substr(best->root.size())));
}

}  // namespace Platform
