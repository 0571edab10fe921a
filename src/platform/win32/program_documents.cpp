#include "platform/program_documents.h"

#include "platform/host.h"
#include "platform/path_text.h"
#include "platform/win32/home_folder.h"

namespace Platform {

// Installed beside the program, also when its settings and projects live in
// another folder because the user may not write the program's.
std::string ProgramDocumentPath(const std::string& relativePath) {
    const bool home = !EnvironmentVariable("CORVANE_HOME").empty();
    return ExtractFileDir(home ? ExecutablePath() : Win32::RunningExecutable()) + "\\" + relativePath;
}

}  // namespace Platform
