#pragma once
// Where an installed or built program's documents lie on POSIX hosts.

#include <filesystem>

namespace Platform::Posix {

// executableFolder / relative when that exists (a build folder), otherwise
// the installation's documentation folder: executableFolder's parent /
// "share/doc/corvane" / relative. Pure choice: nothing is created.
std::filesystem::path ProgramDocumentFor(const std::filesystem::path& executableFolder,
                                         const std::filesystem::path& relative);

}  // namespace Platform::Posix
