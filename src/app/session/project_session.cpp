/*
 * Keeps one project record in memory together with its file path and a modified flag, and moves it
 * between disk, settings and user. Loading and saving clear the flag, edits set it, and commands
 * that would discard changes ask first. The path and flag change only after the file operation
 * succeeded, so a failure leaves them describing the old state.
 */
#include "app/session/project_session.h"

#include "app/message_boxes.h"
#include "app/project/project_derivations.h"
#include "app/project/project_fields.h"
#include "app/settings/settings.h"
#include "platform/file_system.h"

namespace App {
namespace {

void ReportSettingsFailure(const std::string& path, const std::string& reason) {
    ShowError(UnableToSaveText(path, reason));
}

}  // namespace

// The handler is installed before the first use of Settings, so that a failure there can already
// be reported.
ProjectSession::ProjectSession() {
    SetSettingsFailureHandler(ReportSettingsFailure);
    const std::string current = Settings().CurrentProject();
    if (!current.empty()) startupProblem_ = LoadFrom(current);
    // Covers both no current project and one that failed to load.
    if (current.empty() || !startupProblem_.empty()) LoadDefaultProject();
}

bool ProjectSession::ReportStartupProblem() {
    if (startupProblem_.empty()) return false;
    ShowError(startupProblem_);
    startupProblem_.clear();
    return true;
}

// Assigning a fresh record clears values of the previous project that a later load might leave
// alone.
void ProjectSession::LoadDefaultProject() {
    project_ = ProjectParms{};
    openProjectFile_.clear();
    project_.Details.Folder = Settings().DefaultProjectPath();
}

void ProjectSession::NewProject() {
    if (modified_) {
        const int answer = ShowWarning(
            "Current project has been changed, would you like to save it before creating a new one?", mbYesNoCancel);
        // After Yes a failed save stops here; otherwise anything but No, such as Cancel, does.
        if (answer == idYes ? !SaveProject() : answer != idNo) return;
    }
    LoadDefaultProject();
    modified_ = true;
}

bool ProjectSession::OpenProject(const std::string& path, ProjectMemory memory) {
    if (const std::string problem = LoadFrom(path); !problem.empty()) {
        ShowError(problem);
        return false;
    }
    if (memory == ProjectMemory::MakeCurrent) Settings().SetCurrentProject(path);
    return true;
}

// A folder, or a file that has gone since it was last opened, is no project:
// reading it would give an empty, nameless one.
std::string ProjectSession::LoadFrom(const std::string& path) {
    if (path.empty() || !Platform::FileExists(path)) return "Unable to find file:\n\n" + path;
    if (const Platform::FileResult loaded = projectManager_.LoadProject(path, project_); !loaded)
        return UnableToOpenText(path, loaded.reason);
    modified_ = false;
    openProjectFile_ = path;
    return {};
}

// State and settings are updated before the listener runs, so it sees the project as saved.
bool ProjectSession::SaveProject() {
    const SavedProject saved = projectManager_.SaveProject(project_);
    if (!saved.result) {
        ShowError(UnableToSaveText(saved.path, saved.result.reason));
        return false;
    }
    modified_ = false;
    openProjectFile_ = saved.path;
    Settings().SetCurrentProject(saved.path);
    if (saveListener_) saveListener_();
    return true;
}

bool ProjectSession::QuerySaveChanges() {
    if (!modified_) return true;
    const int answer = ShowWarning("Current project has been changed, would you like to save it now?", mbYesNoCancel);
    // Going on after a failed save would lose the changes the user chose to keep.
    if (answer == idYes) return SaveProject();
    // Cancel, or any answer other than No, holds the command back.
    return answer == idNo;
}

void ProjectSession::SetProjectDetails(const ProjectDetails& details) {
    ApplyProjectDetails(project_, details);
    modified_ = true;
}

// An unknown page returns before the flag is set, so it does not cause a save question later.
void ProjectSession::SetPageParms(int32_t page, const ProjectParms& edited) {
    if (page == ProjectPage) {
        SetProjectDetails(edited.Details);
        return;
    }
    const ProjectPageFields* fields = FindProjectPage(page);
    if (!fields) return;
    ApplyProgramPage(project_, *fields, edited);
    modified_ = true;
}

void ProjectSession::SetProgramUsed(int32_t programType, bool used) {
    // The qualifier is needed: the member of the same name hides the free function.
    App::SetProgramUsed(project_, programType, used);
    modified_ = true;
}

// Follows the name now in the record, so after a rename it differs from openProjectFile_ until the
// next save.
std::string ProjectSession::GetProjectFilePath() const {
    return projectManager_.ProjectFilePath(project_.Details.Name);
}

}  // namespace App
