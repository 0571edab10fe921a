/*
 * Keeps one fixed list of the program descriptions and derives the rest from it: the subset that
 * has a project file, the lookup by type and the path of a project file. The list holds pointers,
 * not copies, so the description functions must return objects that outlive it.
 */
#include "app/companions/companion_programs.h"

#include <algorithm>

#include "app/companions/draymor/draymor_description.h"
#include "app/companions/hollin/hollin_description.h"
#include "app/companions/kestrin/kestrin_description.h"
#include "app/companions/lumbra/lumbra_description.h"
#include "app/companions/orvello/orvello_description.h"
#include "app/companions/tessaly/tessaly_description.h"
#include "app/companions/wenlow/wenlow_description.h"
#include "app/project/project_manager.h"
#include "platform/file_system.h"

namespace App {

const std::vector<const CompanionProgram*>& CompanionPrograms() {
    static const std::vector<const CompanionProgram*> programs{&TessalyProgram(), &OrvelloProgram(), &KestrinProgram(),
                                                               &LumbraProgram(),  &DraymorProgram(), &WenlowProgram(),
                                                               &HollinProgram()};
    return programs;
}

// Filters the full list afresh on each call, so its order carries over and the caller owns the
// returned vector.
std::vector<const CompanionProgram*> ProjectPrograms() {
    std::vector<const CompanionProgram*> programs;
    for (const CompanionProgram* program : CompanionPrograms())
        if (program->HasProjectFile()) programs.push_back(program);
    return programs;
}

const CompanionProgram* FindCompanionProgram(int32_t type) {
    const auto& programs = CompanionPrograms();
    const auto found = std::find_if(programs.begin(), programs.end(),
                                    [&](const CompanionProgram* program) { return program->type == type; });
    return found == programs.end() ? nullptr : *found;
}

// Call it only for a program with a project file: fileExtension is null otherwise and cannot be
// appended. "D:\Draymor" and "North" give "D:\Draymor\Project\North.dryx".
std::string CompanionFilePath(const CompanionProgram& program, const std::string& projectName,
                              const std::string& folder) {
    return Platform::AbsolutePath(folder + ProjectSubFolder + MakeValidFileName(projectName) +
                                  program.fileExtension);
}

}  // namespace App
