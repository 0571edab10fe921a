/*
 * Describes Wenlow to the rest of the program as one CompanionProgram value: its names, its page
 * fields and the functions that write and read its project file. Each Field row ties a member of
 * the project's Wenlow part to a name, a kind and a caption. Callers reach the Wenlow code through
 * the write and readCopiedKeys entries and need not name it.
 */
#include "app/companions/wenlow/wenlow_description.h"

#include "app/companions/wenlow/wenlow_import.h"
#include "app/companions/wenlow/wenlow_writer.h"
#include "app/project/project_field_rows.h"

namespace App {

const CompanionProgram& WenlowProgram() {
    using enum FieldKind;
    using P = ProjectParms;
    using W = ProjectWenlow;
    // Built once, on the first call, and handed out by reference from then on, so callers may keep
    // its address. Initialisation of a function-local static is thread-safe.
    static const CompanionProgram program{
        .type = ptWenlow,
        .name = "Wenlow",
        .executable = "Wenlow.exe",
        .folder = &ProgramFolders::Wenlow,
        .logoColour = 0x00838F,
        .fileExtension = ".prj",
        .launchArgument = LaunchArgument::ProjectName,
        .summaryEnding = " \n\n",
        .page = {ptWenlow,
                 "WENLOW",
                 UntickedFields::Read,
                 {
                     Field<&P::Wenlow, &W::Use>("Wenlow.Use", "Use", CheckBox, "", NotOnPage).FallingBackTo(true),
                     Field<&P::Wenlow, &W::WorkFolder>("Wenlow.WorkFolder", "WorkFolder", Folder, "Work Folder", 0)
                         .Made(MadeOnDisk::Folder, "Wenlow"),
                     // Not made: the station file is Wenlow's to create, in its work folder.
                     Field<&P::Wenlow, &W::StationFile>("Wenlow.StationFile", "StationFile", File, "Station File", 1)
                         .Made(MadeOnDisk::Nothing, "Wenlow\\stations.stn"),
                     Field<&P::Wenlow, &W::CRSCode>("Wenlow.CRSCode", "CRSCode", Integer, "Default CRS (EPSG Code)",
                                                    2)
                         .FallingBackTo(0),
                 }},
        .write = WriteWenlowProjectFile,
        .readCopiedKeys = ReadWenlowCopiedKeys,
    };
    return program;
}

}  // namespace App
