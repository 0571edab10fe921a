/*
 * Writes a Tessaly project, with its lines, as sections of an ini file. The project's own keys go
 * in first, then one section per line in use, and sections left from a longer earlier version are
 * removed before the one Save at the end. Generation's entry fills a fresh project from the key
 * table's sources and hands it to the same method.
 */
#include "app/companions/tessaly/tessaly_writer.h"

#include <algorithm>
#include <utility>

#include "app/companions/companion_programs.h"
#include "app/companions/file_keys.h"
#include "app/companions/tessaly/tessaly_description.h"
#include "app/ini/ini_settings.h"
#include "app/project/project_parms.h"

namespace App {
namespace {

constexpr const char* DetailsSection = "PROJECT_DETAILS";

// Lines are numbered from 0, so the first section is LINE_0.
std::string LineSection(int32_t index) { return "LINE_" + std::to_string(index); }

// A damaged file's absurd count must not make the stale-section sweep run for ever.
int32_t BoundedLineCount(int32_t count) { return std::clamp(count, 0, TessalyMaxLines); }

void WriteKeys(IniSettings& store, const tessaly_project_struct& project) {
#define TESSALY_KEY(section, key, member, kind, type, source, ...) \
    Keys::WriteKey(store, section, key, Keys::kind, project.member);
#include "app/companions/tessaly/tessaly_keys.def"
#undef TESSALY_KEY
}

void WriteLine(IniSettings& store, const std::string& section, const tessaly_line_struct& line) {
#define TESSALY_LINE_KEY(key, member, kind, type, source, ...) Keys::WriteKey(store, section, key, Keys::kind, line.member);
#include "app/companions/tessaly/tessaly_line_keys.def"
#undef TESSALY_LINE_KEY
}

}  // namespace

TessalyProject::TessalyProject(std::string programFolder) : programFolder_(std::move(programFolder)) {}

std::string TessalyProject::ProjectFilePath(const std::string& name) const {
    return CompanionFilePath(TessalyProgram(), name, programFolder_);
}

WriteResult TessalyProject::WriteProjectFile() {
    // A path set beforehand wins; otherwise it is derived from Name and remembered, so a later
    // change of Name does not move the file.
    if (project_file.empty()) project_file = ProjectFilePath(Name);
    IniSettings store(project_file);
    if (!store.IsOpen()) return WriteResult::NotWritten(store.LastError());

    // Read before WriteKeys puts the new count in the store, as the old one would be lost after
    // that.
    const int32_t oldLineCount = BoundedLineCount(store.ReadInteger(DetailsSection, "NumLines", 0));
    // The bound also keeps the index inside the fixed array of lines. With 12 old lines and 10 new
    // ones, LINE_0 to LINE_9 are written and LINE_10 and LINE_11 erased.
    const int32_t lineCount = BoundedLineCount(NumLines);
    WriteKeys(store, *this);
    for (int32_t n = 0; n < lineCount; ++n) WriteLine(store, LineSection(n), (*lines)[n]);
    // Line sections of an older project with more lines must not survive
    // beside the new line count.
    for (int32_t n = lineCount; n < oldLineCount; ++n) store.EraseSection(LineSection(n));

    return WriteResult::Saved(store.Save());
}

WriteResult WriteTessalyProjectFile(const ProjectParms& project, const ProjectFileTarget& target) {
    TessalyProject tessaly(target.folder);
    // Setting the path here makes WriteProjectFile use the target as given instead of deriving a
    // path from Name.
    tessaly.project_file = target.path;
#include "app/companions/key_sources.inc"
#define TESSALY_KEY(section, key, member, kind, type, source, ...) Keys::CopyKey(tessaly.member, source);
#include "app/companions/tessaly/tessaly_keys.def"
#undef TESSALY_KEY
#include "app/companions/key_sources_end.inc"
    return tessaly.WriteProjectFile();
}

}  // namespace App
