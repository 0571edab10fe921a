#pragma once
// Corvane is two programs in one folder: the command line (corvane, on
// Windows corvane.com) and the desktop program (corvane-desktop, on Windows
// corvane.exe). The command line given no command starts the desktop program.

#include <string>

namespace Platform {

// The desktop program's file name, as the build names it.
std::string DesktopProgramName();

// Starts the desktop program that lies beside the running executable, with no
// arguments; it is never looked for on the PATH, which could name another
// program's file. On POSIX the process becomes the desktop program (exec), so
// this returns only when that failed; on Windows the desktop program, which
// has no console, is started and this returns at once. Returns "" when it was
// started, else why not, naming the file.
std::string StartDesktopProgram();

}  // namespace Platform
