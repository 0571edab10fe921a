/*
 * Holds the project being edited and moves it between memory, its file and the settings that
 * remember the current one. Edits go through the Set methods, which set modified_; a successful
 * load or save clears it, and the questions about unsaved changes depend on it. The constructor
 * and OpenProject share LoadFrom, which returns a problem as text so that each can decide when to
 * show it. openProjectFile_ follows the file last loaded or saved and is empty for a new project.
 */
#include "gui/main_window/main_form_controller.h"

#include "app/message_boxes.h"
#include "app/project/project_fields.h"
#include "app/settings/settings.h"
#include "gui/log_view/log_view_texts.h"
#include "gui/main_window/main_form_derivations.h"
#include "platform/file_system.h"

namespace Gui {
namespace {

void ReportSettingsFailure(const std::string& path, const std::string& reason) {
    App::ShowError(UnableToSaveText(path, reason));
}

}  // namespace

MainFormController::MainFormController() {
    // Installed before the settings are first used here, so that a failure to save them has a way
    // to reach the user.
    App::SetSettingsFailureHandler(ReportSettingsFailure);
    const std::string current = App::Settings().CurrentProject();
    // The problem is only kept here; it is shown when ReportStartupProblem is called.
    if (!current.empty()) startupProblem_ = LoadFrom(current);
    // A failed load falls back to the default project too, replacing whatever the attempt left in
    // project_.
    if (current.empty() || !startupProblem_.empty()) LoadDefaultProject();
}

bool MainFormController::ReportStartupProblem() {
    if (startupProblem_.empty()) return false;
    App::ShowError(startupProblem_);
    // Cleared so that a second call reports nothing and returns false.
    startupProblem_.clear();
    return true;
}

void MainFormController::LoadDefaultProject() {
    // Leaves modified_ alone: NewProject sets it afterwards, the constructor does not.
    project_ = App::ProjectParms{};
    openProjectFile_.clear();
    project_.Details.Folder = App::Settings().DefaultProjectPath();
}

void MainFormController::NewProject() {
    if (modified_) {
        const int answer = App::ShowWarning(
            "Current project has been changed, would you like to save it before creating a new one?", App::mbYesNoCancel);
        // Yes goes on only if the save succeeded, No goes on without saving, and any other answer,
        // such as Cancel, keeps the current project.
        if (answer == App::idYes ? !SaveProject() : answer != App::idNo) return;
    }
    LoadDefaultProject();
    // A new project has no file yet, so it counts as unsaved and QuerySaveChanges will ask about
    // it.
    modified_ = true;
}

bool MainFormController::OpenProject(const std::string& path, ProjectMemory memory) {
    // Does not ask about unsaved changes, which a successful load replaces; QuerySaveChanges is
    // the method that asks.
    if (const std::string problem = LoadFrom(path); !problem.empty()) {
        App::ShowError(problem);
        return false;
    }
    // Done only after a successful load, so a file that cannot be opened does not become the
    // project loaded at the next start.
    if (memory == ProjectMemory::MakeCurrent) App::Settings().SetCurrentProject(path);
    return true;
}

// A folder, or a file that has gone since it was last opened, is no project:
// reading it would give an empty, nameless one.
std::string MainFormController::LoadFrom(const std::string& path) {
    if (path.empty() || !Platform::FileExists(path)) return "Unable to find file:\n\n" + path;
    if (const Platform::FileResult loaded = projectManager_.LoadProject(path, project_); !loaded)
        return UnableToOpenText(path, loaded.reason);
    // Reached only on success: after a failure modified_ and openProjectFile_ stay as they were.
    modified_ = false;
    openProjectFile_ = path;
    return {};
}

bool MainFormController::SaveProject() {
    const App::SavedProject saved = projectManager_.SaveProject(project_);
    if (!saved.result) {
        App::ShowError(UnableToSaveText(saved.path, saved.result.reason));
        return false;
    }
    modified_ = false;
    openProjectFile_ = saved.path;
    App::Settings().SetCurrentProject(saved.path);
    // Called last, so the listener finds the modified mark, the file path and the settings already
    // up to date.
    if (saveListener_) saveListener_();
    return true;
}

bool MainFormController::QuerySaveChanges() {
    if (!modified_) return true;
    const int answer = App::ShowWarning("Current project has been changed, would you like to save it now?", App::mbYesNoCancel);
    // Going on after a failed save would lose the changes the user chose to keep.
    if (answer == App::idYes) return SaveProject();
    // True means the caller may go on; Cancel gives false.
    return answer == App::idNo;
}

void MainFormController::SetProjectDetails(const App::ProjectDetails& details) {
    ApplyProjectDetails(project_, details);
    modified_ = true;
}

void MainFormController::SetPageParms(int32_t page, const App::ProjectParms& edited) {
    // Details need their own route because a new folder or type changes other programs' folders as
    // well.
    if (page == App::ProjectPage) {
        SetProjectDetails(edited.Details);
        return;
    }
    const App::ProjectPageFields* fields = App::FindProjectPage(page);
    // An unknown page changes nothing and does not mark the project as modified.
    if (!fields) return;
    ApplyProgramPage(project_, *fields, edited);
    modified_ = true;
}

void MainFormController::SetProgramUsed(int32_t programType, bool used) {
    App::SetProgramUsed(project_, programType, used);
    modified_ = true;
}

std::string MainFormController::GetProjectFilePath() const {
    // Follows the name as edited now, so after a rename it can differ from openProjectFile_ until
    // the project is saved.
    return projectManager_.ProjectFilePath(project_.Details.Name);
}

}  // namespace Gui
