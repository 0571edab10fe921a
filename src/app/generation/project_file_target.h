#pragma once
// Every companion program's writer is entered the same way: the integrated
// project, and where its file goes. Each writer maps the project onto its
// own program's record and writes exactly at the path generation worked out,
// asked about and backed up.

#include <string>

namespace App {

struct ProjectFileTarget {
    // The program's installation folder.
    std::string folder;
    // The project file generation asked about and backed up.
    std::string path;
};

}  // namespace App
