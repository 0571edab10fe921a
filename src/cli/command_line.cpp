/*
 * Runs one command from the command line and turns its outcome into an exit status. Parsing comes
 * first, so bad input ends the run before a project session exists; help and version are answered
 * without one. Every other command checks the home folder, finds the project file, sets up the
 * presenter and the session, and then calls the session method for the command. Results go to
 * terminal.out, while usage errors and home folder messages go to terminal.err, which keeps
 * printed fields and JSON free of them.
 */
#include "cli/command_line.h"

#include <cctype>
#include <filesystem>
#include <ostream>

#include "app/generation/program_states.h"
#include "app/session/project_session.h"
#include "app/settings/settings.h"
#include "cli/arguments.h"
#include "cli/preview_output.h"
#include "cli/status_output.h"
#include "cli/terminal_presenter.h"
#include "cli/usage_error.h"
#include "platform/desktop_program.h"
#include "platform/drive_map.h"
#include "platform/file_system.h"
#include "platform/host.h"
#include "utils/version.h"
#include "utils/version_info.h"

namespace Cli {
namespace {

// The help is printed in pieces because the desktop program's name and the program list are only
// known at run time.
constexpr const char* HelpTextUsage = "Usage: corvane [COMMAND] [OPTIONS]\n";

// The desktop program's name differs between the systems.
std::string HelpTextDesktop() {
    const std::string desktop = Platform::DesktopProgramName();
    return "Without any argument, corvane starts the desktop program, " + desktop +
           ", which takes Qt's own\noptions (" + desktop + " -style fusion).\n";
}

// Ends in the middle of a line: RunCommandLine prints the program names right after "Programs: ".
constexpr const char* HelpTextStart =
    "\n"
    "Commands:\n"
    "  show [--project FILE]              print the project's fields, one Field=Value line each\n"
    "  set [--project FILE] Field=Value...\n"
    "                                     change fields as the main window does, then save the project\n"
    "  create [--project FILE] [--overwrite ask|yes|no]\n"
    "                                     create the project files of every ticked program\n"
    "  create [--project FILE] --dry-run [--format text|json]\n"
    "                                     write nothing; show what create would change\n"
    "  restore [--project FILE] [--overwrite ask|yes|no] PROGRAM|all\n"
    "                                     put the \"._bak\" copies back, keeping the current\n"
    "                                     files as the new copies\n"
    "  import [--project FILE] [--overwrite ask|yes|no] PROGRAM FILE\n"
    "                                     take the values that create copies into a program's\n"
    "                                     project file back from FILE into the project, then save it\n"
    "  import [--project FILE] --dry-run [--format text|json] PROGRAM FILE\n"
    "                                     change nothing; show what import would change\n"
    "  launch [--project FILE] PROGRAM    start a companion program with the project\n"
    "  status [--project FILE] [--format text|json]\n"
    "                                     each ticked program's state, as the project tree\n"
    "                                     shows it: new file, up to date, N changes, cannot\n"
    "                                     be written or program not found\n"
    "  --version                          print the version\n"
    "  --help                             print this help\n"
    "\n"
    "Options:\n"
    "  --project FILE          open this Corvane project file first; it becomes the current\n"
    "                          project. Without it the current project is used.\n"
    "  --overwrite ask|yes|no  how to answer when a project file exists (create), before\n"
    "                          restoring, or before importing: ask on the terminal (the\n"
    "                          default; no without a terminal), or always yes or no.\n"
    "  --dry-run               create writes nothing and prints each ticked program's file as\n"
    "                          new or overwritten, with every change by section and key, then\n"
    "                          the folders it would make; import prints the changes to the\n"
    "                          project's fields by section and key.\n"
    "  --format text|json      how --dry-run and status print: lines (the default) or one\n"
    "                          JSON document.\n"
    "\n"
    "Fields: Name, Type (an acquisition system's name or id), Folder, and Program.Field\n"
    "for the programs' pages, for example Tessaly.Use, Orvello.SeqStart, Wenlow.CRSCode;\n"
    "corvane show lists them all. Booleans are 1, 0, true or false.\n"
    "\n"
    "Programs: ";

// Starts with the full stop that closes the list of program names.
constexpr const char* HelpTextEnd =
    ".\n"
    "\n"
    "Exit status: 0 done; 1 a project file was not opened or written or a folder not made (or,\n"
    "with --dry-run, would not be; with status, a file cannot be written), a file was not\n"
    "restored or imported, or the program did not start; 2 bad input.\n";

bool IsWindowsPath(const std::string& path) {
    // A letter and a colon are enough, so "C:" passes; a path starting with two backslashes does
    // not and is handled as a host path. The cast is there because isalpha is undefined for
    // negative values.
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

// The Windows path of a file the user named, as a Windows path or a host path.
std::string WindowsPathOf(const std::string& given) {
    std::error_code error;
    // A relative host path is taken from the current directory: in /home/u, "a.prj" becomes
    // /home/u/a.prj before it is mapped to a Windows path.
    return IsWindowsPath(given) ? given : Platform::FromHostPath(std::filesystem::absolute(given, error));
}

// The Windows path of the project file the user named; it must exist.
std::string ProjectFileOf(const std::string& given) {
    const std::string path = WindowsPathOf(given);
    // The message repeats the path as the user typed it, not the converted one. Being a usage
    // error, it gives the exit status for bad input.
    if (!Platform::FileExists(path)) throw UsageError("project file not found: " + given);
    return path;
}

int Preview(const App::ProjectSession& session, OutputFormat format, const Terminal& terminal) {
    const std::optional<App::GenerationPreview> preview = session.PreviewProjectFiles();
    if (!preview) return exitNotDone;
    PrintPreview(*preview, format, terminal.out);
    // The preview is printed in full even when creating would fail; only the exit status tells the
    // difference.
    return preview->WouldFail() ? exitNotDone : exitDone;
}

int Import(App::ProjectSession& session, const Request& request, const Terminal& terminal) {
    // Existence is not checked here, unlike in ProjectFileOf: PreviewImport does that, so a
    // missing import file is a command not done rather than bad input.
    const std::string file = WindowsPathOf(request.importFile);
    if (request.dryRun) {
        const std::optional<App::ImportPreview> preview = session.PreviewImport(request.programType, file);
        if (!preview) return exitNotDone;
        PrintImport(*preview, request.format, terminal.out);
        return exitDone;
    }
    if (!session.ImportCompanionProject(request.programType, file)) return exitNotDone;
    // The import also succeeds when the project already holds all the values; nothing is saved
    // then and no path is printed.
    if (!session.IsModified()) return exitDone;
    if (!session.SaveProject()) return exitNotDone;
    terminal.out << session.GetProjectFilePath() << "\n";
    return exitDone;
}

int Status(const App::ProjectSession& session, OutputFormat format, const Terminal& terminal) {
    // The temporary Settings object ends with this statement, so the settings file is done with
    // before the states are computed.
    const App::ProgramStateQuery query = App::TakeProgramStateQuery(session.GetProjectParms(), App::Settings());
    const std::vector<App::ProgramState> states = App::ComputeProgramStates(App::ProjectManager(), query);
    PrintProgramStates(states, format, terminal.out);
    // Other states, such as a program that is not found, do not change the exit status.
    return App::AnyCannotBeWritten(states) ? exitNotDone : exitDone;
}

int RunOnProject(const Request& request, const Terminal& terminal) {
    // Comes before the session and its settings are created; a problem here ends the run.
    if (const std::string problem = Platform::HomeFolderProblem(); !problem.empty()) {
        terminal.err << "corvane: " << problem << "\n";
        return exitNotDone;
    }
    // A notice, unlike a problem, is only printed and the command goes on.
    if (const std::string notice = Platform::HomeFolderNotice(); !notice.empty())
        terminal.err << "corvane: " << notice << "\n";
    // Resolved before the session exists, so a wrong file name leaves the session and the current
    // project alone.
    const std::string projectFile = request.projectFile.empty() ? "" : ProjectFileOf(request.projectFile);
    // A named object declared before the session lives longer than it does, as locals are
    // destroyed in reverse order. It also carries the --overwrite answer for the questions the
    // session asks.
    TerminalPresenter presenter(terminal, request.overwrite);
    App::ProjectSession session;
    // Going on with the default project would show, save or create files of
    // a project the user never asked for.
    if (projectFile.empty() && session.ReportStartupProblem()) return exitNotDone;
    // A dry run or a look at the states changes nothing, not even which project is current.
    const bool look = request.dryRun || request.command == Command::Status;
    const auto memory =
        look ? App::ProjectSession::ProjectMemory::LeaveCurrent : App::ProjectSession::ProjectMemory::MakeCurrent;
    // With no file named, the session keeps the project it started with, and memory plays no part.
    if (!projectFile.empty() && !session.OpenProject(projectFile, memory)) return exitNotDone;
    switch (request.command) {
        case Command::Show: terminal.out << FieldLines(session.GetProjectParms()); return exitDone;
        case Command::Set:
            // The assignments change the project in memory; if the save then fails, no path is
            // printed and the status says not done.
            ApplyAssignments(session, request.assignments);
            if (!session.SaveProject()) return exitNotDone;
            terminal.out << session.GetProjectFilePath() << "\n";
            return exitDone;
        case Command::Create:
            // The dry run branches off before CreateProjectFiles, which would save the project
            // first.
            if (request.dryRun) return Preview(session, request.format, terminal);
            return session.CreateProjectFiles() ? exitDone : exitNotDone;
        case Command::Restore: return session.RestorePreviousProjectFiles(request.programType) ? exitDone : exitNotDone;
        case Command::Import: return Import(session, request, terminal);
        case Command::Launch: return session.LaunchProgram(request.programType) ? exitDone : exitNotDone;
        case Command::Status: return Status(session, request.format, terminal);
        // Help and Version are answered in RunCommandLine and do not get here; the branch gives
        // every path a return value.
        default: return exitUsageError;
    }
}

}  // namespace

// Only UsageError is turned into a message and a status here; any other exception passes on to the
// caller.
int RunCommandLine(const std::vector<std::string>& arguments, const Terminal& terminal) {
    try {
        const Request request = ParseArguments(arguments);
        switch (request.command) {
            case Command::Help:
                terminal.out << HelpTextUsage << HelpTextDesktop() << HelpTextStart
                             << ProgramNameList(ProgramChoice::All, ", ") << HelpTextEnd;
                return exitDone;
            case Command::Version:
                terminal.out << Utils::ProductName() << " " << Utils::RunningVersion() << "\n";
                return exitDone;
            default: return RunOnProject(request, terminal);
        }
    } catch (const UsageError& error) {
        terminal.err << "corvane: " << error.what() << "\n";
        return exitUsageError;
    }
}

}  // namespace Cli
