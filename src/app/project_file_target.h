#pragma once
// Every companion program's writer is entered the same way: the integrated
// project, and where its file goes. Each writer maps the project onto its
// own program's record; some build the path from the program's folder
// themselves, the others write at the path generation worked out.

#include <string>

namespace App {

struct ProjectFileTarget {
    // The program's installation folder.
    std::string folder;
    // The project file generation asked about and backed up.
    std::string path;
};

}  // namespace App
