#pragma once
// Import of an existing companion project: the values of a companion
// program's project file that generation copies plainly from the project's
// fields (its page's and the project's details), taken back into those
// fields, and the program ticked. Values generation works out (a file name
// built from a folder, a constant) are not guessed back, and no other field
// changes. Showing the changes and asking the user are left to the caller.

#include <string>

#include "app/companions/companion_program.h"
#include "app/ini/ini_comparison.h"
#include "app/project/project_parms.h"
#include "platform/file_system.h"

namespace App {

// What importing one file would make of the project.
struct ImportPreview {
    std::string program;     // as in messages: "Draymor"
    std::string path;        // the file read
    ProjectParms project;    // the project with the file's values taken over
    IniComparison changes;   // CompareProjects of the project before and after
};

// Reads the file at path with the store, in any encoding the store reads,
// into a copy of project. Fails, with the reason for the user, when nothing
// is there, when the store cannot read it (no regular file, too large, not
// text), or when it is no project file of program: a key that import reads
// is missing, or its text is not of the key's kind. Files of every program
// whose description has readCopiedKeys.
struct ImportResult {
    Platform::FileResult result;
    ImportPreview preview;  // when result is a success
};
ImportResult PreviewImport(const CompanionProgram& program, const std::string& path, const ProjectParms& project);

// "Draymor: import C:\...\North.dryx: 2 changes, 28 unchanged", in the form
// of the generation preview's headings.
std::string ImportHeading(const ImportPreview& preview);

}  // namespace App
