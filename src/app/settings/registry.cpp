/*
 * Looks up a program's installation folder in the registry, with its name completing the key.
 */
#include "app/settings/registry.h"

#include "platform/registry.h"

namespace App {

std::string Registry::InstalledPathOf(const std::string& programName) const {
    return Platform::ReadLocalMachineString("Software\\Quillfen\\" + programName, "InstalledPath");
}

}  // namespace App
