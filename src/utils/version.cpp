/*
 * Supplies the build's name and version texts and cuts a dotted version down to two fields.
 */
#include "utils/version.h"

#include <cstdio>

#include "utils/text.h"

namespace Utils {

std::string ProductName() { return "Corvane"; }

std::string ProductVersion() { return CORVANE_VERSION_TEXT; }

std::string ShortVersion(std::string_view text) {
    const std::vector<std::string> fields = SplitText(text, '.', true);
    const int major = ToInteger(fields[0], 0);
    // A single field leaves minor at 0, so "7" gives "7.00".
    const int minor = fields.size() > 1 ? ToInteger(fields[1], 0) : 0;
    char result[32];
    std::snprintf(result, sizeof result, "%d.%02d", major, minor);
    return result;
}

}  // namespace Utils
