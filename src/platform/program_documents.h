#pragma once
// Where the program's own documents (its release notes, its manual) are.

#include <string>

namespace Platform {

// The Windows path of the program's document relativePath (Windows path
// text, "Manual\Corvane_Manual.pdf"). Where CORVANE_HOME names the program's
// folder, it lies in that folder (ExecutablePath's). Otherwise it lies beside
// the running executable on Windows; on other hosts an installed program's
// documents lie in the installation's documentation folder
// (PREFIX/share/doc/corvane for PREFIX/bin/corvane), and a build folder's
// beside the executable.
// The path is given whether the document exists or not.
std::string ProgramDocumentPath(const std::string& relativePath);

}  // namespace Platform
