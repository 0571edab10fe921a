#pragma once
// App::ProjectSession: the integrated project a user works on and the rules
// every way of working on it shares, the main window and the command line
// alike: which project is current, opening and saving it, the option pages'
// changes, and the commands on the companion programs (create, preview,
// restore, import, launch). Every message goes through the message boxes, so
// the desktop shows them in windows and the command line on the terminal;
// each operation that needs the application settings opens them for itself,
// and they are saved when it ends.
//
// The project commands live in project_session.cpp, those on companion
// programs in project_session_programs.cpp, the import of a companion
// project in project_session_import.cpp.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/companions/companion_import.h"
#include "app/project/project_manager.h"
#include "app/project/project_parms.h"

namespace App {

class Settings;

class ProjectSession {
public:
    // Opens the current project of the settings; the default project when
    // there is none, or when its file is missing or cannot be read. The
    // reason for the latter waits in StartupProblem until it can be shown.
    ProjectSession();

    // Why the current project of the settings could not be opened at start,
    // ready for the user ("Unable to find file:", "Unable to open file:" and
    // the path); empty when it was opened or there was none.
    const std::string& StartupProblem() const { return startupProblem_; }
    // Shows StartupProblem in an error box once: true when there was one.
    bool ReportStartupProblem();

    // --- Project commands ---------------------------------------------------
    // A new project's defaults with the settings' default project folder. No
    // folder is derived; the modified flag stays as it was.
    void LoadDefaultProject();
    // Asks to save unsaved changes first (Yes, No, Cancel); Cancel keeps the
    // current project. A new project counts as modified and has no file.
    void NewProject();
    // Reads path into the current record (fields the file leaves alone keep
    // their values) and makes it the current project. A missing or unreadable
    // file is reported and leaves everything as it was: false. No question is
    // asked; callers that need one call QuerySaveChanges first. A look that
    // must change nothing (a preview) opens the file without making it current.
    enum class ProjectMemory { MakeCurrent, LeaveCurrent };
    bool OpenProject(const std::string& path, ProjectMemory memory = ProjectMemory::MakeCurrent);
    // Writes the project file at GetProjectFilePath and makes it the current
    // project: true. A file that could not be written is reported with the
    // reason; the project stays modified and does not become current: false.
    bool SaveProject();
    // True when the command that asks may go on: nothing unsaved, or the user
    // answered Yes and the project was saved, or No. Cancel, or a failed
    // save, gives false.
    bool QuerySaveChanges();

    // Told after every successful save, also one in the middle of a longer
    // command (Create Project Files, a question before starting a program),
    // so that whoever shows the saved state need not wait for the command.
    void SetSaveListener(std::function<void()> listener) { saveListener_ = std::move(listener); }

    // --- Option pages: each takes over one page and marks the project modified.
    void SetProjectDetails(const ProjectDetails& details);
    // Takes page's fields over from edited (the project's details for page 0,
    // else the fields of the program whose ProgramType is page), with the
    // folders that follow from them (project_derivations.h). Another page
    // changes nothing.
    void SetPageParms(int32_t page, const ProjectParms& edited);
    // Ticks or unticks program type 1 to 6; other types change nothing but
    // still mark the project modified.
    void SetProgramUsed(int32_t programType, bool used);

    // --- Queries ------------------------------------------------------------
    ProjectParms GetProjectParms() const { return project_; }
    std::string GetProjectName() const { return project_.Details.Name; }
    // The file SaveProject writes.
    std::string GetProjectFilePath() const;
    // The file the project was last read from or written to; empty for a new
    // project that was never saved.
    const std::string& GetOpenProjectFile() const { return openProjectFile_; }
    // The project has changes that are not in its project file.
    bool IsModified() const { return modified_; }

    // --- Companion programs -------------------------------------------------
    // "Create Project Files": refuses without a project folder, else saves the
    // project, writes every ticked program's project file and the data
    // folders, and warns about each ticked program whose executable is
    // missing. True when every ticked program's file was written.
    bool CreateProjectFiles();
    // Writes nothing: what CreateProjectFiles would write and create now;
    // nothing, after the same refusal, without a project folder.
    std::optional<GenerationPreview> PreviewProjectFiles() const;
    // "Restore Previous Project Files": asks once, listing the "._bak" copies
    // it would put back (of every program when programType is 0, else of that
    // one), restores each and reports each file's result. True when every
    // listed file was restored; false when there was none or the user said No.
    bool RestorePreviousProjectFiles(int32_t programType);
    // "Import From Companion Project", for a program whose description can
    // import (CompanionProgram::CanImport). What taking over the values of
    // the program's project file at path would change; nothing, after an
    // error box ("Unable to find file:", or "Unable to open file:" with the
    // reason), when the file cannot be imported.
    std::optional<ImportPreview> PreviewImport(int32_t programType, const std::string& path) const;
    // PreviewImport, then the question with the changes as its details; on
    // Yes the project takes them over and is modified. Without changes the
    // user is told so and nothing is asked. True when the project now holds
    // the file's values; false when the file cannot be imported or the user
    // said No.
    bool ImportCompanionProject(int32_t programType, const std::string& path);
    // Where a companion program keeps its projects: the "Project" folder in
    // its installation folder, ending in "\".
    std::string CompanionProjectFolder(int32_t programType) const;
    // Starts the program in its installation folder with the one argument its
    // description names (the path of its project file or the project name);
    // none for a program without a project file or a nameless project.
    // Asks to save unsaved changes first. True when the program was started.
    bool LaunchProgram(int32_t programType);

private:
    std::vector<std::string> LaunchArguments(int32_t programType, const std::string& programFolder) const;
    void WarnAboutMissingPrograms(const Settings& settings) const;
    bool RefuseWithoutProjectFolder() const;
    // Reads path into the record: "" when done, else the message for the
    // user, with the record untouched.
    std::string LoadFrom(const std::string& path);

    ProjectParms project_;
    bool modified_ = false;
    std::string openProjectFile_;
    std::function<void()> saveListener_;
    ProjectManager projectManager_;
    std::string startupProblem_;
};

}  // namespace App
