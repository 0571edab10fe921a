#pragma once
// Where Corvane's executable is and where it keeps its own files on POSIX
// hosts when no CORVANE_HOME names the folder.

#include <filesystem>

namespace Platform::Posix {

// The host file of the running executable; empty when the host cannot say.
std::filesystem::path RunningExecutable();

// executableFolder when the user may write there (a portable or build-tree
// copy); otherwise the user's data folder, $XDG_DATA_HOME/Quillfen/Corvane or
// <home>/.local/share/Quillfen/Corvane; empty when the user has no home
// folder (UserHome). Pure choice: nothing is created.
std::filesystem::path HomeFolderFor(const std::filesystem::path& executableFolder);

// The user's home folder: $HOME when absolute, else the password database's;
// empty when neither names one.
std::filesystem::path UserHome();

}  // namespace Platform::Posix
