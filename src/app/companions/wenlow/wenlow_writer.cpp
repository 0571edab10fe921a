/*
 * Turns a project into Wenlow's project file in two passes over one key table: the first copies
 * the project's values into a wenlow_project_struct, the second writes that struct's members to an
 * INI store. WriteWenlowProjectFile runs both, and the store is opened on the path, filled and
 * then saved, in that order.
 */
#include "app/companions/wenlow/wenlow_writer.h"

#include <utility>

#include "app/companions/companion_programs.h"
#include "app/companions/file_keys.h"
#include "app/companions/wenlow/wenlow_description.h"
#include "app/ini/ini_settings.h"
#include "app/project/project_parms.h"

namespace App {

WenlowProjectManager::WenlowProjectManager(std::string programFolder) : programFolder_(std::move(programFolder)) {}

std::string WenlowProjectManager::ProjectFilePath(const std::string& projectName) const {
    return CompanionFilePath(WenlowProgram(), projectName, programFolder_);
}

WriteResult WenlowProjectManager::WriteProjectFile(const wenlow_project_struct& project) const {
    return WriteProjectFile(project, ProjectFilePath(project.project_name));
}

// Uses neither the program folder nor project_name: the file goes exactly where path says, even
// when the name would give another path.
WriteResult WenlowProjectManager::WriteProjectFile(const wenlow_project_struct& project,
                                                   const std::string& path) const {
    IniSettings store(path);
    if (!store.IsOpen()) return WriteResult::NotWritten(store.LastError());
#define WENLOW_KEY(section, key, member, kind, type, source, ...) \
    Keys::WriteKey(store, section, key, Keys::kind, project.member);
#include "app/companions/wenlow/wenlow_keys.def"
#undef WENLOW_KEY
    return WriteResult::Saved(store.Save());
}

WriteResult WriteWenlowProjectFile(const ProjectParms& project, const ProjectFileTarget& target) {
    wenlow_project_struct wenlow;
#include "app/companions/key_sources.inc"
#define WENLOW_KEY(section, key, member, kind, type, source, ...) Keys::CopyKey(wenlow.member, source);
#include "app/companions/wenlow/wenlow_keys.def"
#undef WENLOW_KEY
#include "app/companions/key_sources_end.inc"
    wenlow.project_name = project.Details.Name;
    return WenlowProjectManager(target.folder).WriteProjectFile(wenlow, target.path);
}

}  // namespace App
