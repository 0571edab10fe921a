// The import of an existing companion project: the values of
// a companion program's project file taken back into the project's fields.

#include <stdexcept>

#include "app/companions/companion_import.h"
#include "app/companions/companion_programs.h"
#include "app/message_boxes.h"
#include "app/session/project_session.h"
#include "app/settings/settings.h"
#include "platform/file_system.h"

namespace App {

// Takes values out of a companion program's project file in two steps: a preview works out the
// changed project without touching the session, and the import shows those changes, asks, and then
// puts the preview's project in place of the session's. Both steps go through the one preview
// method, so what is asked about is what gets imported. A path or file problem is shown to the
// user and ends in an empty result, while a program type that cannot import is a caller's mistake
// and throws.
std::optional<ImportPreview> ProjectSession::PreviewImport(int32_t programType, const std::string& path) const {
    const CompanionProgram* program = FindCompanionProgram(programType);
    if (!program || !program->CanImport())
        throw std::invalid_argument("no companion program that can import has type " + std::to_string(programType));
    if (!Platform::FileExists(path) && !Platform::FolderExists(path)) {
        ShowError("Unable to find file:\n\n" + path);
        return std::nullopt;
    }
    // The qualifier is needed: inside the class the plain name finds this method, not the function
    // of the namespace.
    ImportResult imported = App::PreviewImport(*program, path, project_);
    if (!imported.result) {
        ShowError(UnableToOpenText(path, imported.result.reason));
        return std::nullopt;
    }
    return std::move(imported.preview);
}

bool ProjectSession::ImportCompanionProject(int32_t programType, const std::string& path) {
    // The preview has already shown its own error when it comes back empty.
    const std::optional<ImportPreview> preview = PreviewImport(programType, path);
    if (!preview) return false;
    const std::string source = preview->program + " project file:\n\n    " + preview->path;
    // Nothing to change counts as success, but modified_ keeps its value, so a caller can tell
    // from it whether a save is due.
    if (preview->changes.changes.empty()) {
        ShowInformation("The project already holds every value to import from the " + source);
        return true;
    }
    if (ShowWarning("Do you want to import these values from the " + source + "\n\ninto the project?", mbYesNo,
                    ChangeDetails(preview->changes)) != idYes)
        return false;
    // The project is replaced whole, in memory only; saving it is left to the caller.
    project_ = preview->project;
    modified_ = true;
    return true;
}

std::string ProjectSession::CompanionProjectFolder(int32_t programType) const {
    return Settings().ProgramFolder(programType) + ProjectSubFolder;
}

}  // namespace App
