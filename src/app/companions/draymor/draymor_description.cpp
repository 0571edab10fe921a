/*
 * Builds Draymor's description once, on the first call, and hands out the same object from then
 * on. It ties the program's page fields to members of ProjectDraymor and its write and
 * readCopiedKeys pointers to the writer and the import.
 */
#include "app/companions/draymor/draymor_description.h"

#include "app/companions/draymor/draymor_import.h"
#include "app/companions/draymor/draymor_writer.h"
#include "app/project/project_field_rows.h"

namespace App {

const CompanionProgram& DraymorProgram() {
    using enum FieldKind;
    using P = ProjectParms;
    using R = ProjectDraymor;
    // FieldKind's names are already in scope here, Folder among them, so a second using enum for
    // MadeOnDisk would clash over that name; this constant gives a short form instead.
    constexpr MadeOnDisk MadeFolder = MadeOnDisk::Folder;
    static const CompanionProgram program{
        .type = ptDraymor,
        .name = "Draymor",
        .executable = "Draymor.exe",
        .folder = &ProgramFolders::Draymor,
        .logoColour = 0xEF6C00,
        .fileExtension = ".dryx",
        .launchArgument = LaunchArgument::ProjectName,
        .summaryEnding = " \n\n",
        .page = {ptDraymor,
                 "DRAYMOR",
                 UntickedFields::Read,
                 {
                     Field<&P::Draymor, &R::Use>("Draymor.Use", "Use", CheckBox, "", NotOnPage),
                     Field<&P::Draymor, &R::SEGYFolder>("Draymor.SEGYFolder", "SEGYFolder", Folder, "SegY folder", 0)
                         .Made(MadeFolder, "SEGY"),
                     Field<&P::Draymor, &R::OutputFolder>("Draymor.OutputFolder", "OutputFolder", Folder,
                                                          "Output folder", 1)
                         .Made(MadeFolder, "FBPicks"),
                 }},
        .write = WriteDraymorProjectFile,
        .readCopiedKeys = ReadDraymorCopiedKeys,
    };
    return program;
}

}  // namespace App
