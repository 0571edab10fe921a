#pragma once
// Where the companion programs' installers record their installation folder:
// the value "InstalledPath" of HKEY_LOCAL_MACHINE\Software\Quillfen\<program>,
// read only. Create one for a lookup and drop it afterwards.

#include <string>

namespace App {

class Registry {
public:
    // "" when the key or the value is missing or cannot be read.
    std::string InstalledPathOf(const std::string& programName) const;
};

}  // namespace App
