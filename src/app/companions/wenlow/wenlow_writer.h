#pragma once
// WenlowProjectManager: writes the Wenlow project file of a project into the
// "Project" folder of one Wenlow installation, or at the path generation
// computed, asked about and backed up; asking before an overwrite and the
// backup copy are left to the caller.
//
// An existing file is updated in place: the three keys get their new values,
// every other section and key stays as it was.
//
// WriteProjectFile gives Written when the file is on disk; NotWritten with the
// store's reason when the file could not be opened (nothing is written then)
// or not saved.

#include <string>

#include "app/companions/wenlow/wenlow_record.h"
#include "app/generation/project_file_target.h"
#include "app/generation/write_result.h"
#include "app/project/project_parms.h"

namespace App {

class WenlowProjectManager {
public:
    explicit WenlowProjectManager(std::string programFolder);

    // programFolder + "\Project\" + MakeValidFileName(projectName) + ".prj"
    std::string ProjectFilePath(const std::string& projectName) const;

    // At ProjectFilePath(project.project_name).
    WriteResult WriteProjectFile(const wenlow_project_struct& project) const;
    WriteResult WriteProjectFile(const wenlow_project_struct& project, const std::string& path) const;

private:
    std::string programFolder_;
};

// Generation's entry: the project's station file, work folder and CRS in
// Wenlow's file at the target's path.
WriteResult WriteWenlowProjectFile(const ProjectParms& project, const ProjectFileTarget& target);

}  // namespace App
