/*
 * Cuts a newest-first change log at the entry of the running version.
 */
#include "update/whats_new.h"

namespace Update {

std::vector<std::string> FilterWhatsNew(const std::vector<std::string>& lines, const std::string& runningVersion) {
    const std::string marker = "Version: " + runningVersion;
    std::size_t line = 0;
    while (line < lines.size() && !lines[line].starts_with(marker)) ++line;
    if (line == lines.size()) return lines;
    // With "Version: 1.3", "- a", "Version: 1.2", "- b" and 1.2 running, line stops at 3 and the
    // first two lines are returned.
    for (++line; line < lines.size(); ++line)
        if (lines[line].find("Version") == std::string::npos)
            return std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(line - 1));
    return {};
}

}  // namespace Update
