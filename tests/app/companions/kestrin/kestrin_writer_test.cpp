/*
 * Checks the complete Kestrin project file, from App::ProjectParms or a proj_parms_struct to the
 * text on disk. The tests write into a sandbox and then compare the file with a golden copy, cut
 * out one section with SectionText, or look up keys through App::IniSettings. They cover new,
 * updated and empty projects, nested QC lists and a path that cannot be opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/companions/kestrin/kestrin_writer.h"
#include "app/ini/ini_settings.h"
#include "support/golden.h"
#include "support/sandbox.h"

namespace {

using App::KestrinProjectFile;
using App::WriteResult;

const std::string ProjectPath = "C:\\Kestrin\\Project\\North 3D.prj";

// Folder names differ from one another, so a folder written under another one's key shows.
App::ProjectParms NorthProject() {
    App::ProjectParms project;
    project.Details.Name = "North 3D";
    project.Kestrin.SourceFolder = "C:\\Data\\S";
    project.Kestrin.ReceiverFolder = "C:\\Data\\R";
    project.Kestrin.RelationalFolder = "C:\\Data\\X";
    project.Kestrin.AuxiliaryFolder = "C:\\Data\\A";
    project.Kestrin.CompareReportFolder = "C:\\Data\\Compare";
    project.Kestrin.ScanReportFile = "C:\\Data\\Reports\\scan.txt";
    return project;
}

// The lines of one section, each followed by "\n", without the header.
std::string SectionText(const std::string& file, const std::string& section) {
    // The brackets and the line end are part of the search, so a section whose name merely
    // contains the wanted one does not match.
    const std::string header = "[" + section + "]\r\n";
    std::size_t at = file.find(header);
    // The returned text names the section, so a failed comparison tells that it was absent and not
    // just empty.
    if (at == std::string::npos) return "<no section " + section + ">";
    at += header.size();
    std::string lines;
    // Ends at the first empty line, where the next line end sits at the current position, or when
    // no line end is left. A last line without its line end is not returned.
    for (std::size_t end; (end = file.find("\r\n", at)) != std::string::npos && end != at; at = end + 2)
        lines += file.substr(at, end - at) + "\n";
    return lines;
}

TEST(KestrinWriter, NewFileHoldsEverySectionWithKestrinDefaults) {
    Testing::Sandbox sandbox;
    EXPECT_TRUE(WriteKestrinProjectFile(NorthProject(), {"", ProjectPath}));
    Testing::ExpectMatchesGolden(sandbox.ReadFile(ProjectPath), "app/golden/kestrin/new_project.ini");
}

TEST(KestrinWriter, OlderFileIsUpdatedInPlaceWithItsQcSectionRebuilt) {
    Testing::Sandbox sandbox;
    sandbox.WriteFile(ProjectPath, Testing::ReadTestData("app/golden/kestrin/update.in"));
    // Sets fewer fields than NorthProject, so the update also runs with most folders empty.
    App::ProjectParms project;
    project.Details.Name = "North 3D";
    project.Kestrin.SourceFolder = "C:\\Data\\S";
    project.Kestrin.ScanReportFile = "C:\\Data\\Reports\\scan.txt";

    EXPECT_TRUE(WriteKestrinProjectFile(project, {"", ProjectPath}));

    const std::string file = sandbox.ReadFile(ProjectPath);
    Testing::ExpectMatchesGolden(file, "app/golden/kestrin/update_expected.ini");
    // The golden file covers this section too; spelling it out shows that no group keys remain
    // from the older file.
    EXPECT_EQ(SectionText(file, "QC"),
              "QC_Current_Category=0\nQC_Src_Trend_Sort=0\nQC_Src_Report_Folder=\nQC_Rcvr_Trend_Sort=0\n"
              "QC_Rcvr_Report_Folder=\nParms_Count=0\n");
}

TEST(KestrinWriter, WrittenFileReadsBackAsWritten) {
    Testing::Sandbox sandbox;
    ASSERT_TRUE(WriteKestrinProjectFile(NorthProject(), {"", ProjectPath}));
    App::IniSettings store(ProjectPath);

    struct TextKey {
        const char* section;
        const char* key;
        const char* text;
    };
    const TextKey texts[] = {
        {"APPLICATION", "Version", "6.89"},
        {"PROJECT", "NAME", "North 3D"},
        {"FILES", "X_Folder", "C:\\Data\\X"},
        {"FORMAT", "Sp_Inc", "0.00"},
        {"FORMAT", "Rx_Inc", "0.00"},
        {"COMPARE", "Report_File", "C:\\Data\\Reports\\scan.txt"},
        {"COMPARE", "Compare_Report_Folder", "C:\\Data\\Compare"},
    };
    for (const auto& [section, key, text] : texts) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store.ReadString(section, key, "<missing>"), text);
    }

    struct NumberKey {
        const char* section;
        const char* key;
        int32_t value;
    };
    // Colours are compared as numbers, so the check does not depend on how the file spells them.
    // No expected value is -1, the fallback for a missing key.
    const NumberKey numbers[] = {
        {"STATIONS", "Source_Colour", 0x0000FF},
        {"STATIONS", "Aux_Pnt_Colour", 0xC08000},
        {"COLOUR_KEYS", "0_0_Colour_Key_Values_Colour", 0xFFFF80},
        {"COLOUR_KEYS", "8_19_Colour_Key_Values_Colour", 0xFF0000},
        {"COLOUR_KEYS", "Num_Colour_Keys_8", 20},
        {"COLOUR_KEYS", "Index_Colour_99", 0xFFFFFF},
        {"SCAN", "Semicolon_Check", 1},
        {"SCAN", "Scan_Attributes_Selected_Count", 9},
        {"WINDOW", "Map_Window_Parms_Window_Width", 848},
        {"WINDOW", "Map_Window_Parms_ButtonDown_2", 1},
        {"WINDOW", "Map_Window_Parms_ButtonDown_3", 0},
        {"WINDOW", "Setup_Window_Visible", 1},
        {"MAP", "Map_Info_Selected_Count", 14},
    };
    for (const auto& [section, key, value] : numbers) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store.ReadInteger(section, key, -1), value);
    }
    EXPECT_TRUE(store.ReadStringList("KILLED_STATIONS", "Killed_Codes").empty());
}

TEST(KestrinWriter, EmptyProjectFieldsAreWrittenAsEmptyValues) {
    Testing::Sandbox sandbox;
    ASSERT_TRUE(WriteKestrinProjectFile(App::ProjectParms{}, {"", ProjectPath}));
    const std::string file = sandbox.ReadFile(ProjectPath);
    EXPECT_EQ(SectionText(file, "PROJECT"), "NAME=default\nDIR=\n");
    // One search over several lines, so the four keys must be present, empty and next to each
    // other in this order.
    EXPECT_NE(file.find("\r\nS_Folder=\r\nR_Folder=\r\nX_Folder=\r\nA_Folder=\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\nReport_File=\r\nCompare_Report_Folder=\r\n"), std::string::npos);
}

TEST(KestrinWriter, QcGroupsAreWrittenAsNumberedStringLists) {
    Testing::Sandbox sandbox;
    App::proj_parms_struct parms;
    // Two groups: the first holds two strings, the second is empty and must still get its count.
    parms.qc_parms = {{"a", "b"}, {}};
    // One level deeper: the first group holds one set with two lists, {"t"} and an empty one; the
    // second group holds no sets.
    parms.qc_test_parms = {{{{"t"}, {}}}, {}};

    ASSERT_TRUE(KestrinProjectFile(ProjectPath).Write(parms));

    // Outer counts carry the indexes after the word Count, as in Test_Parms_Count_0_0=2, while a
    // string list has them before it, as in Test_Parms_0_0_0_Count=1.
    EXPECT_EQ(SectionText(sandbox.ReadFile(ProjectPath), "QC"),
              "QC_Current_Category=0\nQC_Src_Trend_Sort=0\nQC_Src_Report_Folder=\nQC_Rcvr_Trend_Sort=0\n"
              "QC_Rcvr_Report_Folder=\nParms_Count=2\n"
              "Parms_0_Count=2\nParms_0_0=a\nParms_0_1=b\nParms_1_Count=0\n"
              "Test_Parms_Count_0=1\nTest_Parms_Count_0_0=2\n"
              "Test_Parms_0_0_0_Count=1\nTest_Parms_0_0_0_0=t\nTest_Parms_0_0_1_Count=0\n"
              "Test_Parms_Count_1=0\n");
}

TEST(KestrinWriter, StoreThatCannotBeOpenedWritesNothing) {
    Testing::Sandbox sandbox;
    const WriteResult result = WriteKestrinProjectFile(NorthProject(), {"", "Q:\\Kestrin\\Project\\North 3D.prj"});
    EXPECT_EQ(result.status, WriteResult::Status::NotWritten);
    EXPECT_FALSE(result.reason.empty());
    // The failed write must not fall back to another drive: D stays empty and no Kestrin folder
    // appears on C.
    EXPECT_TRUE(std::filesystem::is_empty(sandbox.Drive('D')));
    EXPECT_FALSE(sandbox.Exists("C:\\Kestrin"));
}

}  // namespace
