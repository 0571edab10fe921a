#pragma once
// KestrinProjectFile writes a Kestrin project file: twelve sections in the
// order Kestrin expects (kestrin_keys.def), every key of proj_parms_struct
// with its own text form.
// An existing file is updated in place, so keys Kestrin added that Corvane does
// not know survive; only the QC section is rebuilt from scratch. It leaves the
// file's location, the overwrite question and the backup copy to generation.

#include <string>

#include "app/companions/kestrin/kestrin_record.h"
#include "app/generation/project_file_target.h"
#include "app/generation/write_result.h"
#include "app/project/project_parms.h"

namespace App {

class KestrinProjectFile {
public:
    explicit KestrinProjectFile(std::string path);

    // Written when the file is on disk; NotWritten (with the store's reason)
    // when the store cannot be opened, in which case nothing is written, or
    // when saving fails.
    WriteResult Write(const proj_parms_struct& parms) const;

private:
    std::string path_;
};

// Generation's entry: Kestrin's defaults with the project's name and its six
// Kestrin folders and files, written at the target's path.
WriteResult WriteKestrinProjectFile(const ProjectParms& project, const ProjectFileTarget& target);

}  // namespace App
