/*
 * Cuts Windows path text at its last delimiter, found by a search from the end. The functions keep
 * no state and return new strings, so the caller's view need only live for the call.
 */
#include "platform/path_text.h"

namespace Platform {
namespace {

constexpr std::string_view Separators = "\\/";
constexpr std::string_view NameDelimiters = "\\/:";

bool EndsWithSeparator(std::string_view path) {
    return !path.empty() && Separators.find(path.back()) != std::string_view::npos;
}

bool StartsWithDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

}  // namespace

std::string ExtractFileDir(std::string_view path) {
    const std::size_t separator = path.find_last_of(Separators);
    if (separator != std::string_view::npos) return std::string(path.substr(0, separator));
    // Reached only without a separator, so a drive prefix is all the folder there can be.
    return StartsWithDrive(path) ? std::string(path.substr(0, 2)) : std::string();
}

std::string ExtractFileName(std::string_view path) {
    const std::size_t delimiter = path.find_last_of(NameDelimiters);
    return std::string(delimiter == std::string_view::npos ? path : path.substr(delimiter + 1));
}

std::string ChangeFileExt(std::string_view path, std::string_view extension) {
    const std::size_t nameStart = path.find_last_of(NameDelimiters) + 1;  // npos + 1 == 0
    const std::size_t dot = path.find_last_of('.');
    // A dot before the file name belongs to a folder: in "C:\a.b\x" the name starts at 7 and the
    // dot is at 4, so the extension is appended.
    const std::size_t stemEnd = dot != std::string_view::npos && dot >= nameStart ? dot : path.size();
    std::string result(path.substr(0, stemEnd));
    result += extension;
    return result;
}

std::string IncludeTrailingBackslash(std::string_view path) {
    std::string result(path);
    if (!EndsWithSeparator(path)) result += '\\';
    return result;
}

std::string ExcludeTrailingBackslash(std::string_view path) {
    // One separator goes at most, and a root loses its own: "C:\" becomes "C:".
    if (EndsWithSeparator(path)) path.remove_suffix(1);
    return std::string(path);
}

}  // namespace Platform
