/*
 * Reads the environment anew on each call and looks at HOME only when WINEPREFIX is empty; neither
 * path is checked to exist.
 */
#include "platform/posix/wine_prefix.h"

#include "platform/host.h"

namespace Platform::Posix {

std::filesystem::path WinePrefix() {
    const std::string prefix = EnvironmentVariable("WINEPREFIX");
    if (!prefix.empty()) return prefix;
    const std::string home = EnvironmentVariable("HOME");
    return home.empty() ? std::filesystem::path() : std::filesystem::path(home) / ".wine";
}

}  // namespace Platform::Posix
