#include "app/companions/companion_import.h"

#include "app/companions/key_reader.h"
#include "app/ini/ini_settings.h"
#include "app/project/project_changes.h"
#include "app/project/project_fields.h"

namespace App {

ImportResult PreviewImport(const CompanionProgram& program, const std::string& path, const ProjectParms& project) {
    ImportResult imported;
    // The store reads a missing file as an empty one, which would pass for a
    // file without keys.
    if (!Platform::FileExists(path) && !Platform::FolderExists(path)) {
        imported.result = Platform::FileResult::Failure("The file does not exist.");
        return imported;
    }
    const IniSettings file(path, IniAccess::ReadOnly);
    if (!file.IsOpen()) {
        imported.result = Platform::FileResult::Failure(file.LastError());
        return imported;
    }
    ImportPreview& preview = imported.preview;
    preview.program = program.name;
    preview.path = file.FilePath();
    preview.project = project;
    Keys::KeyReader reader(file, program.name);
    program.readCopiedKeys(reader, preview.project);
    if (!reader.Problem().empty()) {
        imported.result = Platform::FileResult::Failure(reader.Problem());
        return imported;
    }
    // A project that holds the program's values uses the program; unticked,
    // Lumbra's folders would not even be read back from the project file.
    SetProgramUsed(preview.project, program.type, true);
    preview.changes = CompareProjects(project, preview.project);
    return imported;
}

std::string ImportHeading(const ImportPreview& preview) {
    return preview.program + ": import " + preview.path + ": " + CountText(preview.changes);
}

}  // namespace App
