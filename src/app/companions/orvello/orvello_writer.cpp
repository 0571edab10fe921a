/*
 * Writes an Orvello record as the keys of a project file, after setting aside a copy of the file
 * it is about to change. The key table drives both the copying of project values into the record
 * and the writing of the record, so a new row takes part in both. Each failing step ends the write
 * with its own kind of result.
 */
#include "app/companions/orvello/orvello_writer.h"

#include "app/companions/file_keys.h"
#include "app/companions/orvello/orvello_project_setup.h"
#include "app/ini/ini_settings.h"
#include "platform/file_system.h"

namespace App {
namespace {

// Orvello keeps its own previous version of a project beside the file, apart
// from the copy that generation makes before asking to overwrite.
Platform::FileResult KeepBackupCopy(const std::string& path) {
    // A first write has nothing to back up, and that counts as success so that the write goes on.
    if (!Platform::FileExists(path)) return Platform::FileResult::Success();
    const std::string backup = path + ".bak";
    const Platform::FileResult copied = Platform::CopyFileReplacing(path, backup);
    if (copied) return copied;
    return Platform::FileResult::Failure("Unable to copy " + path + " to " + backup + ": " + copied.reason);
}

void WriteKeys(IniSettings& store, const orvello_parm_struct& parm) {
#define ORVELLO_KEY(section, key, member, kind, type, source, ...) Keys::WriteKey(store, section, key, Keys::kind, parm.member);
// A count is taken from the list at the moment of writing, so it cannot disagree with it: three
// entries give 3.
#define ORVELLO_COUNT_KEY(section, key, list) Keys::WriteKey(store, section, key, Keys::Integer, Keys::CountOf(parm.list));
#include "app/companions/orvello/orvello_keys.def"
#undef ORVELLO_COUNT_KEY
#undef ORVELLO_KEY
}

void CopyFromProject(const ProjectParms& project, orvello_parm_struct& parm) {
#include "app/companions/key_sources.inc"
#define ORVELLO_KEY(section, key, member, kind, type, source, ...) Keys::CopyKey(parm.member, source);
// A count has no field to copy into; it follows from its list.
#define ORVELLO_COUNT_KEY(section, key, list)
#include "app/companions/orvello/orvello_keys.def"
#undef ORVELLO_COUNT_KEY
#undef ORVELLO_KEY
#include "app/companions/key_sources_end.inc"
}

}  // namespace

WriteResult WriteProjectFile(const std::string& path, const orvello_parm_struct& parm) {
    // The copy comes before the store is opened and changed, so it holds the file's earlier
    // content.
    if (const Platform::FileResult backup = KeepBackupCopy(path); !backup)
        return WriteResult::BackupFailed(backup.reason);
    IniSettings store(path);
    if (!store.IsOpen()) return WriteResult::NotWritten(store.LastError());
    WriteKeys(store, parm);
    return WriteResult::Saved(store.Save());
}

WriteResult WriteOrvelloProjectFile(const ProjectParms& project, const ProjectFileTarget& target) {
    orvello_parm_struct parm;
    CopyFromProject(project, parm);
    NameProjectFiles(parm);
    return WriteProjectFile(target.path, parm);
}

}  // namespace App
