#pragma once
// corvane's command line: the main window's workflow without a window.
//
//   corvane show   [--project FILE]                       the project's fields, one Field=Value line each
//   corvane set    [--project FILE] Field=Value...        change fields as the window does, then save
//   corvane create [--project FILE] [--overwrite ask|yes|no]   Create Project Files
//   corvane create [--project FILE] --dry-run [--format text|json]   what it would change
//   corvane restore [--project FILE] [--overwrite ask|yes|no] PROGRAM|all   put "._bak" copies back
//   corvane import [--project FILE] [--overwrite ask|yes|no] PROGRAM FILE   a companion project's values taken in
//   corvane import [--project FILE] --dry-run [--format text|json] PROGRAM FILE   what import would change
//   corvane launch [--project FILE] PROGRAM               start a companion program with the project
//   corvane status [--project FILE] [--format text|json]  each ticked program's state, as the tree shows it
//   corvane --version | --help
//
// Each command runs on App::ProjectSession, which loads the current
// project of the settings as the window does at start-up; --project FILE (a
// host path or a Windows path) opens that file first, as Open Project does.
// Every message is printed through the TerminalPresenter.
//
// Exit status: 0 done; 1 a ticked program's file was not written (create) or
// would not be (create --dry-run) or cannot be (status), a file was not
// restored or there was none (restore), a file could not be imported or the
// user said No (import), or the program was not started (launch); 2 bad
// input, reported in one line on the error stream before anything is opened
// or saved.

#include <string>
#include <vector>

#include "cli/terminal.h"

namespace Cli {

enum ExitStatus : int {
    exitDone = 0,
    exitNotDone = 1,
    exitUsageError = 2,
};

// arguments: the command line without the program's own name.
int RunCommandLine(const std::vector<std::string>& arguments, const Terminal& terminal);

}  // namespace Cli
