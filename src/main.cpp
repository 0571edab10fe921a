// With arguments corvane runs a command-line command; without, the desktop
// program, when this build has one.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#if defined(CORVANE_DESKTOP) && __has_include("gui/qt/desktop_app.h")
#include "gui/qt/desktop_app.h"
#define CORVANE_HAS_DESKTOP_PROGRAM 1
#endif

namespace {

bool StandardInputIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stdin)) != 0;
#else
    return isatty(STDIN_FILENO) != 0;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        const Cli::Terminal terminal{std::cin, std::cout, std::cerr, StandardInputIsTerminal()};
        return Cli::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), terminal);
    }
#ifdef CORVANE_HAS_DESKTOP_PROGRAM
    return RunDesktop(argc, argv);
#else
    std::fputs("This build of Corvane has no desktop program; corvane --help lists the commands.\n", stderr);
    return Cli::exitUsageError;
#endif
}
