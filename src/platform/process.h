#pragma once
// Starting companion programs and opening documents, folders and web
// addresses. Neither waits for what it starts.
//
// A program receives exactly the arguments given, whatever they hold (blanks,
// double quotes): an argument vector on POSIX, and on Windows one command line
// quoted by the Windows rules. On Linux a companion program is a Windows
// ".exe": it is started through `wine`, found on the PATH.

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace Platform {

// Starts program (Windows path text) with its working folder set to
// workingFolder. Fails when the program cannot be started (for example wine
// or the program is missing); the reason is for the user.
FileResult StartProgram(std::string_view program, std::string_view workingFolder,
                        const std::vector<std::string>& arguments);

// Opens target (a file or folder as Windows path text, or a web address) with
// the desktop's default handler: xdg-open on Linux, the shell's "open" on Windows.
FileResult OpenWithDefaultHandler(std::string_view target);

// Starts a downloaded setup program with arguments, from its own folder. On
// Windows through the shell, so that a setup program that asks for
// administrator rights gets the system's prompt; on Linux as StartProgram.
FileResult StartSetupProgram(std::string_view program, const std::vector<std::string>& arguments);

// The command line a Windows program receives for arguments: each argument
// quoted so that the program's own parser gives it back unchanged.
std::string WindowsCommandLine(const std::vector<std::string>& arguments);

}  // namespace Platform
