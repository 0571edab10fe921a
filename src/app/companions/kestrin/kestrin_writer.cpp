#include "app/companions/kestrin/kestrin_writer.h"

#include <utility>

#include "app/companions/file_keys.h"
#include "app/companions/kestrin/kestrin_ini_settings.h"

namespace App {
namespace {

using Store = KestrinProjectFileIniSettings;

constexpr const char* QcSection = "QC";

void WriteKeys(Store& store, const proj_parms_struct& parms) {
#define KESTRIN_KEY(section, key, member, kind, type, source, ...) Keys::WriteKey(store, section, key, Keys::kind, parms.member);
#include "app/companions/kestrin/kestrin_keys.def"
#undef KESTRIN_KEY
}

void CopyFromProject(const ProjectParms& project, proj_parms_struct& parms) {
#include "app/companions/key_sources.inc"
#define KESTRIN_KEY(section, key, member, kind, type, source, ...) Keys::CopyKey(parms.member, source);
#include "app/companions/kestrin/kestrin_keys.def"
#undef KESTRIN_KEY
#include "app/companions/key_sources_end.inc"
}

void WriteQcTestGroups(Store& store, const std::string& section, const std::vector<qc_test_group>& groups) {
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::string group = std::to_string(i);
        store.WriteInteger(section, "Test_Parms_Count_" + group, Keys::CountOf(groups[i]));
        for (std::size_t j = 0; j < groups[i].size(); ++j) {
            const std::string subGroup = group + "_" + std::to_string(j);
            store.WriteInteger(section, "Test_Parms_Count_" + subGroup, Keys::CountOf(groups[i][j]));
            for (std::size_t k = 0; k < groups[i][j].size(); ++k)
                store.WriteStringList(section, "Test_Parms_" + subGroup + "_" + std::to_string(k), groups[i][j][k],
                                      true);
        }
    }
}

// The QC lists follow the QC keys of the table, the file's last section.
void WriteQcLists(Store& store, const proj_parms_struct& parms) {
    const std::string section = QcSection;
    store.WriteInteger(section, "Parms_Count", Keys::CountOf(parms.qc_parms));
    for (std::size_t n = 0; n < parms.qc_parms.size(); ++n)
        store.WriteStringList(section, "Parms_" + std::to_string(n), parms.qc_parms[n], true);
    WriteQcTestGroups(store, section, parms.qc_test_parms);
}

}  // namespace

KestrinProjectFile::KestrinProjectFile(std::string path) : path_(std::move(path)) {}

WriteResult KestrinProjectFile::Write(const proj_parms_struct& parms) const {
    Store store(path_);
    if (!store.IsOpen()) return WriteResult::NotWritten(store.LastError());
    // Kestrin's QC section is rebuilt whole: no group or list of an older,
    // larger file may be left behind to be read as part of this project. As
    // the last section it comes back at the end of the file.
    store.EraseSection(QcSection);
    WriteKeys(store, parms);
    WriteQcLists(store, parms);
    return WriteResult::Saved(store.Save());
}

WriteResult WriteKestrinProjectFile(const ProjectParms& project, const ProjectFileTarget& target) {
    proj_parms_struct parms;
    CopyFromProject(project, parms);
    return KestrinProjectFile(target.path).Write(parms);
}

}  // namespace App
