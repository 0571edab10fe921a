/*
 * Turns a project record into an INI-style file and back, and works out where that file lives. The
 * path follows from the project name, cleaned to be a legal file name, so a renamed project is
 * saved to a different file. Saving and loading are linked by nothing but the section and key
 * texts, which must be spelled the same in both. Loading supplies a default for each missing key,
 * so a file lacking some of them still opens.
 */
#include "app/project_manager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "app/ini_settings.h"
#include "utils/application.h"

namespace App {
namespace {

// The stated size has to match the list. With fewer names the remaining entries would be null
// pointers, and comparing a std::string with one is undefined. Names are in upper case because the
// lookup converts its input to that first.
constexpr std::array<const char*, 25> ReservedDeviceNames{
    "CON",  "PRN",  "AUX",  "CLOCK$", "NUL",  "COM0", "COM1", "COM2", "COM3",
    "COM4", "COM5", "COM6", "COM7",   "COM8", "COM9", "LPT0", "LPT1", "LPT2",
    "LPT3", "LPT4", "LPT5", "LPT6",   "LPT7", "LPT8", "LPT9"};

// The path separators are among these, so a cleaned name cannot reach into another folder.
constexpr std::string_view CharactersNotInFileNames = "\\/:*?\"<>|";

// Compares the whole name without regard to case: "con" and "Con" both match "CON", while
// "CONTROL" does not.
bool IsReservedDeviceName(const std::string& name) {
    std::string upper = name;
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char holding an accented letter may have.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return std::find(ReservedDeviceNames.begin(), ReservedDeviceNames.end(), upper) != ReservedDeviceNames.end();
}

// The sections of the project file, in the order they are written.
constexpr const char* ProjectSection = "PROJECT";
// These texts are part of the file format: changing one makes existing files read as if that
// section were absent, and its values fall back to defaults.
constexpr const char* TessalySection = "TESSALY";
constexpr const char* OrvelloSection = "ORVELLO";
constexpr const char* KestrinSection = "KESTRIN";
constexpr const char* LumbraSection = "LUMBRA";
constexpr const char* DraymorSection = "DRAYMOR";
constexpr const char* WenlowSection = "WENLOW";

}  // namespace

std::string MakeValidFileName(const std::string& name) {
    // The underscores keep the name recognisable while no longer equal to a device name. No
    // reserved name contains a forbidden character, so the replacement below cannot produce one
    // that this test missed.
    std::string result = IsReservedDeviceName(name) ? "_" + name + "_" : name;
    for (char& c : result)
        if (CharactersNotInFileNames.find(c) != std::string_view::npos) c = '_';
    return result;
}

// Project files sit beside the executable, not in the project's own Folder, so changing that
// folder does not move the file.
std::string ProjectManager::ProjectFilePath(const std::string& name) const {
    return Utils::ExecutableFolder() + ProjectSubFolder + MakeValidFileName(name) + ProjectFileExtension;
}

// Writes all sections, including those of unticked programs, so their values are kept in the file.
// The path is returned on failure too, because the caller names it in its message.
SavedProject ProjectManager::SaveProject(const ProjectParms& project) const {
    const std::string path = ProjectFilePath(project.Details.Name);
    IniSettings file(path);
    if (!file.IsOpen()) return {path, WriteResult::NotWritten(file.LastError())};
    // The name is stored as typed, since the cleaned file name cannot be turned back into it.
    file.WriteString(ProjectSection, "Name", project.Details.Name);
    file.WriteInteger(ProjectSection, "Type", project.Details.Type);
    file.WriteString(ProjectSection, "Folder", project.Details.Folder);
    file.WriteBool(TessalySection, "Use", project.Tessaly.Use);
    file.WriteString(TessalySection, "P2Folder", project.Tessaly.P2Folder);
    file.WriteString(TessalySection, "DatabaseFolder", project.Tessaly.DatabaseFolder);
    file.WriteString(TessalySection, "OutputFolder", project.Tessaly.OutputFolder);
    file.WriteString(TessalySection, "ReportsFolder", project.Tessaly.ReportsFolder);
    file.WriteString(TessalySection, "AcousticOutputFolder", project.Tessaly.AcousticOutputFolder);
    file.WriteInteger(TessalySection, "SPSLineNumStart", project.Tessaly.SPSLineNumStart);
    file.WriteInteger(TessalySection, "SPSLineNumLength", project.Tessaly.SPSLineNumLength);
    file.WriteBool(OrvelloSection, "Use", project.Orvello.Use);
    file.WriteString(OrvelloSection, "ProjectFolder", project.Orvello.ProjectFolder);
    file.WriteInteger(OrvelloSection, "SEQ_START", project.Orvello.SeqStart);
    file.WriteInteger(OrvelloSection, "SEQ_LEN", project.Orvello.SeqLength);
    file.WriteBool(OrvelloSection, "SEQ_FROM_RIGHT", project.Orvello.SeqFromRight);
    file.WriteBool(KestrinSection, "Use", project.Kestrin.Use);
    file.WriteString(KestrinSection, "SourceFolder", project.Kestrin.SourceFolder);
    file.WriteString(KestrinSection, "ReceiverFolder", project.Kestrin.ReceiverFolder);
    file.WriteString(KestrinSection, "RelationalFolder", project.Kestrin.RelationalFolder);
    file.WriteString(KestrinSection, "AuxiliaryFolder", project.Kestrin.AuxiliaryFolder);
    file.WriteString(KestrinSection, "CompareReportFolder", project.Kestrin.CompareReportFolder);
    file.WriteString(KestrinSection, "ScanReportFile", project.Kestrin.ScanReportFile);
    file.WriteBool(LumbraSection, "Use", project.Lumbra.Use);
    file.WriteString(LumbraSection, "SourcePingerSPSFolder", project.Lumbra.SourcePingerSPSFolder);
    file.WriteString(LumbraSection, "AcousticDataFileFolder", project.Lumbra.AcousticDataFileFolder);
    file.WriteString(LumbraSection, "SPSReceiverPreplotFolder", project.Lumbra.SPSReceiverPreplotFolder);
    file.WriteString(LumbraSection, "SPSReceiverPostplotFolder", project.Lumbra.SPSReceiverPostplotFolder);
    file.WriteBool(DraymorSection, "Use", project.Draymor.Use);
    file.WriteString(DraymorSection, "SEGYFolder", project.Draymor.SEGYFolder);
    file.WriteString(DraymorSection, "OutputFolder", project.Draymor.OutputFolder);
    file.WriteBool(WenlowSection, "Use", project.Wenlow.Use);
    file.WriteString(WenlowSection, "WorkFolder", project.Wenlow.WorkFolder);
    file.WriteString(WenlowSection, "StationFile", project.Wenlow.StationFile);
    file.WriteInteger(WenlowSection, "CRSCode", project.Wenlow.CRSCode);
    file.Save();
    // Save returns nothing that is checked here; asking again whether the file is open is how a
    // failed write is noticed. Without this second test the caller would clear its unsaved changes
    // mark although nothing was stored.
    if (!file.IsOpen()) return {path, WriteResult::NotWritten(file.LastError())};
    return {path, WriteResult::Written()};
}

// Fills the caller's record in place. The failure return comes before the first assignment, so a
// failed load leaves the record as it was.
Platform::FileResult ProjectManager::LoadProject(const std::string& path, ProjectParms& project) const {
    const IniSettings file(path, /*readOnly=*/true);
    // A path where nothing exists reads as reader defaults; something there
    // that cannot be read must not pass for an empty project.
    if (!file.IsOpen() && (Platform::FileExists(path) || Platform::FolderExists(path)))
        return Platform::FileResult::Failure(file.LastError());
    project.Details.Name = file.ReadString(ProjectSection, "Name", "");
    project.Details.Type = file.ReadInteger(ProjectSection, "Type", 0);
    project.Details.Folder = file.ReadString(ProjectSection, "Folder", "");
    project.Tessaly.Use = file.ReadBool(TessalySection, "Use", true);
    project.Tessaly.P2Folder = file.ReadString(TessalySection, "P2Folder", "");
    project.Tessaly.DatabaseFolder = file.ReadString(TessalySection, "DatabaseFolder", "");
    project.Tessaly.OutputFolder = file.ReadString(TessalySection, "OutputFolder", "");
    project.Tessaly.ReportsFolder = file.ReadString(TessalySection, "ReportsFolder", "");
    project.Tessaly.AcousticOutputFolder = file.ReadString(TessalySection, "AcousticOutputFolder", "");
    // The numeric defaults stand in for missing keys: without these two, the line number starts at
    // 1 and has length 10.
    project.Tessaly.SPSLineNumStart = file.ReadInteger(TessalySection, "SPSLineNumStart", 1);
    project.Tessaly.SPSLineNumLength = file.ReadInteger(TessalySection, "SPSLineNumLength", 10);
    project.Orvello.Use = file.ReadBool(OrvelloSection, "Use", true);
    project.Orvello.ProjectFolder = file.ReadString(OrvelloSection, "ProjectFolder", "");
    project.Orvello.SeqStart = file.ReadInteger(OrvelloSection, "SEQ_START", 1);
    project.Orvello.SeqLength = file.ReadInteger(OrvelloSection, "SEQ_LEN", 1);
    project.Orvello.SeqFromRight = file.ReadBool(OrvelloSection, "SEQ_FROM_RIGHT", true);
    project.Kestrin.Use = file.ReadBool(KestrinSection, "Use", true);
    project.Kestrin.SourceFolder = file.ReadString(KestrinSection, "SourceFolder", "");
    project.Kestrin.ReceiverFolder = file.ReadString(KestrinSection, "ReceiverFolder", "");
    project.Kestrin.RelationalFolder = file.ReadString(KestrinSection, "RelationalFolder", "");
    project.Kestrin.AuxiliaryFolder = file.ReadString(KestrinSection, "AuxiliaryFolder", "");
    project.Kestrin.CompareReportFolder = file.ReadString(KestrinSection, "CompareReportFolder", "");
    project.Kestrin.ScanReportFile = file.ReadString(KestrinSection, "ScanReportFile", "");
    // Unlike the other five programs, Lumbra counts as unused when its key is missing, so a file
    // without this section does not tick it.
    project.Lumbra.Use = file.ReadBool(LumbraSection, "Use", false);
    // With Lumbra unticked its folders are not read, and the record keeps whatever it held before.
    // A caller that wants them blank has to pass a fresh record.
    if (project.Lumbra.Use) {
        project.Lumbra.SourcePingerSPSFolder = file.ReadString(LumbraSection, "SourcePingerSPSFolder", "");
        project.Lumbra.AcousticDataFileFolder = file.ReadString(LumbraSection, "AcousticDataFileFolder", "");
        project.Lumbra.SPSReceiverPreplotFolder = file.ReadString(LumbraSection, "SPSReceiverPreplotFolder", "");
        project.Lumbra.SPSReceiverPostplotFolder = file.ReadString(LumbraSection, "SPSReceiverPostplotFolder", "");
    }
    project.Draymor.Use = file.ReadBool(DraymorSection, "Use", true);
    project.Draymor.SEGYFolder = file.ReadString(DraymorSection, "SEGYFolder", "");
    project.Draymor.OutputFolder = file.ReadString(DraymorSection, "OutputFolder", "");
    project.Wenlow.Use = file.ReadBool(WenlowSection, "Use", true);
    project.Wenlow.WorkFolder = file.ReadString(WenlowSection, "WorkFolder", "");
    project.Wenlow.StationFile = file.ReadString(WenlowSection, "StationFile", "");
    // A missing code reads as 0, the same as a stored 0, so the two cannot be told apart
    // afterwards.
    project.Wenlow.CRSCode = file.ReadInteger(WenlowSection, "CRSCode", 0);
    return Platform::FileResult::Success();
}

}  // namespace App
