#pragma once
// Writes the Lumbra project file (".lumx"): Lumbra's defaults for a new project
// with the four Lumbra folders of the integrated project. The caller fixes the
// path, asks before overwriting and keeps the backup copy; an existing file is
// updated in place, so keys Lumbra added itself survive, while the file lists
// and the first-break formats numbered below 100 are replaced.

#include <string>

#include "app/companions/lumbra/lumbra_record.h"
#include "app/project_file_target.h"
#include "app/project_parms.h"
#include "app/write_result.h"
#include "platform/primary_screen.h"

namespace App {

class LumbraProjectManager {
public:
    static constexpr double FileVersion = 4.52;

    // A fresh record at its defaults for the given screen, with the project's
    // Lumbra folders and Lumbra's matching modes, written as FileVersion.
    static WriteResult WriteProjectFile(const std::string& path, const ProjectParms& project,
                                        const Platform::ScreenMetrics& screen);

    // Writes the record's eleven sections. A record without first-break
    // formats gets the default format. NotWritten, with nothing written, when
    // the store cannot be opened or saved.
    static WriteResult Write(const std::string& path, double version, const lumbra_parms_struct& parms);
};

// Generation's entry: the project's Lumbra file for the primary screen, at
// the target's path.
WriteResult WriteLumbraProjectFile(const ProjectParms& project, const ProjectFileTarget& target);

}  // namespace App
