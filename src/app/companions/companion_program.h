#pragma once
// One companion program described once: what the rest of the system needs to
// know about it. Generation, folder creation, launching, the settings'
// program folders, the Options dialog, the missing-program warnings, the
// command line and the preview all read the descriptions; none lists the
// programs by hand. Each description lives beside its program's record and
// writer in app/companions/<program>/.

#include <cstdint>
#include <string>
#include <vector>

#include "app/generation/project_file_target.h"
#include "app/generation/write_result.h"
#include "app/project/project_fields.h"
#include "app/project/project_parms.h"

namespace App {

namespace Keys {
class KeyReader;
}

// The one argument a started program is given.
enum class LaunchArgument { None, ProjectFile, ProjectName };

struct CompanionProgram {
    ProgramType type;
    const char* name;        // in messages, the settings and the registry: "Tessaly"
    const char* executable;  // in its installation folder: "Tessaly.exe"
    std::string ProgramFolders::*folder;
    uint32_t logoColour;  // 0xRRGGBB

    // A program without a project file (Hollin) leaves the rest empty.
    const char* fileExtension = nullptr;  // of its project file: ".knproj"
    LaunchArgument launchArgument = LaunchArgument::None;
    // What follows the path in the summary of Create Project Files. Draymor's
    // and Wenlow's begin with a blank, as users have always seen them.
    const char* summaryEnding = nullptr;
    // Its page of the project's fields; page.page is the type.
    ProjectPageFields page{};
    // Made in the folder of a field marked MadeOnDisk::FolderWithSubFolders.
    std::vector<const char*> subFolders{};
    // Writes its project file at target.path, the path generation computed,
    // asked about and backed up.
    WriteResult (*write)(const ProjectParms& project, const ProjectFileTarget& target) = nullptr;
    // Reads back into the project's fields the keys of its project file that
    // generation fills plainly from them (key_reader.h): the import of an
    // existing project.
    void (*readCopiedKeys)(Keys::KeyReader& file, ProjectParms& project) = nullptr;

    bool HasProjectFile() const { return write != nullptr; }
    bool CanImport() const { return readCopiedKeys != nullptr; }
};

}  // namespace App
