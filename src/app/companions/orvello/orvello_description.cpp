/*
 * Describes Orvello to the rest of the system as one constant record: how it is shown and
 * launched, which project fields its page holds, and which functions write its file and read it
 * back. The page rows bind each entry to a member of the project's Orvello part through member
 * pointers, so a renamed member fails to compile here.
 */
#include "app/companions/orvello/orvello_description.h"

#include "app/companions/orvello/orvello_import.h"
#include "app/companions/orvello/orvello_writer.h"
#include "app/project/project_field_rows.h"

namespace App {

// The record is built on the first call and lives until the program ends, so callers may keep the
// reference.
const CompanionProgram& OrvelloProgram() {
    using enum FieldKind;
    using P = ProjectParms;
    using O = ProjectOrvello;
    // The designated initialisers must stay in the order in which CompanionProgram declares its
    // members. The sub-folder constants are the ones the project setup builds its paths from, so
    // both change together.
    static const CompanionProgram program{
        .type = ptOrvello,
        .name = "Orvello",
        .executable = "Orvello.exe",
        .folder = &ProgramFolders::Orvello,
        .logoColour = 0x1565C0,
        .fileExtension = ".prj",
        .launchArgument = LaunchArgument::ProjectFile,
        .summaryEnding = "\n\n",
        .page = {ptOrvello,
                 "ORVELLO",
                 UntickedFields::Read,
                 {
                     Field<&P::Orvello, &O::Use>("Orvello.Use", "Use", CheckBox, "", NotOnPage),
                     Field<&P::Orvello, &O::ProjectFolder>("Orvello.ProjectFolder", "ProjectFolder", Folder,
                                                           "Project folder", 0)
                         .Made(MadeOnDisk::FolderWithSubFolders),
                     Field<&P::Orvello, &O::SeqStart>("Orvello.SeqStart", "SEQ_START", Integer,
                                                      "Sequence no. from line name - start column", 1)
                         .FallingBackTo(1),
                     Field<&P::Orvello, &O::SeqLength>("Orvello.SeqLength", "SEQ_LEN", Integer,
                                                       "Sequence no. from line name - length", 2)
                         .FallingBackTo(1),
                     Field<&P::Orvello, &O::SeqFromRight>("Orvello.SeqFromRight", "SEQ_FROM_RIGHT", CheckBox,
                                                          "Sequence no. from line name - from right", 3),
                 }},
        .subFolders = {OrvelloDatabaseFolder, OrvelloReportsFolder, OrvelloOutputFolder, OrvelloConfigsFolder},
        .write = WriteOrvelloProjectFile,
        .readCopiedKeys = ReadOrvelloCopiedKeys,
    };
    return program;
}

}  // namespace App
