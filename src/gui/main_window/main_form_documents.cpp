// The main window's commands that open the companion programs' documents and
// folders with the desktop.

#include "app/companions/companion_programs.h"
#include "app/message_boxes.h"
#include "app/settings/settings.h"
#include "gui/dialogs/desktop_open.h"
#include "gui/main_window/main_form_controller.h"
#include "platform/file_system.h"

namespace Gui {
namespace {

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
    const std::string folder = GetProjectParms().Details.Folder;
    if (folder.empty()) {
        App::ShowWarning("Please specify a project folder.");
        return;
    }
    OpenFolder(folder);
}

}  // namespace Gui
