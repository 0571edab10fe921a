#pragma once
// Writes an Orvello project record to an Orvello project file, in Orvello's own
// key order (orvello_keys.def).
//
// An existing file is first copied to path + ".bak" (replacing an earlier
// copy), then updated in place: every key of the record gets its value, the
// numbered SplitRecentProjectFiles keys are cleared first, and every other
// section and key stays as it was. Numbered ReplayGraphicsAttributes keys of
// an older file are not cleared; only their count is rewritten.
//
// Result: Written when the file is on disk; BackupFailed(reason) when the
// ".bak" copy could not be made, and then the file is left untouched;
// NotWritten(reason) when the file could not be opened or saved.

#include <string>

#include "app/companions/orvello/orvello_record.h"
#include "app/generation/project_file_target.h"
#include "app/generation/write_result.h"
#include "app/project/project_parms.h"

namespace App {

WriteResult WriteProjectFile(const std::string& path, const orvello_parm_struct& parm);

// Generation's entry: a new Orvello project for the project's folder and
// line-name sequence, written at the target's path as above.
WriteResult WriteOrvelloProjectFile(const ProjectParms& project, const ProjectFileTarget& target);

}  // namespace App
