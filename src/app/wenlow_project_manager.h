#pragma once
// WenlowProjectManager: writes the Wenlow project file of a project into the
// "Project" folder of one Wenlow installation. It computes the file's path
// itself, so the path generation checks, backs up and reports is the one
// written; asking before an overwrite and the backup copy are left to the
// caller.
//
// An existing file is updated in place: the three keys get their new values,
// every other section and key stays as it was.
//
// WriteProjectFile gives Written when the file is on disk; NotWritten with the
// store's reason when the file could not be opened (nothing is written then)
// or not saved.

#include <string>

#include "app/wenlow_definitions.h"
#include "app/write_result.h"

namespace App {

class WenlowProjectManager {
public:
    explicit WenlowProjectManager(std::string programFolder);

    // programFolder + "\Project\" + MakeValidFileName(projectName) + ".prj"
    std::string ProjectFilePath(const std::string& projectName) const;

    WriteResult WriteProjectFile(const wenlow_project_struct& project) const;

private:
    std::string programFolder_;
};

}  // namespace App
