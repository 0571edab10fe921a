#include "app/companions/hollin/hollin_description.h"

namespace App {

// Hollin has no project file: it is only started, without an argument.
const CompanionProgram& HollinProgram() {
    static const CompanionProgram program{
        .type = ptHollin,
        .name = "Hollin",
        .executable = "Hollin.exe",
        .folder = &ProgramFolders::Hollin,
        .logoColour = 0x5D4037,
    };
    return program;
}

}  // namespace App
