/*
 * Describes Tessaly to the rest of the system as one constant record, from its display name and
 * launch argument to the project fields on its page and the functions that write and read its
 * file. Each page row ties a key and a label to a member of the project's Tessaly part, so that
 * page and project share one definition.
 */
#include "app/companions/tessaly/tessaly_description.h"

#include "app/companions/tessaly/tessaly_import.h"
#include "app/companions/tessaly/tessaly_record.h"
#include "app/companions/tessaly/tessaly_writer.h"
#include "app/project/project_field_rows.h"

namespace App {

// Returns the same object on each call. It is built on the first one and lives until the program
// ends, so a kept reference or pointer stays valid.
const CompanionProgram& TessalyProgram() {
    using enum FieldKind;
    using P = ProjectParms;
    using T = ProjectTessaly;
    // A short name for the value that all the folder rows below pass to Made. Three of them add a
    // proposed folder name, while the output and acoustic output folders give none.
    constexpr MadeOnDisk MadeFolder = MadeOnDisk::Folder;
    // The designators must keep the declaration order of CompanionProgram, and a member not named
    // here, such as subFolders, takes its default. The last argument of a row runs from 0 to 6,
    // apart from Use, which is marked NotOnPage; a new row needs a number of its own.
    static const CompanionProgram program{
        .type = ptTessaly,
        .name = "Tessaly",
        .executable = "Tessaly.exe",
        .folder = &ProgramFolders::Tessaly,
        .logoColour = 0x2E7D32,
        .fileExtension = ".knproj",
        .launchArgument = LaunchArgument::ProjectFile,
        .summaryEnding = "\n\n",
        .page = {ptTessaly,
                 "TESSALY",
                 UntickedFields::Read,
                 {
                     Field<&P::Tessaly, &T::Use>("Tessaly.Use", "Use", CheckBox, "", NotOnPage),
                     Field<&P::Tessaly, &T::P2Folder>("Tessaly.P2Folder", "P2Folder", Folder, "P2 folder", 0)
                         .Made(MadeFolder, TessalyP2FolderName),
                     Field<&P::Tessaly, &T::DatabaseFolder>("Tessaly.DatabaseFolder", "DatabaseFolder",
                                                            Folder, "Database folder", 1)
                         .Made(MadeFolder, TessalyDatabaseFolderName),
                     Field<&P::Tessaly, &T::OutputFolder>("Tessaly.OutputFolder", "OutputFolder", Folder,
                                                          "Output folder", 2)
                         .Made(MadeFolder),
                     Field<&P::Tessaly, &T::ReportsFolder>("Tessaly.ReportsFolder", "ReportsFolder", Folder,
                                                           "Reports folder", 3)
                         .Made(MadeFolder, TessalyReportsFolderName),
                     Field<&P::Tessaly, &T::AcousticOutputFolder>("Tessaly.AcousticOutputFolder",
                                                                  "AcousticOutputFolder", Folder,
                                                                  "Acoustic output folder", 4)
                         .Made(MadeFolder),
                     Field<&P::Tessaly, &T::SPSLineNumStart>("Tessaly.SPSLineNumStart", "SPSLineNumStart", Integer,
                                                             "SPS line number from line name: start", 5),
                     Field<&P::Tessaly, &T::SPSLineNumLength>("Tessaly.SPSLineNumLength", "SPSLineNumLength", Integer,
                                                              "SPS line number from line name: length", 6),
                 }},
        .write = WriteTessalyProjectFile,
        .readCopiedKeys = ReadTessalyCopiedKeys,
    };
    return program;
}

}  // namespace App
