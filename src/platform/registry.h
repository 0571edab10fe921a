#pragma once
// Read-only access to the local-machine registry. On Windows the real registry;
// elsewhere the same keys in the Wine prefix's system.reg, where the 32-bit
// view of "Software\..." is the key "Software\Wow6432Node\...". A value not
// found in the 64-bit view is looked up in the 32-bit view.

#include <string>
#include <string_view>

namespace Platform {

// The text value `valueName` of HKEY_LOCAL_MACHINE\keyPath ("" names the
// default value); keys and names match without regard to case. A string that
// holds variables to expand is returned unexpanded. "" when the key or value
// is missing, cannot be read, or is not a string.
std::string ReadLocalMachineString(std::string_view keyPath, std::string_view valueName);

}  // namespace Platform
