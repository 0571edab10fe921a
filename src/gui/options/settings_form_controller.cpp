/*
 * Supplies the Options dialog's values from the settings and writes back what the user confirms.
 * AcceptEntries runs the folder steps, each of which asks about a missing file or folder and
 * returns false on refusal. The settings object is held by reference, so each write goes straight
 * to the caller's object.
 */
#include "gui/options/settings_form_controller.h"

#include "app/companions/companion_programs.h"
#include "app/message_boxes.h"
#include "platform/file_system.h"

namespace Gui {

// Filled during static initialization, so static initializers in other source files cannot rely on
// finding the rows here.
const std::vector<ProgramFolderRow> ProgramFolderRows = [] {
    std::vector<ProgramFolderRow> rows;
    for (const App::CompanionProgram* program : App::CompanionPrograms())
        rows.push_back({program->name, program->folder, program->executable});
    return rows;
}();

SettingsFormController::SettingsFormController(App::Settings& settings) : settings_(settings) {}

std::string SettingsFormController::GetDefaultProjectFolder() const { return settings_.DefaultProjectPath(); }

App::ProgramFolders SettingsFormController::GetProgramFolders() const { return settings_.AllProgramFolders(); }

App::ApplicationSettings SettingsFormController::GetApplicationSettings() const {
    App::ApplicationSettings application;
    application.DatabasesFolder = "";
    application.ShowDatabasesFolder = false;
    application.UpdateCheckFrequency = settings_.UpdateCheckFrequency();
    return application;
}

bool SettingsFormController::AcceptEntries(const OptionsEntries& entries) {
    if (!AcceptProgramFolders(entries.ProgramFolders)) return false;
    if (!AcceptDefaultProjectFolder(entries.DefaultProjectFolder)) return false;
    // The databases folder belongs to another store and is not written here.
    settings_.SetUpdateCheckFrequency(entries.Application.UpdateCheckFrequency);
    return true;
}

bool SettingsFormController::AcceptProgramFolders(const App::ProgramFolders& folders) {
    // Folder is a pointer to member that picks this program's entry out of folders. Returning from
    // inside the loop skips the write below it.
    for (const ProgramFolderRow& row : ProgramFolderRows)
        if (!CheckProgramFolder(folders.*row.Folder, row.Executable)) return false;
    settings_.SetProgramFolders(folders);
    return true;
}

bool SettingsFormController::CheckProgramFolder(const std::string& folder, const std::string& executable) {
    // Folder C:\Tools and executable a.exe test for C:\Tools\a.exe; an empty folder tests for
    // \a.exe.
    if (Platform::FileExists(folder + "\\" + executable)) return true;
    const std::string question = executable + " not found in " + folder + ".\nUse directory anyway?";
    // An answer other than Yes counts as a refusal.
    return App::ShowWarning(question, App::mbYesNo) == App::idYes;
}

bool SettingsFormController::AcceptDefaultProjectFolder(const std::string& folder) {
    if (!Platform::FolderExists(folder)) {
        const std::string question = "Folder \"" + folder + "\" does not exist.\nUse folder anyway?";
        if (App::ShowWarning(question, App::mbYesNo) != App::idYes) return false;
    }
    settings_.SetDefaultProjectPath(folder);
    return true;
}

}  // namespace Gui
