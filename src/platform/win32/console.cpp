/*
 * Takes the program's arguments from the system's UTF-16 command line instead of from main's, and
 * sets up and queries the console.
 */
#include "platform/console.h"

#include <windows.h>
// after windows.h, which they need
#include <io.h>
#include <shellapi.h>

#include <cstdio>

#include "platform/win32/wide_text.h"

namespace Platform {

std::vector<std::string> ProgramArguments(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // Element 0 is the program itself; a failed split leaves wide null and the list empty.
    for (int i = 1; wide && i < count; ++i) arguments.push_back(Win32::Narrow(wide[i]));
    LocalFree(wide);
    return arguments;
}

bool StandardInputIsTerminal() { return _isatty(_fileno(stdin)) != 0; }

void UseUtf8Console() { SetConsoleOutputCP(CP_UTF8); }

}  // namespace Platform
