#pragma once
// The companion programs in their one order: the order in which generation
// writes their files, the project file holds their sections, the launch panel
// and the Options dialog list them and the settings keep their folders. The
// project tree and the option pages go by ProgramType instead, so that a
// node's row is its type.

#include <cstdint>
#include <string>
#include <vector>

#include "app/companions/companion_program.h"

namespace App {

// All seven, Hollin (no project file) last.
const std::vector<const CompanionProgram*>& CompanionPrograms();

// Those with a project file, in the same order.
std::vector<const CompanionProgram*> ProjectPrograms();

// Null for a type without a program.
const CompanionProgram* FindCompanionProgram(int32_t type);

// folder + "\Project\" + MakeValidFileName(projectName) + the program's
// extension, absolute: where the program keeps the project's file under its
// installation folder.
std::string CompanionFilePath(const CompanionProgram& program, const std::string& projectName,
                              const std::string& folder);

}  // namespace App
