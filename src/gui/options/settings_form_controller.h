#pragma once
// Gui::SettingsFormController: the rules of the Options dialog. It reads the
// values the dialog shows from the open application settings and decides, with
// the user's answers to its questions, what of the user's entries is written.
// Showing the values, collecting the entries and closing the window are the
// dialog's (Gui::TSettingsForm); opening and closing the settings file is the
// caller's (MainFormController::ShowOptions).

#include <array>
#include <string>
#include <vector>

#include "app/project/project_parms.h"
#include "app/settings/settings.h"
#include "gui/controller_base.h"
#include "gui/view_base.h"

namespace Gui {

class SettingsFormController;

class SettingsFormView : public ViewBase<SettingsFormController> {};

// One row of the dialog's program folder grid.
struct ProgramFolderRow {
    const char* Label;
    std::string App::ProgramFolders::*Folder;
    const char* Executable;
};

// A row for each companion program, in their one order (companion_programs.h).
extern const std::vector<ProgramFolderRow> ProgramFolderRows;

// The update check frequencies; the index is what is stored.
inline constexpr std::array<const char*, 5> UpdateCheckFrequencyItems{
    "Always", "Every Day", "Every Week", "Every Month", "Never"};

// What the user has entered when pressing OK.
struct OptionsEntries {
    App::ProgramFolders ProgramFolders;
    std::string DefaultProjectFolder;
    App::ApplicationSettings Application;
};

class SettingsFormController : public ControllerBase<SettingsFormView> {
public:
    // settings stays open, and owned by the caller, while the controller lives.
    explicit SettingsFormController(App::Settings& settings);

    std::string GetDefaultProjectFolder() const;
    // Each folder from the settings, else the installer's registry entry, else the default.
    App::ProgramFolders GetProgramFolders() const;
    // The application page of this dialog: no databases folder (hidden), the
    // stored update check frequency.
    App::ApplicationSettings GetApplicationSettings() const;

    // Whether the dialog may close with OK, writing on the way, in three steps:
    // program folders, default project folder, update check frequency. A step
    // the user refuses stops there; what earlier steps wrote stays written.
    bool AcceptEntries(const OptionsEntries& entries);

    // Checks the folders in row order and writes all of them only when the user
    // accepts every one.
    bool AcceptProgramFolders(const App::ProgramFolders& folders);
    // True when folder holds the executable or the user answers Yes to using it anyway.
    bool CheckProgramFolder(const std::string& folder, const std::string& executable);
    // Writes folder unless it does not exist and the user answers No.
    bool AcceptDefaultProjectFolder(const std::string& folder);

private:
    App::Settings& settings_;
};

}  // namespace Gui
