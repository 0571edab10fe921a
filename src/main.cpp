// With arguments corvane runs a command-line command; without, the desktop
// program, when this build has one.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"

#ifdef _WIN32
#include <windows.h>
// after windows.h, which it needs
#include <io.h>
#include <shellapi.h>

#include "platform/unicode.h"
#else
#include <unistd.h>
#endif

#if defined(CORVANE_DESKTOP_LIBRARY_NAME)
#include "desktop_loader.h"
#define CORVANE_HAS_DESKTOP_PROGRAM 1
#elif defined(CORVANE_DESKTOP)
#include "desktop/desktop_app.h"
#define CORVANE_HAS_DESKTOP_PROGRAM 1
#endif

namespace {

#ifdef _WIN32
// Windows gives argv in the ANSI code page; the wide command line keeps every
// character of a project name or path.
std::vector<std::string> CommandArguments(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i)
        arguments.push_back(Platform::Utf16ToUtf8(reinterpret_cast<const char16_t*>(wide[i])));
    LocalFree(wide);
    return arguments;
}

bool StandardInputIsTerminal() { return _isatty(_fileno(stdin)) != 0; }

#ifdef CORVANE_HAS_DESKTOP_PROGRAM
bool HasStandardOutput() {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    return output != nullptr && output != INVALID_HANDLE_VALUE;
}

// The desktop program has no console of its own. A command given to it from a
// console still prints there, though the console does not wait for it (that
// is what corvane.com is for); redirected output is left where it goes.
void PrintToParentConsole() {
    if (HasStandardOutput() || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    std::FILE* ignored = nullptr;
    freopen_s(&ignored, "CONOUT$", "w", stdout);
    freopen_s(&ignored, "CONOUT$", "w", stderr);
    freopen_s(&ignored, "CONIN$", "r", stdin);
}
#endif

#ifdef CORVANE_COMMAND_LINE_ONLY
// "corvane" typed without a command opens the desktop program, as on Linux:
// corvane.exe from this program's own folder, without waiting for it.
int StartDesktopProgram() {
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) == path.size())
        path.resize(path.size() * 2);
    path.resize(length);
    path = path.substr(0, path.find_last_of(L'\\') + 1) + L"corvane.exe";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + path + L"\"";
    if (length == 0 || !CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                       &startup, &process)) {
        const std::string shown = Platform::Utf16ToUtf8(reinterpret_cast<const char16_t*>(path.c_str()));
        std::fprintf(stderr, "The desktop program %s could not be started (Windows error %lu); "
                     "corvane --help lists the commands.\n", shown.c_str(), GetLastError());
        return Cli::exitNotDone;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}
#endif
#else
std::vector<std::string> CommandArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

bool StandardInputIsTerminal() { return isatty(STDIN_FILENO) != 0; }
#endif

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
#ifdef _WIN32
#ifdef CORVANE_HAS_DESKTOP_PROGRAM
        PrintToParentConsole();
#endif
        SetConsoleOutputCP(CP_UTF8);
#endif
        const Cli::Terminal terminal{std::cin, std::cout, std::cerr, StandardInputIsTerminal()};
        return Cli::RunCommandLine(CommandArguments(argc, argv), terminal);
    }
#if defined(CORVANE_DESKTOP_LIBRARY_NAME)
    return RunDesktopFromLibrary(argc, argv);
#elif defined(CORVANE_HAS_DESKTOP_PROGRAM)
    return RunDesktop(argc, argv);
#elif defined(CORVANE_COMMAND_LINE_ONLY)
    return StartDesktopProgram();
#else
    std::fputs("This build of Corvane has no desktop program; corvane --help lists the commands.\n", stderr);
    return Cli::exitUsageError;
#endif
}
