#pragma once
// Opening a document, a folder or a web address with the program the desktop
// associates with it, for a command the user gave: when the desktop cannot
// open it, an error box names the target and the reason, so that a click is
// never silently lost.

#include <string>

namespace Gui {

// target: Windows path text of a file or folder, or a web address. True when
// the desktop's handler was started.
bool OpenWithDesktop(const std::string& target);

}  // namespace Gui
