#pragma once
// Writes a Draymor project file: every setting of a draymor_parm_struct, in
// Draymor's own key order (draymor_keys.def), through the INI store.
//
// An existing file is updated in place: listed keys get their new values,
// numbered keys of every array and list are cleared before they are written
// anew, and sections and keys Draymor's format does not list are kept.
// Asking before an overwrite and keeping a backup copy are left to the caller.
//
// Result: Written when the file is on disk; NotWritten with the store's reason
// when the file could not be opened (nothing is written then) or not saved.

#include <string>

#include "app/companions/draymor/draymor_record.h"
#include "app/generation/project_file_target.h"
#include "app/generation/write_result.h"
#include "app/project/project_parms.h"

namespace App {

WriteResult WriteProjectFile(const std::string& path, const draymor_parm_struct& parms);

// Generation's entry: Draymor's defaults with the project's SEG-Y folder and
// an export file named after the project, written at the target's path.
WriteResult WriteDraymorProjectFile(const ProjectParms& project, const ProjectFileTarget& target);

}  // namespace App
