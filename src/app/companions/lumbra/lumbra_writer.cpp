/*
 * Builds a record of Lumbra settings and stores it as the keys of an ini file. The record starts
 * at the defaults, takes over the values that come from the project, and is then written in two
 * passes over one open store: first the single keys, driven by the key table, then the numbered
 * first-break formats. One Save at the end decides the result.
 */
#include "app/companions/lumbra/lumbra_writer.h"

#include <array>

#include "app/companions/file_keys.h"
#include "app/ini/ini_settings.h"

namespace App {

namespace {

// Lumbra forgets its first-break formats numbered below this when a file is
// rewritten; formats numbered higher are left as they stand.
constexpr int ClearedFormatCount = 100;
// These suffixes must match the keys that WriteFormat writes. A key added there but not here would
// escape the clearing pass and stay behind for formats the record no longer has.
constexpr std::array<const char*, 8> FormatKeySuffixes = {
    "_Format", "_Fieldtype", "_Fileformat", "_Delimiter", "_Ignoreconsecdelim", "_Use_Rline_Num", "_Rline_Num",
    "_SlopeRange"};

// Expands the table into one WriteKey call per row, so the order of the rows is the order of the
// calls.
void WriteKeys(IniSettings& store, const lumbra_parms_struct& parms) {
#define LUMBRA_KEY(section, key, member, kind, type, source, ...) Keys::WriteKey(store, section, key, Keys::kind, parms.member);
#include "app/companions/lumbra/lumbra_keys.def"
#undef LUMBRA_KEY
}

void CopyFromProject(const ProjectParms& project, lumbra_parms_struct& parms) {
#include "app/companions/key_sources.inc"
// The source column is used here and dropped in WriteKeys, so only this expansion needs the
// key_sources includes around it.
#define LUMBRA_KEY(section, key, member, kind, type, source, ...) Keys::CopyKey(parms.member, source);
#include "app/companions/lumbra/lumbra_keys.def"
#undef LUMBRA_KEY
#include "app/companions/key_sources_end.inc"
}

void WriteFormat(IniSettings& store, const std::string& section, int n, const fbformat_struct& format) {
    const std::string prefix = std::to_string(n);
    store.WriteString(section, prefix + "_Format", format.Name, true);
    store.WriteInteger(section, prefix + "_Fieldtype", format.FieldType);
    store.WriteInteger(section, prefix + "_Fileformat", format.FileFormat);
    store.WriteString(section, prefix + "_Delimiter", format.Delimiter, true);
    store.WriteBool(section, prefix + "_Ignoreconsecdelim", format.IgnoreConsecutiveDelimiters);
    store.WriteBool(section, prefix + "_Use_Rline_Num", format.UseRlineNum);
    store.WriteDouble(section, prefix + "_Rline_Num", format.RlineNum, 4);
    store.WriteBool(section, prefix + "_SlopeRange", format.SlopeRange);
}

// Clears before it writes: for a record with two formats, numbers 0 to 99 are deleted and then 0
// and 1 written, so old formats 2 to 99 do not linger.
void WriteFormats(IniSettings& store, const lumbra_parms_struct& parms) {
    const std::string section = "FBFORMATS";
    for (int n = 0; n < ClearedFormatCount; ++n) {
        for (const char* suffix : FormatKeySuffixes) {
            store.DeleteKey(section, std::to_string(n) + suffix);
        }
    }
    const std::vector<fbformat_struct> defaultFormats(1);
    const auto& formats = parms.Fb_Formats.empty() ? defaultFormats : parms.Fb_Formats;
    for (std::size_t n = 0; n < formats.size(); ++n) {
        WriteFormat(store, section, static_cast<int>(n), formats[n]);
    }
}

}  // namespace

WriteResult LumbraProjectManager::WriteProjectFile(const std::string& path, const ProjectParms& project,
                                                   const Platform::ScreenMetrics& screen) {
    lumbra_parms_struct parms;
    SetDefaults(parms, screen);
    // Must follow SetDefaults, which sets every field and would overwrite the project's values.
    CopyFromProject(project, parms);
    return Write(path, parms);
}

WriteResult LumbraProjectManager::Write(const std::string& path, const lumbra_parms_struct& parms) {
    IniSettings store(path);
    if (!store.IsOpen()) return WriteResult::NotWritten(store.LastError());
    WriteKeys(store, parms);
    WriteFormats(store, parms);
    return WriteResult::Saved(store.Save());
}

WriteResult WriteLumbraProjectFile(const ProjectParms& project, const ProjectFileTarget& target) {
    return LumbraProjectManager::WriteProjectFile(target.path, project, Platform::PrimaryScreen());
}

}  // namespace App
