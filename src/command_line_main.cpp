// corvane (corvane.com on Windows), the command line. Given a command it runs
// it; given no argument at all it starts the desktop program, so that
// "corvane" typed alone opens the main window. Every argument is the command
// line's: the desktop program's own options (Qt's, such as -style fusion) are
// given to the desktop program by its own name.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "platform/console.h"
#include "platform/desktop_program.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = Platform::ProgramArguments(argc, argv);
    Platform::UseUtf8Console();
    if (arguments.empty()) {
        const std::string problem = Platform::StartDesktopProgram();
        if (problem.empty()) return Cli::exitDone;
        std::fprintf(stderr, "%s; corvane --help lists the commands.\n", problem.c_str());
        return Cli::exitNotDone;
    }
    const Cli::Terminal terminal{std::cin, std::cout, std::cerr, Platform::StandardInputIsTerminal()};
    return Cli::RunCommandLine(arguments, terminal);
}
