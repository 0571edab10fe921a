// The main window's commands on the companion programs: creating their
// project files, starting them, and opening their documents and folders.

#include "app/companions/companion_programs.h"
#include "app/message_boxes.h"
#include "app/project/project_fields.h"
#include "app/settings/settings.h"
#include "gui/dialogs/desktop_open.h"
#include "gui/main_window/main_form_controller.h"
#include "platform/file_system.h"
#include "platform/path_text.h"
#include "platform/process.h"

namespace Gui {
namespace {

// Drops the folder, then the extension: "C:\Apps\Viewer.exe" becomes "Viewer.exe" and then
// "Viewer".
std::string BaseNameOf(const std::string& path) {
    return Platform::ChangeFileExt(Platform::ExtractFileName(path), "");
}

void OpenDocument(const std::string& path) {
    if (!Platform::FileExists(path)) {
        App::ShowWarning("Unable to find file:\n\n" + path);
        return;
    }
    OpenWithDesktop(path);
}

// Only an existing folder goes to the desktop: a project folder comes from a
// project file that anyone may have written, and the desktop would as
// readily start a program or open a web address named there.
void OpenFolder(const std::string& folder) {
    if (!Platform::FolderExists(folder)) {
        App::ShowWarning("Unable to find folder:\n\n" + folder);
        return;
    }
    OpenWithDesktop(folder);
}

}  // namespace

// True means stop: the user has been warned already, so the caller returns without a message of
// its own.
bool MainFormController::RefuseWithoutProjectFolder() const {
    if (!project_.Details.Folder.empty()) return false;
    App::ShowWarning("Please specify a project folder.");
    return true;
}

// The project is saved before anything is generated, so the saved project and the companion files
// come from the same values, and a false from SaveProject ends the command before any companion
// file is written. Only AllWritten gives true. A Stopped run returns at once, while every other
// result still leads to the check for missing programs.
bool MainFormController::CreateProjectFiles() {
    if (RefuseWithoutProjectFolder()) return false;
    if (!SaveProject()) return false;
    // One Settings object serves both the generation and the warnings after it.
    const App::Settings settings;
    const App::GenerationResult result = projectManager_.CreateProjectFiles(project_, settings.AllProgramFolders());
    if (result == App::GenerationResult::Stopped) return false;
    WarnAboutMissingPrograms(settings);
    return result == App::GenerationResult::AllWritten;
}

// Nothing is saved first, unlike in CreateProjectFiles: the preview shows project_ as it stands,
// unsaved edits included. With nullopt the user has already been asked for a folder.
std::optional<App::GenerationPreview> MainFormController::PreviewProjectFiles() const {
    if (RefuseWithoutProjectFolder()) return std::nullopt;
    return projectManager_.PreviewProjectFiles(project_, App::Settings().AllProgramFolders());
}

// Goes over one list twice, first to build the question and then to restore, so the user confirms
// exactly the files that are attempted. True needs every file restored; an empty list, a refusal
// or a single failure gives false.
bool MainFormController::RestorePreviousProjectFiles(int32_t programType) {
    const std::vector<App::PreviousFile> files =
        projectManager_.PreviousProjectFiles(project_, App::Settings().AllProgramFolders(), programType);
    if (files.empty()) {
        App::ShowInformation(programType == 0 ? "There are no previous project files to restore."
                                         : "There is no previous " + App::ProgramName(programType) +
                                               " project file to restore.");
        return false;
    }
    std::string list;
    for (const App::PreviousFile& file : files) list += file.name + ": \n    " + file.path + App::BackupSuffix + "\n\n";
    if (App::ShowWarning("Do you want to restore these previous project files?\n\n" + list +
                        "Each current file is kept as the new \"._bak\" copy, so restoring again undoes this.",
                    App::mbYesNo) != App::idYes)
        return false;
    std::string restored, failed;
    // A failure does not end the loop. If the second of three files fails, the first and third are
    // listed in restored, and the second in failed with its reason.
    for (const App::PreviousFile& file : files) {
        const Platform::FileResult result = projectManager_.RestorePreviousFile(file.path);
        (result ? restored : failed) +=
            file.name + ": \n    " + file.path + (result ? "" : "\n    " + result.reason) + "\n\n";
    }
    if (failed.empty()) {
        App::ShowInformation("The following project files have been restored:\n\n" + restored);
        return true;
    }
    App::ShowWarning((restored.empty() ? "" : "The following project files have been restored:\n\n" + restored) +
                "The following project files could not be restored:\n\n" + failed);
    return false;
}

// Programs whose page is not in use are skipped, since the project does not need them. Each
// missing one gets a box of its own, and the outcome of CreateProjectFiles is not affected.
void MainFormController::WarnAboutMissingPrograms(const App::Settings& settings) const {
    for (const App::CompanionProgram* program : App::ProjectPrograms()) {
        if (!App::IsPageInUse(project_, program->type)) continue;
        const std::string executable = settings.ProgramExePath(program->type);
        if (Platform::FileExists(executable)) continue;
        App::ShowWarning("Unable to find " + std::string(program->name) + " in:\n\n" + executable +
                         "\n\nPlease check your settings or download the program from the Quillfen website.");
    }
}

// Unsaved changes are settled first, because the program may be handed the project's file or name;
// a false from QuerySaveChanges means that nothing is started. A missing executable and a failed
// start each show their own error and return false.
bool MainFormController::LaunchProgram(int32_t programType) {
    if (!QuerySaveChanges()) return false;
    const App::Settings settings;
    const std::string folder = settings.ProgramFolder(programType);
    const std::string executable = settings.ProgramExePath(programType);
    const std::string program = BaseNameOf(executable);
    if (!Platform::FileExists(executable)) {
        App::ShowError("Unable to find " + program + " at:\n\n    " + executable + "\n\nPlease check that " + program +
                  " is installed and that the path in \"Tools/Options\" is set correctly.");
        return false;
    }
    const auto started = Platform::StartProgram(executable, folder, LaunchArguments(programType, folder));
    if (!started) App::ShowError("Unable to start " + program + ":\n\n    " + executable + "\n\n" + started.reason);
    return started.ok;
}

// The argument goes to the program as one argument of its own, so a project
// name holding a double quote or blanks reaches it unchanged.
std::vector<std::string> MainFormController::LaunchArguments(int32_t programType,
                                                             const std::string& programFolder) const {
    const App::CompanionProgram* program = App::FindCompanionProgram(programType);
    // An unnamed project has nothing to build an argument from, so the list stays empty, as it
    // does for a type without a companion program.
    if (project_.Details.Name.empty() || !program) return {};
    // For a project named "North 1", ProjectName gives the single element "North 1", blank
    // included, and ProjectFile gives one path made from that name and the program's folder.
    switch (program->launchArgument) {
        case App::LaunchArgument::ProjectFile: return {App::CompanionFilePath(*program, project_.Details.Name, programFolder)};
        case App::LaunchArgument::ProjectName: return {project_.Details.Name};
        case App::LaunchArgument::None: return {};
    }
    // Reached only by a launchArgument value outside the three cases above.
    return {};
}

// The name is part of the path: a program named Viewer in C:\Apps\Viewer must have its manual at
// C:\Apps\Viewer\Manual\Viewer_Manual.pdf, or OpenDocument warns that it is missing.
void MainFormController::ViewUserManual(int32_t programType) {
    const std::string folder = App::Settings().ProgramFolder(programType);
    OpenDocument(folder + "\\Manual\\" + App::ProgramName(programType) + "_Manual.pdf");
}

void MainFormController::ViewReleaseNotes(int32_t programType) {
    const std::string folder = App::Settings().ProgramFolder(programType);
    OpenDocument(folder + "\\" + App::ProgramName(programType) + "_Release.pdf");
}

void MainFormController::OpenInstallationFolder(int32_t programType) {
    OpenFolder(App::Settings().ProgramFolder(programType));
}

void MainFormController::OpenProjectFolder() {
    // An empty folder gets the request to fill it in rather than OpenFolder's warning, which would
    // name no path.
    if (project_.Details.Folder.empty()) {
        App::ShowWarning("Please specify a project folder.");
        return;
    }
    OpenFolder(project_.Details.Folder);
}

}  // namespace Gui
