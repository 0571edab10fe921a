#pragma once
// Opening a document, a folder or a web address with the program the desktop
// associates with it. Companion programs are started with
// Platform::StartProgram instead, which gives them their working folder.

#include <string_view>

#include "platform/file_system.h"

namespace Utils {

// target: Windows path text of a file or folder, or a web address. Returns at
// once without waiting for the handler; fails only when the handler cannot be
// started or the path cannot be used, with the reason for the user.
Platform::FileResult ShellOpen(std::string_view target);

}  // namespace Utils
