/*
 * Builds Kestrin's description once, on the first call: how it is started, the rows of its page,
 * and the functions that write its project file and read it back. The rest of the system reaches
 * Kestrin's writer and import through the two function pointers set here.
 */
#include "app/companions/kestrin/kestrin_description.h"

#include "app/companions/kestrin/kestrin_import.h"
#include "app/companions/kestrin/kestrin_writer.h"
#include "app/project/project_field_rows.h"

namespace App {

const CompanionProgram& KestrinProgram() {
    using enum FieldKind;
    using P = ProjectParms;
    using K = ProjectKestrin;
    // FieldKind already brings the name Folder into scope, so MadeOnDisk's enumerator of the same
    // name is reached through this constant.
    constexpr MadeOnDisk MadeFolder = MadeOnDisk::Folder;
    // Designated initialisers must keep the order in which CompanionProgram declares its members;
    // subFolders is left out and stays empty. Each page row names its field both as member
    // pointers, which the compiler checks, and as text, which it does not, so renaming a member
    // needs care with both. Use is marked NotOnPage, while the others are numbered 0 to 5.
    static const CompanionProgram program{
        .type = ptKestrin,
        .name = "Kestrin",
        .executable = "Kestrin.exe",
        .folder = &ProgramFolders::Kestrin,
        .logoColour = 0xC62828,
        .fileExtension = ".prj",
        .launchArgument = LaunchArgument::ProjectFile,
        .summaryEnding = "\n\n",
        .page = {ptKestrin,
                 "KESTRIN",
                 UntickedFields::Read,
                 {
                     Field<&P::Kestrin, &K::Use>("Kestrin.Use", "Use", CheckBox, "", NotOnPage),
                     Field<&P::Kestrin, &K::SourceFolder>("Kestrin.SourceFolder", "SourceFolder", Folder,
                                                          "Source file folder", 0)
                         .Made(MadeFolder),
                     Field<&P::Kestrin, &K::ReceiverFolder>("Kestrin.ReceiverFolder", "ReceiverFolder", Folder,
                                                            "Receiver file folder", 1)
                         .Made(MadeFolder, "SPS Receiver Postplot"),
                     Field<&P::Kestrin, &K::RelationalFolder>("Kestrin.RelationalFolder", "RelationalFolder", Folder,
                                                              "Relational file folder", 2)
                         .Made(MadeFolder, "SPS Relation"),
                     Field<&P::Kestrin, &K::AuxiliaryFolder>("Kestrin.AuxiliaryFolder", "AuxiliaryFolder", Folder,
                                                             "Auxiliary file folder", 3)
                         .Made(MadeFolder, "SPS Auxiliary"),
                     Field<&P::Kestrin, &K::CompareReportFolder>("Kestrin.CompareReportFolder", "CompareReportFolder",
                                                                 Folder, "Compare report folder", 4)
                         .Made(MadeFolder, "Comparison Reports"),
                     Field<&P::Kestrin, &K::ScanReportFile>("Kestrin.ScanReportFile", "ScanReportFile", File,
                                                            "Scan report file", 5)
                         .Made(MadeOnDisk::FileFolder, "Scan Reports\\scan_report.txt"),
                 }},
        .write = WriteKestrinProjectFile,
        .readCopiedKeys = ReadKestrinCopiedKeys,
    };
    // The object lives until the program ends, so callers may keep its address, as the list in
    // CompanionPrograms does.
    return program;
}

}  // namespace App
