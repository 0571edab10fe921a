#pragma once
// Settings that stay behind in a program folder the user may no longer write.
// An installation whose folder was locked by an upgrade keeps the settings
// file its users saved there before; the program now keeps its files in
// another folder (Platform::ExecutablePath) and starts there from that file.

#include <string>

#include "platform/file_system.h"

namespace App {

// Copies the settings file from to to, when to does not exist yet: whole,
// with the folders it needs, in one step that never replaces a file, so
// that a file another run made meanwhile is kept. Nothing at from is nothing
// to carry: success, and nothing is made.
Platform::FileResult CarryOverSettingsFile(const std::string& from, const std::string& to);

}  // namespace App
