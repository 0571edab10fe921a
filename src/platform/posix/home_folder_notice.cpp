#include "platform/host.h"

namespace Platform {

// The data folder that replaces an installed copy's folder is where Linux
// programs keep their files: nothing to tell.
std::string HomeFolderNotice() { return {}; }

}  // namespace Platform
