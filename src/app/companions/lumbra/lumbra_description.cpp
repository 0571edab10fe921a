/*
 * Describes Lumbra as one table of data: how it is named and started, which fields its page has,
 * and which functions write its project file and read it back. LumbraProgram builds the table once
 * and hands out the same object on each call. The page rows tie members of the project's Lumbra
 * part to their names and labels.
 */
#include "app/companions/lumbra/lumbra_description.h"

#include "app/companions/lumbra/lumbra_import.h"
#include "app/companions/lumbra/lumbra_writer.h"
#include "app/project/project_field_rows.h"

namespace App {

const CompanionProgram& LumbraProgram() {
    using enum FieldKind;
    using P = ProjectParms;
    using L = ProjectLumbra;
    // Folder alone means the field kind in the rows below, so MadeOnDisk's value of the same name
    // gets a name of its own.
    constexpr MadeOnDisk MadeFolder = MadeOnDisk::Folder;
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. Designated initialisers must follow the order in which the members are declared,
    // so a new entry goes at its member's place.
    static const CompanionProgram program{
        .type = ptLumbra,
        .name = "Lumbra",
        .executable = "Lumbra.exe",
        .folder = &ProgramFolders::Lumbra,
        .logoColour = 0x6A1B9A,
        .fileExtension = ".lumx",
        .launchArgument = LaunchArgument::ProjectFile,
        .summaryEnding = "\n\n",
        .page = {ptLumbra,
                 "LUMBRA",
                 UntickedFields::Kept,
                 {
                     Field<&P::Lumbra, &L::Use>("Lumbra.Use", "Use", CheckBox, "", NotOnPage),
                     Field<&P::Lumbra, &L::SourcePingerSPSFolder>("Lumbra.SourcePingerSPSFolder",
                                                                  "SourcePingerSPSFolder", Folder,
                                                                  "Source/pinger SPS file folder", 0)
                         .Made(MadeFolder),
                     Field<&P::Lumbra, &L::AcousticDataFileFolder>("Lumbra.AcousticDataFileFolder",
                                                                   "AcousticDataFileFolder", Folder,
                                                                   "Acoustic data file folder", 3)
                         .Made(MadeFolder),
                     Field<&P::Lumbra, &L::SPSReceiverPreplotFolder>("Lumbra.SPSReceiverPreplotFolder",
                                                                     "SPSReceiverPreplotFolder", Folder,
                                                                     "Receiver preplot SPS file folder", 1)
                         .Made(MadeFolder),
                     Field<&P::Lumbra, &L::SPSReceiverPostplotFolder>("Lumbra.SPSReceiverPostplotFolder",
                                                                      "SPSReceiverPostplotFolder", Folder,
                                                                      "Receiver postplot SPS file folder", 2)
                         .Made(MadeFolder),
                 }},
        .write = WriteLumbraProjectFile,
        .readCopiedKeys = ReadLumbraCopiedKeys,
    };
    return program;
}

}  // namespace App
