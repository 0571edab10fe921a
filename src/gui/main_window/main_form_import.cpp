// The main window's import of an existing companion project: the values of
// a companion program's project file taken back into the project's fields.

#include <stdexcept>

#include "app/companions/companion_import.h"
#include "app/companions/companion_programs.h"
#include "app/message_boxes.h"
#include "app/settings/settings.h"
#include "gui/log_view/log_view_texts.h"
#include "gui/main_window/main_form_controller.h"
#include "platform/file_system.h"

namespace Gui {

// A type that cannot import is a mistake of the caller and throws, while a missing path or a
// failed import is told to the user in an error box and gives nullopt. project_ only serves as the
// base here: the method is const, so nothing changes until ImportCompanionProject takes the
// preview over.
std::optional<App::ImportPreview> MainFormController::PreviewImport(int32_t programType,
                                                                    const std::string& path) const {
    const App::CompanionProgram* program = App::FindCompanionProgram(programType);
    if (!program || !program->CanImport())
        throw std::invalid_argument("no companion program that can import has type " + std::to_string(programType));
    // A folder passes as well as a file; which of the two fits the program is left to
    // App::PreviewImport.
    if (!Platform::FileExists(path) && !Platform::FolderExists(path)) {
        App::ShowError("Unable to find file:\n\n" + path);
        return std::nullopt;
    }
    App::ImportResult imported = App::PreviewImport(*program, path, project_);
    if (!imported.result) {
        App::ShowError(UnableToOpenText(path, imported.result.reason));
        return std::nullopt;
    }
    return std::move(imported.preview);
}

bool MainFormController::ImportCompanionProject(int32_t programType, const std::string& path) {
    const std::optional<App::ImportPreview> preview = PreviewImport(programType, path);
    if (!preview) return false;
    const std::string source = preview->program + " project file:\n\n    " + preview->path;
    // Nothing to change counts as success, and modified_ stays as it was.
    if (preview->changes.changes.empty()) {
        App::ShowInformation("The project already holds every value to import from the " + source);
        return true;
    }
    if (App::ShowWarning("Do you want to import these values from the " + source + "\n\ninto the project?",
                         App::mbYesNo, App::ChangeDetails(preview->changes)) != App::idYes)
        return false;
    // The preview was built from project_ earlier in this same call, so its project can replace
    // the current one outright. modified_ marks the result as unsaved.
    project_ = preview->project;
    modified_ = true;
    return true;
}

std::string MainFormController::CompanionProjectFolder(int32_t programType) const {
    return App::Settings().ProgramFolder(programType) + App::ProjectSubFolder;
}

}  // namespace Gui
