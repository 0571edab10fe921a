/*
 * Finds a program document and returns its Windows path. With CORVANE_HOME set, the path is built
 * from that folder without checking that the document exists; otherwise ProgramDocumentFor chooses
 * a place relative to the running executable.
 */
#include "platform/program_documents.h"

#include <algorithm>

#include "platform/drive_map.h"
#include "platform/host.h"
#include "platform/path_text.h"
#include "platform/posix/home_folder.h"
#include "platform/posix/program_documents.h"

namespace Platform {

namespace Posix {

std::filesystem::path ProgramDocumentFor(const std::filesystem::path& executableFolder,
                                         const std::filesystem::path& relative) {
    std::error_code error;
    const std::filesystem::path beside = executableFolder / relative;
    if (std::filesystem::exists(beside, error)) return beside;
    // For an executable in /usr/bin this gives /usr/share/doc/corvane.
    return executableFolder.parent_path() / "share" / "doc" / "corvane" / relative;
}

}  // namespace Posix

std::string ProgramDocumentPath(const std::string& relativePath) {
    if (!EnvironmentVariable("CORVANE_HOME").empty()) return ExtractFileDir(ExecutablePath()) + "\\" + relativePath;
    std::string hostRelative = relativePath;
    // On a POSIX host a backslash is an ordinary character, so "docs\a.txt" would name a single
    // file.
    std::replace(hostRelative.begin(), hostRelative.end(), '\\', '/');
    return FromHostPath(Posix::ProgramDocumentFor(Posix::RunningExecutable().parent_path(), hostRelative));
}

}  // namespace Platform
