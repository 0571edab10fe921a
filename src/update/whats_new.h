#pragma once
// Which lines of a "What's New" text the update window shows. The text lists
// the versions newest first, each under a line that begins with "Version: "
// and the version, so the lines above the running version's entry are what is
// new to the user.

#include <string>
#include <vector>

namespace Update {

// Scanning from the first line, the marker is the first line that begins with
// "Version: " + runningVersion. From the line after it, the scan stops at the
// first line without "Version" anywhere in it (case-sensitive), at index k;
// lines 0 to k - 2 are returned. Without a marker every line is returned; with
// a marker but no such later line, none.
std::vector<std::string> FilterWhatsNew(const std::vector<std::string>& lines, const std::string& runningVersion);

}  // namespace Update
