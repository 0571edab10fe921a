#pragma once
// A Tessaly project bound to the Tessaly program folder: it knows where its
// project file lives and writes it. An existing file is updated in place, so
// keys and sections Tessaly added survive; only the line sections beyond the
// project's line count are removed, and the parameter-set list is rewritten.

#include <string>

#include "app/companions/tessaly/tessaly_record.h"
#include "app/generation/project_file_target.h"
#include "app/generation/write_result.h"
#include "app/project/project_parms.h"

namespace App {

class TessalyProject : public tessaly_project_struct {
public:
    explicit TessalyProject(std::string programFolder);

    // programFolder + "\Project\" + MakeValidFileName(name) + ".knproj"
    std::string ProjectFilePath(const std::string& name) const;

    // Writes at project_file, which is first set to ProjectFilePath(Name) when
    // empty. NotWritten, with the store's reason, when the file cannot be opened
    // (nothing is written then) or saved. A NumLines outside 0 to
    // TessalyMaxLines is written as the nearest bound.
    WriteResult WriteProjectFile();

private:
    std::string programFolder_;
};

// Generation's entry: the project's name, acquisition system, Tessaly folders
// and SPS line-number columns in Tessaly's file at the target's path.
WriteResult WriteTessalyProjectFile(const ProjectParms& project, const ProjectFileTarget& target);

}  // namespace App
