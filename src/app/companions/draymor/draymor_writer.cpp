/*
 * Produces a Draymor project file in three steps: a record starts at the table's defaults, takes
 * the values copied from the project, and goes key by key through the INI store to disk. The
 * copying and the writing expand the same table, so a new row reaches both.
 */
#include "app/companions/draymor/draymor_writer.h"

#include "app/companions/file_keys.h"
#include "app/ini/ini_settings.h"

namespace App {
namespace {

void WriteKeys(IniSettings& store, const draymor_parm_struct& parms) {
#define DRAYMOR_KEY(section, key, member, kind, type, source, ...) Keys::WriteKey(store, section, key, Keys::kind, parms.member);
#include "app/companions/draymor/draymor_keys.def"
#undef DRAYMOR_KEY
}

void CopyFromProject(const ProjectParms& project, draymor_parm_struct& parms) {
#include "app/companions/key_sources.inc"
// A row without a project field passes NotCopied, whose CopyKey overload leaves the default
// standing.
#define DRAYMOR_KEY(section, key, member, kind, type, source, ...) Keys::CopyKey(parms.member, source);
#include "app/companions/draymor/draymor_keys.def"
#undef DRAYMOR_KEY
#include "app/companions/key_sources_end.inc"
}

}  // namespace

WriteResult WriteProjectFile(const std::string& path, const draymor_parm_struct& parms) {
    IniSettings store(path);
    if (!store.IsOpen()) return WriteResult::NotWritten(store.LastError());
    WriteKeys(store, parms);
    return WriteResult::Saved(store.Save());
}

WriteResult WriteDraymorProjectFile(const ProjectParms& project, const ProjectFileTarget& target) {
    draymor_parm_struct parms;
    CopyFromProject(project, parms);
    // Joined from two fields, which no plain copy can do: "D:\FBPicks" and "North" give
    // "D:\FBPicks\North".
    parms.ExportFile = project.Draymor.OutputFolder + "\\" + project.Details.Name;
    return WriteProjectFile(target.path, parms);
}

}  // namespace App
