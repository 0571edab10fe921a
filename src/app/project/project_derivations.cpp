/*
 * Applies edits to a project record and carries folder changes on to the fields that depend on
 * them. ApplyProjectDetails rebuilds folders from the project folder and the system type, while
 * ApplyProgramPage copies one page and passes on only the folders that the edit changed. Both need
 * the old values to decide this, so they capture or compare them before overwriting the record.
 */
#include "app/project/project_derivations.h"

#include <string>

#include "app/companions/tessaly/tessaly_record.h"
#include "app/project/acquisition_systems.h"
#include "app/project/project_fields.h"
#include "utils/text.h"

namespace App {
namespace {

std::string In(const std::string& folder, const char* name) { return folder + "\\" + name; }

// Replaces each field that has a standard place under the project folder, whatever it held before;
// the others are left alone.
void DeriveDataFolders(ProjectParms& project, const std::string& folder) {
    for (const ProjectPageFields& page : ProjectPages())
        for (const ProjectField& field : page.fields)
            if (field.underProjectFolder) field.set(project, In(folder, field.underProjectFolder));
}

const char* OutputFolderName(int32_t type) {
    if (IsSourceSystem(type)) return TessalySpsSourceFolderName;
    if (IsReceiverSystem(type)) return TessalySpsPingerPositionsFolderName;
    return TessalyP1FolderName;
}

void DeriveOutputFolders(ProjectParms& project, const std::string& folder) {
    // Reads the type from the record, so the new details must already be stored. The two lines
    // below copy this result and have to follow it.
    project.Tessaly.OutputFolder = In(folder, OutputFolderName(project.Details.Type));
    project.Orvello.ProjectFolder = project.Tessaly.OutputFolder;
    project.Kestrin.SourceFolder = project.Tessaly.OutputFolder;
}

void DeriveNodeFolders(ProjectParms& project, const std::string& folder) {
    project.Tessaly.AcousticOutputFolder = In(folder, TessalyAcousticDataFolderName);
    // Copies a folder set by DeriveOutputFolders, which must therefore run first.
    project.Lumbra.SourcePingerSPSFolder = project.Kestrin.SourceFolder;
    project.Lumbra.SPSReceiverPreplotFolder = In(folder, "SPS Receiver Preplot");
    project.Lumbra.SPSReceiverPostplotFolder = In(folder, "SPS Receiver Postplot");
    project.Lumbra.AcousticDataFileFolder = In(folder, "Acoustic Data");
}

}  // namespace

void ApplyProjectDetails(ProjectParms& project, const ProjectDetails& details) {
    // Both comparisons need the old details, which the assignment below overwrites.
    const bool folderChanged = details.Folder != project.Details.Folder;
    const bool typeChanged = details.Type != project.Details.Type;
    project.Details = details;
    // The project file is named after the name, and a file keeps no blanks
    // around a value: a name with them would be saved under one file name and
    // read back as another.
    project.Details.Name = std::string(Utils::Trim(details.Name));
    const bool receiver = IsReceiverSystem(details.Type);
    // Follows the type on each call, even when no folder is derived.
    project.Lumbra.Use = receiver;
    if (folderChanged) DeriveDataFolders(project, details.Folder);
    // A mere rename ends here, so folders edited by hand survive it.
    if (!folderChanged && !typeChanged) return;
    DeriveOutputFolders(project, details.Folder);
    // Changing to a type that is not a receiver leaves the node folders as they were.
    if (receiver) DeriveNodeFolders(project, details.Folder);
}

void ApplyProgramPage(ProjectParms& project, const ProjectPageFields& page, const ProjectParms& edited) {
    // A full copy, because the loop below overwrites the fields that the later tests compare.
    const ProjectParms before = project;
    // Only this page's fields are taken over; other differences in edited are ignored.
    for (const ProjectField& field : page.fields) field.set(project, field.get(edited));
    const ProjectTessaly& tessaly = project.Tessaly;
    // Passed on only when changed: saving the page with the same output folder keeps a different
    // folder chosen for one of these three.
    if (tessaly.OutputFolder != before.Tessaly.OutputFolder) {
        project.Lumbra.SourcePingerSPSFolder = tessaly.OutputFolder;
        project.Orvello.ProjectFolder = tessaly.OutputFolder;
        project.Kestrin.SourceFolder = tessaly.OutputFolder;
    }
    if (tessaly.AcousticOutputFolder != before.Tessaly.AcousticOutputFolder)
        project.Lumbra.AcousticDataFileFolder = tessaly.AcousticOutputFolder;
    if (project.Lumbra.SPSReceiverPostplotFolder != before.Lumbra.SPSReceiverPostplotFolder)
        project.Kestrin.ReceiverFolder = project.Lumbra.SPSReceiverPostplotFolder;
}

}  // namespace App
