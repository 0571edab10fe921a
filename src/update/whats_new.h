#pragma once
// The part of the server's "What's New" text that the user has not seen yet.
// The text is a change log with the newest version on top, so what is new
// ends where the installed version's own entry begins.

#include <string>
#include <vector>

namespace Update {

// The installed version's entry is found by its heading, the first line that
// starts with "Version: " and runningVersion. The cut is made where that
// heading block ends, at the first later line that does not mention "Version"
// (case matters), and the two lines just above that line are left out as
// well. Logs that never name the installed version are shown whole; one that
// names it with nothing after the heading gives nothing.
std::vector<std::string> FilterWhatsNew(const std::vector<std::string>& lines, const std::string& runningVersion);

}  // namespace Update
