#pragma once
// Read-only access to the local-machine registry. On Windows the real registry,
// looked up in the 64-bit and then the 32-bit view; elsewhere the same keys in
// the Wine prefix's system.reg.

#include <string>
#include <string_view>

namespace Platform {

// The text value `valueName` of HKEY_LOCAL_MACHINE\keyPath; "" when the key or
// value is missing or cannot be read.
std::string ReadLocalMachineString(std::string_view keyPath, std::string_view valueName);

}  // namespace Platform
