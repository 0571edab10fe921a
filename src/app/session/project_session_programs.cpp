// The commands on the companion programs: creating their project files,
// restoring the previous ones and starting the programs.

#include "app/companions/companion_programs.h"
#include "app/message_boxes.h"
#include "app/project/project_fields.h"
#include "app/session/project_session.h"
#include "app/settings/settings.h"
#include "platform/file_system.h"
#include "platform/path_text.h"
#include "platform/process.h"

namespace App {
namespace {

// Runs the commands that act on companion programs for the open project. Creating saves the
// project first and then hands it to the project manager together with the program folders from
// the settings; restoring asks once for the whole list and then treats each file by itself;
// launching offers to save, checks the executable and passes the argument the program's table
// entry calls for. Problems are told to the user here, so the returned values only say whether the
// command was carried out in full.
std::string BaseNameOf(const std::string& path) { return Platform::ChangeFileExt(Platform::ExtractFileName(path), ""); }

}  // namespace

// True means the command must stop, and the user has been told why.
bool ProjectSession::RefuseWithoutProjectFolder() const {
    if (!project_.Details.Folder.empty()) return false;
    ShowWarning("Please specify a project folder.");
    return true;
}

bool ProjectSession::CreateProjectFiles() {
    if (RefuseWithoutProjectFolder()) return false;
    // The project is saved before generation starts, so a failed save leaves the programs' files
    // alone.
    if (!SaveProject()) return false;
    const Settings settings;
    const GenerationResult result = projectManager_.CreateProjectFiles(project_, settings.AllProgramFolders());
    // A stopped run returns before the check for missing programs; other results go on to it, even
    // when some file was not written.
    if (result == GenerationResult::Stopped) return false;
    WarnAboutMissingPrograms(settings);
    return result == GenerationResult::AllWritten;
}

// Unlike CreateProjectFiles this saves nothing: the preview is taken from the fields as they stand
// in memory.
std::optional<GenerationPreview> ProjectSession::PreviewProjectFiles() const {
    if (RefuseWithoutProjectFolder()) return std::nullopt;
    return projectManager_.PreviewProjectFiles(project_, Settings().AllProgramFolders());
}

// A programType of 0 stands for every program, which is also why the message for an empty list has
// two forms.
bool ProjectSession::RestorePreviousProjectFiles(int32_t programType) {
    const std::vector<PreviousFile> files =
        projectManager_.PreviousProjectFiles(project_, Settings().AllProgramFolders(), programType);
    if (files.empty()) {
        ShowInformation(programType == 0
                            ? "There are no previous project files to restore."
                            : "There is no previous " + ProgramName(programType) + " project file to restore.");
        return false;
    }
    std::string list;
    // The question names the backup copies, path plus BackupSuffix; the report afterwards names
    // the files they were put back to.
    for (const PreviousFile& file : files) list += file.name + ": \n    " + file.path + BackupSuffix + "\n\n";
    if (ShowWarning("Do you want to restore these previous project files?\n\n" + list +
                        "Each current file is kept as the new \"._bak\" copy, so restoring again undoes this.",
                    mbYesNo) != idYes)
        return false;
    std::string restored, failed;
    // One failure does not end the loop, so each file ends up in exactly one of the two lists, a
    // failed one with its reason.
    for (const PreviousFile& file : files) {
        const Platform::FileResult result = projectManager_.RestorePreviousFile(file.path);
        (result ? restored : failed) +=
            file.name + ": \n    " + file.path + (result ? "" : "\n    " + result.reason) + "\n\n";
    }
    if (failed.empty()) {
        ShowInformation("The following project files have been restored:\n\n" + restored);
        return true;
    }
    // With two files restored and one failed, both lists appear in one message and the result is
    // still false.
    ShowWarning((restored.empty() ? "" : "The following project files have been restored:\n\n" + restored) +
                "The following project files could not be restored:\n\n" + failed);
    return false;
}

void ProjectSession::WarnAboutMissingPrograms(const Settings& settings) const {
    for (const CompanionProgram* program : ProjectPrograms()) {
        // Programs whose page the project does not use are passed over, so a missing one among
        // them causes no message.
        if (!IsPageInUse(project_, program->type)) continue;
        const std::string executable = settings.ProgramExePath(program->type);
        if (Platform::FileExists(executable)) continue;
        ShowWarning("Unable to find " + std::string(program->name) + " in:\n\n" + executable +
                    "\n\nPlease check your settings or download the program from the Quillfen website.");
    }
}

bool ProjectSession::LaunchProgram(int32_t programType) {
    // This comes first because the program may be given the project's file or name; a refusal here
    // starts nothing.
    if (!QuerySaveChanges()) return false;
    const Settings settings;
    const std::string folder = settings.ProgramFolder(programType);
    const std::string executable = settings.ProgramExePath(programType);
    const std::string program = BaseNameOf(executable);
    if (!Platform::FileExists(executable)) {
        ShowError("Unable to find " + program + " at:\n\n    " + executable + "\n\nPlease check that " + program +
                  " is installed and that the path in \"Tools/Options\" is set correctly.");
        return false;
    }
    // The installation folder is passed on twice: to StartProgram and as the base from which
    // LaunchArguments builds a project file path.
    const auto started = Platform::StartProgram(executable, folder, LaunchArguments(programType, folder));
    if (!started) ShowError("Unable to start " + program + ":\n\n    " + executable + "\n\n" + started.reason);
    return started.ok;
}

// The argument goes to the program as one argument of its own, so a project
// name holding a double quote or blanks reaches it unchanged.
std::vector<std::string> ProjectSession::LaunchArguments(int32_t programType, const std::string& programFolder) const {
    const CompanionProgram* program = FindCompanionProgram(programType);
    // Without a project name there is nothing to pass, so the program starts with no argument at
    // all.
    if (project_.Details.Name.empty() || !program) return {};
    switch (program->launchArgument) {
        // The path is worked out from the project's name and the folder; whether that file exists
        // is not checked here.
        case LaunchArgument::ProjectFile: return {CompanionFilePath(*program, project_.Details.Name, programFolder)};
        case LaunchArgument::ProjectName: return {project_.Details.Name};
        case LaunchArgument::None: return {};
    }
    return {};
}

}  // namespace App
