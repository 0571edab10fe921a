#pragma once
// The Wine prefix whose drives and registry the program shares with Windows
// programs on the same host: $WINEPREFIX, else ~/.wine; empty when neither is known.

#include <filesystem>

namespace Platform::Posix {

std::filesystem::path WinePrefix();

}  // namespace Platform::Posix
