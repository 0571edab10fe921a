/*
 * Carries a change of the project's folder, type or shared output folders over to the settings of
 * the programs that use them. Each Apply function compares the new values with the stored ones
 * before overwriting them, then updates the dependent folders only where something changed. When
 * the details change, the order matters: the new details are stored first, the output folders are
 * built from their type, and the node folders then copy from the output folders.
 */
#include "gui/main_form_derivations.h"

#include <string>

#include "app/acquisition_systems.h"
#include "app/tessaly_definitions.h"
#include "utils/text.h"

namespace Gui {
namespace {

// Adds one backslash whatever folder ends with, so folder is expected without a trailing one:
// "D:\Job" and "SEGY" give "D:\Job\SEGY".
std::string In(const std::string& folder, const char* name) { return folder + "\\" + name; }

void DeriveDataFolders(App::ProjectParms& project, const std::string& folder) {
    project.Tessaly.P2Folder = In(folder, App::TessalyP2FolderName);
    project.Tessaly.DatabaseFolder = In(folder, App::TessalyDatabaseFolderName);
    project.Tessaly.ReportsFolder = In(folder, App::TessalyReportsFolderName);
    // DeriveNodeFolders gives Lumbra's SPSReceiverPostplotFolder the same folder name, so the two
    // literals must stay equal.
    project.Kestrin.ReceiverFolder = In(folder, "SPS Receiver Postplot");
    project.Kestrin.RelationalFolder = In(folder, "SPS Relation");
    project.Kestrin.AuxiliaryFolder = In(folder, "SPS Auxiliary");
    project.Kestrin.CompareReportFolder = In(folder, "Comparison Reports");
    project.Kestrin.ScanReportFile = In(folder, "Scan Reports\\scan_report.txt");
    project.Draymor.SEGYFolder = In(folder, "SEGY");
    project.Draymor.OutputFolder = In(folder, "FBPicks");
    project.Wenlow.WorkFolder = In(folder, "Wenlow");
    // Built on the work folder set just above, so that line must come first: "D:\Job" leads to
    // "D:\Job\Wenlow\stations.stn".
    project.Wenlow.StationFile = In(project.Wenlow.WorkFolder, "stations.stn");
}

const char* OutputFolderName(int32_t type) {
    // The source test wins if a type passes both tests, and a type that passes neither gets the P1
    // folder.
    if (App::IsSourceSystem(type)) return App::TessalySpsSourceFolderName;
    if (App::IsReceiverSystem(type)) return App::TessalySpsPingerPositionsFolderName;
    return App::TessalyP1FolderName;
}

void DeriveOutputFolders(App::ProjectParms& project, const std::string& folder) {
    // Reads the type from the project, so the caller must have stored the new details already.
    project.Tessaly.OutputFolder = In(folder, OutputFolderName(project.Details.Type));
    project.Orvello.ProjectFolder = project.Tessaly.OutputFolder;
    project.Kestrin.SourceFolder = project.Tessaly.OutputFolder;
}

void DeriveNodeFolders(App::ProjectParms& project, const std::string& folder) {
    project.Tessaly.AcousticOutputFolder = In(folder, App::TessalyAcousticDataFolderName);
    // Copies the folder DeriveOutputFolders has just set; run before it, this would pick up the
    // old one.
    project.Lumbra.SourcePingerSPSFolder = project.Kestrin.SourceFolder;
    project.Lumbra.SPSReceiverPreplotFolder = In(folder, "SPS Receiver Preplot");
    project.Lumbra.SPSReceiverPostplotFolder = In(folder, "SPS Receiver Postplot");
    project.Lumbra.AcousticDataFileFolder = In(folder, "Acoustic Data");
}

}  // namespace

void ApplyProjectDetails(App::ProjectParms& project, const App::ProjectDetails& details) {
    // Both comparisons must come before the assignment below, after which old and new are the
    // same.
    const bool folderChanged = details.Folder != project.Details.Folder;
    const bool typeChanged = details.Type != project.Details.Type;
    project.Details = details;
    // The project file is named after the name, and a file keeps no blanks
    // around a value: a name with them would be saved under one file name and
    // read back as another.
    project.Details.Name = std::string(Utils::Trim(details.Name));
    const bool receiver = App::IsReceiverSystem(details.Type);
    // Set on every call, even when the type stays the same, so it overrides a choice made
    // elsewhere.
    project.Lumbra.Use = receiver;
    // These folder names do not depend on the type, so a change of type alone leaves them as they
    // are.
    if (folderChanged) DeriveDataFolders(project, details.Folder);
    // An edit of the name, for example, ends here and keeps folders the user has set by hand.
    if (!folderChanged && !typeChanged) return;
    DeriveOutputFolders(project, details.Folder);
    // For other systems the node folders keep their earlier values.
    if (receiver) DeriveNodeFolders(project, details.Folder);
}

void ApplyTessalyParms(App::ProjectParms& project, const App::ProjectTessaly& tessaly) {
    const bool outputChanged = tessaly.OutputFolder != project.Tessaly.OutputFolder;
    const bool acousticChanged = tessaly.AcousticOutputFolder != project.Tessaly.AcousticOutputFolder;
    project.Tessaly = tessaly;
    // An edit that leaves the output folder alone must not overwrite different folders set for the
    // other three programs.
    if (outputChanged) {
        project.Lumbra.SourcePingerSPSFolder = tessaly.OutputFolder;
        project.Orvello.ProjectFolder = tessaly.OutputFolder;
        project.Kestrin.SourceFolder = tessaly.OutputFolder;
    }
    if (acousticChanged) project.Lumbra.AcousticDataFileFolder = tessaly.AcousticOutputFolder;
}

void ApplyLumbraParms(App::ProjectParms& project, const App::ProjectLumbra& lumbra) {
    const bool postplotChanged = lumbra.SPSReceiverPostplotFolder != project.Lumbra.SPSReceiverPostplotFolder;
    project.Lumbra = lumbra;
    // The link runs one way: here a new postplot folder reaches Kestrin, while nothing in this
    // function writes back to Lumbra from Kestrin.
    if (postplotChanged) project.Kestrin.ReceiverFolder = lumbra.SPSReceiverPostplotFolder;
}

}  // namespace Gui
