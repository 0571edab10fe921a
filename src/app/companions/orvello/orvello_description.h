#pragma once
// Orvello as the rest of the system sees it (companion_program.h).

#include "app/companions/companion_program.h"

namespace App {

// The sub-folders of an Orvello project folder, which generation makes and
// a new Orvello project names its files in.
inline constexpr const char* OrvelloDatabaseFolder = "Database";
inline constexpr const char* OrvelloReportsFolder = "Reports";
inline constexpr const char* OrvelloOutputFolder = "Output";
inline constexpr const char* OrvelloConfigsFolder = "Configs";

const CompanionProgram& OrvelloProgram();

}  // namespace App
