/*
 * Tells where the program runs from and builds its title from the product name and version; the
 * folder is derived from ExecutablePath, so the two agree.
 */
#include "utils/application.h"

#include "platform/host.h"
#include "platform/path_text.h"
#include "utils/version.h"

namespace Utils {

std::string ExecutablePath() { return Platform::ExecutablePath(); }

std::string ExecutableFolder() { return Platform::ExtractFileDir(ExecutablePath()); }

std::string ApplicationTitle(const std::string& extra) {
    std::string title = "Quillfen - " + ProductName();
    if (!extra.empty()) title += " " + extra;
    return title + " - " + ProductVersion();
}

}  // namespace Utils
