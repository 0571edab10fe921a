#pragma once
// Facts about the running program on the host.

#include <string>

namespace Platform {

// The Windows path of the running executable. With CORVANE_HOME set (portable
// installs, tests) the executable is taken to live in that folder, given as a
// host folder or as a Windows path ("C:\Corvane"). On POSIX hosts a program
// folder the user may not write (an installed copy in /usr/bin) is replaced by
// the user's data folder, $XDG_DATA_HOME/Quillfen/Corvane (by default
// ~/.local/share/Quillfen/Corvane), since the settings file and the Project
// folder live beside the executable. On Windows such a folder is replaced by
// %LOCALAPPDATA%\Quillfen\Corvane.
std::string ExecutablePath();

// The program's own folder when ExecutablePath names another because the user
// may not write it (an installed copy), as Windows path text; "" when the
// program keeps its files in its own folder or CORVANE_HOME names the folder.
std::string UnwritableProgramFolder();

// What the user is told once about where the program keeps its files, or "":
// on Windows, the first time a program folder the user may not write (an
// installation under Program Files) gives way to %LOCALAPPDATA%\Quillfen\Corvane,
// which this then creates.
std::string HomeFolderNotice();

// Why the program's own folder cannot be used, with the folder and what to
// set, or "" when it lies on a drive: a folder that no drive letter reaches
// could hold no settings file and no project.
std::string HomeFolderProblem();

// The value of an environment variable, or "" when it is not set.
std::string EnvironmentVariable(const char* name);

}  // namespace Platform
