#pragma once
// Where Corvane's executable is and where it keeps its own files on Windows
// when no CORVANE_HOME names the folder.

#include <string>

namespace Platform::Win32 {

// The host file of the running executable; empty when the system cannot say.
std::wstring RunningExecutableFile();

// The Windows path of the running executable, as the system names it.
std::string RunningExecutable();

// The folder the settings file and the Project folder live in:
// executableFolder when the user may write there (an installation in a folder
// of the user's, a portable copy); otherwise %LOCALAPPDATA%\Quillfen\Corvane.
// Whether the user may write is tried once a run, by creating a file there.
std::string HomeFolderFor(const std::string& executableFolder);

}  // namespace Platform::Win32
