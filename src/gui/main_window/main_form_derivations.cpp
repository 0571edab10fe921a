/*
 * Applies edits of the project's details or of one program's page and keeps the folders that
 * programs share in step. ApplyProjectDetails rebuilds folders from the project folder and the
 * type; ApplyProgramPage copies the fields listed for a page, then passes changed shared folders
 * on. Which fields belong to a page, and which of them lie under the project folder, comes from
 * the field table. Both functions act on differences between old and new values, so unrelated
 * edits leave folders set by hand alone.
 */
#include "gui/main_window/main_form_derivations.h"

#include <string>

#include "app/companions/tessaly/tessaly_record.h"
#include "app/project/acquisition_systems.h"
#include "app/project/project_fields.h"
#include "utils/text.h"

namespace Gui {
namespace {

std::string In(const std::string& folder, const char* name) { return folder + "\\" + name; }

void DeriveDataFolders(App::ProjectParms& project, const std::string& folder) {
    // Goes through the fields of all pages, but a field with a null underProjectFolder has no
    // derived place and keeps its value.
    for (const App::ProjectPageFields& page : App::ProjectPages())
        for (const App::ProjectField& field : page.fields)
            if (field.underProjectFolder) field.set(project, In(folder, field.underProjectFolder));
}

const char* OutputFolderName(int32_t type) {
    // The order decides for a type that passes both tests: it counts as a source system.
    if (App::IsSourceSystem(type)) return App::TessalySpsSourceFolderName;
    if (App::IsReceiverSystem(type)) return App::TessalySpsPingerPositionsFolderName;
    return App::TessalyP1FolderName;
}

void DeriveOutputFolders(App::ProjectParms& project, const std::string& folder) {
    // Uses the type stored in the project, so the new details must be in place before this runs.
    project.Tessaly.OutputFolder = In(folder, OutputFolderName(project.Details.Type));
    project.Orvello.ProjectFolder = project.Tessaly.OutputFolder;
    project.Kestrin.SourceFolder = project.Tessaly.OutputFolder;
}

void DeriveNodeFolders(App::ProjectParms& project, const std::string& folder) {
    project.Tessaly.AcousticOutputFolder = In(folder, App::TessalyAcousticDataFolderName);
    // Depends on DeriveOutputFolders having set Kestrin's source folder first.
    project.Lumbra.SourcePingerSPSFolder = project.Kestrin.SourceFolder;
    project.Lumbra.SPSReceiverPreplotFolder = In(folder, "SPS Receiver Preplot");
    project.Lumbra.SPSReceiverPostplotFolder = In(folder, "SPS Receiver Postplot");
    project.Lumbra.AcousticDataFileFolder = In(folder, "Acoustic Data");
}

}  // namespace

void ApplyProjectDetails(App::ProjectParms& project, const App::ProjectDetails& details) {
    // Compared before the details are stored, since the old folder and type are gone afterwards.
    const bool folderChanged = details.Folder != project.Details.Folder;
    const bool typeChanged = details.Type != project.Details.Type;
    project.Details = details;
    // The project file is named after the name, and a file keeps no blanks
    // around a value: a name with them would be saved under one file name and
    // read back as another.
    project.Details.Name = std::string(Utils::Trim(details.Name));
    const bool receiver = App::IsReceiverSystem(details.Type);
    // Follows the type on every call, whether or not the type changed.
    project.Lumbra.Use = receiver;
    // A new folder moves the data folders, while a new type alone affects only the output and node
    // folders below.
    if (folderChanged) DeriveDataFolders(project, details.Folder);
    if (!folderChanged && !typeChanged) return;
    DeriveOutputFolders(project, details.Folder);
    // Comes last because it copies from the output folders; other systems keep their earlier node
    // folders.
    if (receiver) DeriveNodeFolders(project, details.Folder);
}

void ApplyProgramPage(App::ProjectParms& project, const App::ProjectPageFields& page, const App::ProjectParms& edited) {
    // A full copy is needed because the loop overwrites fields in place and the page can be any
    // program's.
    const App::ProjectParms before = project;
    // Only this page's fields are taken; differences that edited has in other fields are ignored.
    for (const App::ProjectField& field : page.fields) field.set(project, field.get(edited));
    const App::ProjectTessaly& tessaly = project.Tessaly;
    // Changing the folder from "D:\Job\A" to "D:\Job\B" sets all three below to "D:\Job\B". On a
    // page without this field the values are equal and nothing is passed on.
    if (tessaly.OutputFolder != before.Tessaly.OutputFolder) {
        project.Lumbra.SourcePingerSPSFolder = tessaly.OutputFolder;
        project.Orvello.ProjectFolder = tessaly.OutputFolder;
        project.Kestrin.SourceFolder = tessaly.OutputFolder;
    }
    if (tessaly.AcousticOutputFolder != before.Tessaly.AcousticOutputFolder)
        project.Lumbra.AcousticDataFileFolder = tessaly.AcousticOutputFolder;
    // Neither step above writes this folder, so a difference here can only come from the page's
    // own fields.
    if (project.Lumbra.SPSReceiverPostplotFolder != before.Lumbra.SPSReceiverPostplotFolder)
        project.Kestrin.ReceiverFolder = project.Lumbra.SPSReceiverPostplotFolder;
}

}  // namespace Gui
