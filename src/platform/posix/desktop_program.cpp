/*
 * Replaces the running process with the desktop program that lies in the same folder as the
 * executable. On success control never comes back, so a returned text is always the reason for a
 * failure.
 */
#include "platform/desktop_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/posix/home_folder.h"

namespace Platform {

std::string StartDesktopProgram() {
    const std::filesystem::path executable = Posix::RunningExecutable();
    if (executable.empty()) return "The desktop program could not be started: the running program's folder is unknown";
    const std::string program = (executable.parent_path() / DesktopProgramName()).string();
    // execv needs a null pointer after the last argument.
    char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    execv(program.c_str(), arguments);
    return "The desktop program " + program + " could not be started: " + std::strerror(errno);
}

}  // namespace Platform
