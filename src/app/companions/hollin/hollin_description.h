#pragma once
// Hollin as the rest of the system sees it (companion_program.h).

#include "app/companions/companion_program.h"

namespace App {

const CompanionProgram& HollinProgram();

}  // namespace App
