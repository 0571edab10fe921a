#pragma once
// Writes the Lumbra project file (".lumx"): Lumbra's defaults for a new project
// with the four Lumbra folders of the integrated project. The caller fixes the
// path, asks before overwriting and keeps the backup copy; an existing file is
// updated in place, so keys Lumbra added itself survive, while the file lists
// and the first-break formats numbered below 100 are replaced.

#include <string>

#include "app/companions/lumbra/lumbra_record.h"
#include "app/generation/project_file_target.h"
#include "app/generation/write_result.h"
#include "app/project/project_parms.h"
#include "platform/primary_screen.h"

namespace App {

class LumbraProjectManager {
public:
    // A fresh record at its defaults for the given screen, with the project's
    // Lumbra folders.
    static WriteResult WriteProjectFile(const std::string& path, const ProjectParms& project,
                                        const Platform::ScreenMetrics& screen);

    // Writes the record's eleven sections in Lumbra's own key order
    // (lumbra_keys.def), the first-break formats last. A record without
    // first-break formats gets the default format. NotWritten, with nothing
    // written, when the store cannot be opened or saved.
    static WriteResult Write(const std::string& path, const lumbra_parms_struct& parms);
};

// Generation's entry: the project's Lumbra file for the primary screen, at
// the target's path.
WriteResult WriteLumbraProjectFile(const ProjectParms& project, const ProjectFileTarget& target);

}  // namespace App
