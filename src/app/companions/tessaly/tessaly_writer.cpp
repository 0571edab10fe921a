#include "app/tessaly_project.h"

#include <algorithm>
#include <utility>

#include "app/ini_settings.h"
#include "app/project_manager.h"
#include "app/project_parms.h"

namespace App {
namespace {

constexpr const char* TessalyFileExtension = ".knproj";
constexpr const char* DetailsSection = "PROJECT_DETAILS";
constexpr const char* PathsSection = "PROJECT_PATHS";
constexpr const char* SpsSection = "SPS";
constexpr const char* MiscSection = "MISC";
constexpr int RealDecimals = 2;

std::string LineSection(int32_t index) { return "LINE_" + std::to_string(index); }

// The project holds exactly TessalyMaxLines lines; any other count would
// reach past them, and an absurd count read from a damaged file would make
// the stale-section sweep run for ever.
int32_t BoundedLineCount(int32_t count) { return std::clamp(count, 0, TessalyMaxLines); }

void WriteDetails(IniSettings& store, const tessaly_project_struct& project, int32_t lineCount) {
    store.WriteString(DetailsSection, "Name", project.Name);
    store.WriteInteger(DetailsSection, "AcquisitionSystem", project.AcquisitionSystem);
    store.WriteInteger(DetailsSection, "NumLines", lineCount);
    store.WriteString(DetailsSection, "Version", project.Version);
    store.WriteInteger(DetailsSection, "MaxObsPerAcousticReceiver", project.MaxObsPerAcousticReceiver);
    store.WriteInteger(DetailsSection, "MinAcousticNodeSeparation", project.MinAcousticNodeSeparation);
    store.WriteDouble(DetailsSection, "FanModeTailWidth", project.FanModeTailWidth, RealDecimals);
    store.WriteDouble(DetailsSection, "VirtualShotInterval", project.VirtualShotInterval, RealDecimals);
    store.WriteInteger(DetailsSection, "DefaultSurveyCRSCode", project.DefaultSurveyCRSCode);
}

void WritePaths(IniSettings& store, const tessaly_project_struct& project) {
    store.WriteString(PathsSection, "ImportPath", project.ImportPath);
    store.WriteString(PathsSection, "DataPath", project.DataPath);
    store.WriteString(PathsSection, "ExportPath", project.ExportPath);
    store.WriteString(PathsSection, "FBPath", project.FBPath);
    store.WriteString(PathsSection, "ReportsPath", project.ReportsPath);
}

void WriteSps(IniSettings& store, const tessaly_project_struct& project) {
    store.WriteInteger(SpsSection, "SPSV2LinenumCol", project.SPSV2LinenumCol);
    store.WriteInteger(SpsSection, "SPSV2LinenumLen", project.SPSV2LinenumLen);
}

void WriteMisc(IniSettings& store, const tessaly_project_struct& project) {
    store.WriteBool(MiscSection, "AlwaysLoadAllDefaults", project.AlwaysLoadAllDefaults);
    store.WriteBool(MiscSection, "Create2dNodes", project.Create2dNodes);
    store.WriteBool(MiscSection, "CreateGpsNodes", project.CreateGpsNodes);
    store.WriteBool(MiscSection, "CreateSubarrayNodes", project.CreateSubarrayNodes);
    store.WriteBool(MiscSection, "AssignGundepthIDs", project.AssignGundepthIDs);
    store.WriteBool(MiscSection, "AdjustAllShots", project.AdjustAllShots);
    store.WriteBool(MiscSection, "CircleLine", project.CircleLine);
    store.WriteBool(MiscSection, "IgnoreDuplicateShots", project.IgnoreDuplicateShots);
    store.WriteDouble(MiscSection, "StreamerTPX", project.StreamerTPX, RealDecimals);
    store.WriteDouble(MiscSection, "StreamerTPY", project.StreamerTPY, RealDecimals);
    store.WriteStringList(MiscSection, "ActiveParameterSets", project.ActiveParameterSets, true);
}

// Tessaly reads these keys in its own order, which is not the order of the
// line's fields: Status second, HasVirtualShots before HasCompasses.
void WriteLine(IniSettings& store, const std::string& section, const tessaly_line_struct& line) {
    store.WriteInteger(section, "Seq", line.Seq);
    store.WriteInteger(section, "Status", line.GetStatus());
    store.WriteInteger(section, "FSP", line.FSP);
    store.WriteInteger(section, "LSP", line.LSP);
    store.WriteInteger(section, "FGSP", line.FGSP);
    store.WriteInteger(section, "LGSP", line.LGSP);
    store.WriteString(section, "DataPath", line.DataPath);
    store.WriteString(section, "P2File", line.GetP2File());
    store.WriteString(section, "P1File", line.GetP1File());
    store.WriteString(section, "Name", line.GetName());
    store.WriteBool(section, "HasVirtualShots", line.HasVirtualShots);
    store.WriteBool(section, "HasCompasses", line.HasCompasses);
    store.WriteInteger(section, "InputFormat", line.InputFormat);
    store.WriteBool(section, "ModsDone", line.ModsDone);
    store.WriteInteger(section, "DatabaseFormat", line.DatabaseFormat);
    store.WriteInteger(section, "SurveyCRSCode", line.SurveyCRSCode);
}

}  // namespace

TessalyProject::TessalyProject(std::string programFolder) : programFolder_(std::move(programFolder)) {}

std::string TessalyProject::ProjectFilePath(const std::string& name) const {
    return programFolder_ + ProjectSubFolder + MakeValidFileName(name) + TessalyFileExtension;
}

WriteResult TessalyProject::WriteProjectFile() {
    if (project_file.empty()) project_file = ProjectFilePath(Name);
    IniSettings store(project_file);
    if (!store.IsOpen()) return WriteResult::NotWritten(store.LastError());

    const int32_t oldLineCount = BoundedLineCount(store.ReadInteger(DetailsSection, "NumLines", 0));
    const int32_t lineCount = BoundedLineCount(NumLines);
    WriteDetails(store, *this, lineCount);
    WritePaths(store, *this);
    WriteSps(store, *this);
    WriteMisc(store, *this);
    for (int32_t n = 0; n < lineCount; ++n) WriteLine(store, LineSection(n), (*lines)[n]);
    // Line sections of an older project with more lines must not survive
    // beside the new line count.
    for (int32_t n = lineCount; n < oldLineCount; ++n) store.EraseSection(LineSection(n));

    return WriteResult::Saved(store.Save());
}

WriteResult WriteTessalyProjectFile(const ProjectParms& project, const ProjectFileTarget& target) {
    TessalyProject tessaly(target.folder);
    tessaly.Name = project.Details.Name;
    tessaly.AcquisitionSystem = project.Details.Type;
    tessaly.ImportPath = project.Tessaly.P2Folder;
    tessaly.DataPath = project.Tessaly.DatabaseFolder;
    tessaly.ExportPath = project.Tessaly.OutputFolder;
    tessaly.ReportsPath = project.Tessaly.ReportsFolder;
    tessaly.FBPath = project.Tessaly.AcousticOutputFolder;
    tessaly.SPSV2LinenumCol = project.Tessaly.SPSLineNumStart;
    tessaly.SPSV2LinenumLen = project.Tessaly.SPSLineNumLength;
    return tessaly.WriteProjectFile();
}

}  // namespace App
