#pragma once
// The command-line program's side of its console: its arguments, whether a
// person can answer at the terminal, and UTF-8 output.

#include <string>
#include <vector>

namespace Platform {

// The program's arguments without its own name, as UTF-8. On Windows they
// come from the wide command line, since argv holds them in the ANSI code
// page, which loses characters of a project name or path.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Whether standard input is a terminal, where a question can be answered.
bool StandardInputIsTerminal();

// Makes the console show the UTF-8 text the program prints (the Windows
// console otherwise reads it in its own code page).
void UseUtf8Console();

}  // namespace Platform
