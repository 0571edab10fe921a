// The parts of the file services that are pure Windows path text, the same on
// every host: the host side supplies CurrentFolder and RootExists.
#include "platform/file_system.h"

#include <cctype>
#include <vector>

#include "platform/unicode.h"

namespace Platform {
namespace {

constexpr std::string_view ForbiddenCharacters = "<>\"|?*";

bool IsBlank(std::string_view text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

bool HasDriveLetter(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

bool IsUnc(std::string_view path) { return path.size() >= 2 && path[0] == '\\' && path[1] == '\\'; }

// The root of a path with backslashes: "X:" or "\\server\share"; "" when the
// path has neither (rooted on the current drive, or relative).
std::string_view RootOf(std::string_view path) {
    if (HasDriveLetter(path)) return path.substr(0, 2);
    if (!IsUnc(path)) return {};
    const std::size_t server = path.find('\\', 2);
    if (server == std::string_view::npos) return path;
    return path.substr(0, path.find('\\', server + 1));
}

bool SameRoot(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Applies the folders of text, separated by backslashes, to the list of
// folders below the root; ".." never climbs above the root.
void Walk(std::string_view text, std::vector<std::string_view>& folders) {
    while (!text.empty()) {
        const std::size_t end = text.find('\\');
        const std::string_view name = text.substr(0, end);
        if (name == "..") {
            if (!folders.empty()) folders.pop_back();
        } else if (!name.empty() && name != ".") {
            folders.push_back(name);
        }
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

bool HasInvalidPathCharacters(std::string_view path) {
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto c = static_cast<unsigned char>(path[i]);
        if (c < 0x20 || ForbiddenCharacters.find(path[i]) != std::string_view::npos) return true;
        if (c == ':' && !(i == 1 && HasDriveLetter(path))) return true;
    }
    return false;
}

std::string AbsolutePath(std::string_view path) {
    if (IsBlank(path)) return {};
    std::string text(path);
    for (char& c : text)
        if (c == '/') c = '\\';
    std::string_view root = RootOf(text);
    const std::string_view rest = std::string_view(text).substr(root.size());
    const bool rooted = IsUnc(text) || (!rest.empty() && rest.front() == '\\');
    std::string current;
    std::vector<std::string_view> folders;
    if (!rooted || root.empty()) {
        current = CurrentFolder();
        const std::string_view currentRoot = RootOf(current);
        if (root.empty()) root = currentRoot;
        // "X:name" is taken from the current folder only when that lies on X:,
        // else from the root of X:, as Windows does without a per-drive folder.
        if (!rooted && SameRoot(root, currentRoot)) Walk(std::string_view(current).substr(currentRoot.size()), folders);
    }
    Walk(rest, folders);
    std::string result(root);
    for (std::string_view folder : folders) {
        result += '\\';
        result += folder;
    }
    if (folders.empty() || text.back() == '\\') result += '\\';
    return result;
}

std::string PathProblem(std::string_view path) {
    if (IsBlank(path)) return "The path is empty.";
    if (HasInvalidPathCharacters(path)) return "The path holds characters that are not allowed.";
    const std::string full = AbsolutePath(path);
    if (Utf8ToUtf16(full).size() >= MaxPathLength) return "The path is too long.";
    if (!RootExists(full)) {
        std::string drive(RootOf(full));
        if (HasDriveLetter(drive)) drive[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])));
        return "The drive " + drive + " does not exist.";
    }
    return {};
}

}  // namespace Platform
