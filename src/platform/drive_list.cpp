/*
 * Cuts the list at semicolons and turns each well-formed entry into a drive, in the order written.
 */
#include "platform/drive_list.h"

#include <cctype>

namespace Platform {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<ListedDrive> ParseDriveList(std::string_view list) {
    std::vector<ListedDrive> drives;
    while (!list.empty()) {
        const std::size_t end = list.find(';');
        const std::string_view entry = Trimmed(list.substr(0, end));
        const std::string_view root = entry.size() > 2 ? Trimmed(entry.substr(2)) : std::string_view();
        // A root that is not empty means an entry of at least three characters, so both indexes
        // are in range. "c = /srv" fails, as its second character is a space, while "c= /srv"
        // passes.
        if (!root.empty() && entry[1] == '=' && std::isalpha(static_cast<unsigned char>(entry[0]))) {
            const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(entry[0])));
            bool known = false;
            // Letters are compared in upper case: "c=/a;C=/b" keeps /a.
            for (const ListedDrive& drive : drives) known = known || drive.letter == letter;
            if (!known) drives.push_back({letter, std::string(root)});
        }
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return drives;
}

}  // namespace Platform
