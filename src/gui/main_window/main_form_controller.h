#pragma once
// Gui::MainFormController: the main window's rules. The integrated project
// and the commands the command line shares (open, save, the option pages,
// create, restore, import, launch) are App::ProjectSession's; this adds what
// only the window does: opening documents and folders with the desktop
// (main_form_documents.cpp), other windows and the update check
// (main_form_controller_dialogs.cpp). It holds no window code and never calls
// its view: the window calls it, then redraws itself from GetProjectParms.

#include <cstdint>
#include <memory>
#include <string>

#include "app/session/project_session.h"
#include "gui/controller_base.h"
#include "gui/main_window/main_form_view.h"
#include "gui/main_window/update_checks.h"

namespace Gui {

class MainFormController : public ControllerBase<MainFormView>, public App::ProjectSession {
public:
    // Documents and folders open with the desktop's handler; a missing one is
    // warned about, one the desktop cannot open is reported as an error.
    void ViewUserManual(int32_t programType);
    void ViewReleaseNotes(int32_t programType);
    void OpenInstallationFolder(int32_t programType);
    // Opens the project folder only when it is an existing folder.
    void OpenProjectFolder();

    // --- Other windows and the update check (main_form_controller_dialogs.cpp)
    // The Options dialog, modal, on the application settings opened for it.
    void ShowOptions();
    // The about box, modal, titled caption.
    void ShowAbout(const std::string& caption);

    // The scheduled update check, about a second after start.
    void RunScheduledUpdateCheck();
    // Help / Check For Updates; while a check runs, that one reports to the
    // user instead.
    void CheckForUpdates();

private:
    // The latest update check; it ends with this controller, that is with the main window.
    std::unique_ptr<UpdateCheck> updateCheck_;
};

}  // namespace Gui
