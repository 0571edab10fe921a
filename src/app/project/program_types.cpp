/*
 * Answers from the companion program table; a type that FindCompanionProgram does not find has an
 * empty name and no project file.
 */
#include "app/companions/companion_programs.h"
#include "app/project/project_parms.h"

namespace App {

std::string ProgramName(int32_t type) {
    const CompanionProgram* program = FindCompanionProgram(type);
    return program ? program->name : "";
}

bool IsProjectProgram(int32_t type) {
    const CompanionProgram* program = FindCompanionProgram(type);
    return program && program->HasProjectFile();
}

}  // namespace App
