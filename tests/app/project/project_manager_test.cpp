/*
 * Saves project records to .prj files in a sandbox and loads them again, checking the exact path,
 * the stored text and what each record holds afterwards. Saves are compared with golden files. The
 * loading tests begin with a record that already holds values, because LoadProject fills the
 * caller's record in place: a missing key gives a reader default, which need not equal the default
 * of a newly built record, while the Lumbra folders can keep what they held before.
 */
#include "app/project/project_manager.h"

#include <gtest/gtest.h>

#include "support/golden.h"
#include "support/sandbox.h"

namespace {

// Every field differs from its record default and from its reader default.
App::ProjectParms NorthSeaProject() {
    App::ProjectParms p;
    // The slash cannot stand in a file name, so this project's file is North Sea_2026.prj and its
    // path differs from its name.
    p.Details = {"North Sea/2026", 19, "D:\\Surveys\\North Sea"};
    p.Tessaly = {false,
                 "D:\\Surveys\\North Sea\\P2",
                 "D:\\Surveys\\North Sea\\Database",
                 "D:\\Surveys\\North Sea\\Output",
                 "D:\\Surveys\\North Sea\\Reports",
                 "D:\\Surveys\\North Sea\\Acoustic",
                 -4,
                 12};
    p.Kestrin = {false,          "D:\\SPS\\Source",  "D:\\SPS\\Receiver",          "D:\\SPS\\Relational",
                 "D:\\SPS\\Aux", "D:\\SPS\\Compare", "D:\\SPS\\Reports\\scan.txt"};
    // Lumbra has to be in use here: its folders are read back only then, and a round trip with
    // false would lose them.
    p.Lumbra = {true, "D:\\Nodes\\Pinger", "D:\\Nodes\\Acoustic", "D:\\Nodes\\Preplot", "D:\\Nodes\\Postplot"};
    p.Draymor = {false, "D:\\SEGY\\In", "D:\\SEGY\\Out"};
    p.Orvello = {true, "D:\\Orvello\\North Sea", 5, 4, false};
    p.Wenlow = {true, "D:\\Wenlow", "D:\\Wenlow\\stations.csv", 23031};
    return p;
}

// The sandbox is declared first so that it is in place before the manager is built and outlives
// it. GoogleTest builds the fixture anew for each test, so no project file carries over.
class ProjectFile : public ::testing::Test {
protected:
    Testing::Sandbox sandbox;
    App::ProjectManager manager;
};

TEST(MakeValidFileName, ReplacesDeviceNamesAndForbiddenCharacters) {
    // Each forbidden character becomes one underscore, so the length stays the same. A device name
    // is matched as a whole and in either case, then wrapped: con gives _con_. COM10, CONSOLE and
    // CON.txt only begin like device names and pass unchanged, as do outer dots and spaces and the
    // empty name.
    const struct {
        const char* name;
        const char* fileName;
    } cases[] = {
        {"Survey:A/1", "Survey_A_1"},
        {"a\\b/c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"con", "_con_"},
        {"CON", "_CON_"},
        {"Clock$", "_Clock$_"},
        {"com0", "_com0_"},
        {"LPT9", "_LPT9_"},
        {"nul", "_nul_"},
        {"Aux", "_Aux_"},
        {"prn", "_prn_"},
        {"CONSOLE", "CONSOLE"},
        {"COM10", "COM10"},
        {"CON.txt", "CON.txt"},
        {" . survey 1 . ", " . survey 1 . "},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(App::MakeValidFileName(c.name), c.fileName);
    }
}

TEST_F(ProjectFile, LivesInTheProjectFolderBesideTheExecutable) {
    // The replacement cannot be undone: both ':' and '/' turn into '_', so Survey/A:1 would land
    // in the same file as this name.
    EXPECT_EQ(manager.ProjectFilePath("Survey:A/1"), "C:\\Corvane\\Project\\Survey_A_1.prj");
    EXPECT_EQ(manager.ProjectFilePath("con"), "C:\\Corvane\\Project\\_con_.prj");
}

TEST_F(ProjectFile, SaveWritesEveryRowInTableOrder) {
    // The first record is built with {} and lands in default.prj, so a new record is already
    // named. The reader, in contrast, gives an empty name when the key is missing.
    const struct {
        App::ProjectParms project;
        const char* path;
        const char* golden;
    } cases[] = {
        {App::ProjectParms{}, "C:\\Corvane\\Project\\default.prj", "app/golden/corvane/default.prj"},
        {NorthSeaProject(), "C:\\Corvane\\Project\\North Sea_2026.prj", "app/golden/corvane/North_Sea_2026.prj"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        EXPECT_EQ(manager.SaveProject(c.project).path, c.path);
        Testing::ExpectMatchesGolden(sandbox.ReadFile(c.path), c.golden);
    }
}

TEST_F(ProjectFile, LoadingWhatWasSavedGivesBackEveryField) {
    const std::string path = manager.SaveProject(NorthSeaProject()).path;
    // Starts from record defaults, so a field that LoadProject failed to fill shows up as a wrong
    // row in the second save.
    App::ProjectParms loaded;
    manager.LoadProject(path, loaded);
    // Empties the file, or the comparison below could pass on the text of the first save.
    sandbox.WriteFile(path, "");
    EXPECT_EQ(manager.SaveProject(loaded).path, path);
    Testing::ExpectMatchesGolden(sandbox.ReadFile(path), "app/golden/corvane/North_Sea_2026.prj");
}

TEST_F(ProjectFile, MissingKeysGetTheReaderDefaults) {
    const std::string path = "C:\\Corvane\\Project\\old.prj";
    sandbox.WriteFile(path, "[PROJECT]\r\nName=old\r\n");
    // The record is full beforehand, which shows that LoadProject overwrites fields whose keys are
    // missing instead of skipping them: CRSCode goes from 23031 to 0.
    App::ProjectParms project = NorthSeaProject();
    manager.LoadProject(path, project);

    EXPECT_EQ(project.Details.Name, "old");
    EXPECT_EQ(project.Details.Type, 0);
    EXPECT_EQ(project.Details.Folder, "");
    EXPECT_TRUE(project.Tessaly.Use);
    EXPECT_EQ(project.Tessaly.P2Folder, "");
    EXPECT_EQ(project.Tessaly.SPSLineNumStart, 1);
    EXPECT_EQ(project.Tessaly.SPSLineNumLength, 10);
    EXPECT_TRUE(project.Orvello.Use);
    EXPECT_EQ(project.Orvello.ProjectFolder, "");
    EXPECT_EQ(project.Orvello.SeqStart, 1);
    EXPECT_EQ(project.Orvello.SeqLength, 1);
    EXPECT_TRUE(project.Orvello.SeqFromRight);
    EXPECT_TRUE(project.Kestrin.Use);
    EXPECT_EQ(project.Kestrin.ScanReportFile, "");
    // Lumbra is the exception: without its key it reads as not used, while the other five programs
    // read as used.
    EXPECT_FALSE(project.Lumbra.Use);
    EXPECT_TRUE(project.Draymor.Use);
    EXPECT_EQ(project.Draymor.SEGYFolder, "");
    EXPECT_TRUE(project.Wenlow.Use);
    EXPECT_EQ(project.Wenlow.WorkFolder, "");
    EXPECT_EQ(project.Wenlow.CRSCode, 0);
}

TEST_F(ProjectFile, LumbraFoldersAreReadOnlyWhenLumbraIsUsed) {
    const std::string folders =
        "SourcePingerSPSFolder=E:\\Pinger\r\nAcousticDataFileFolder=E:\\Acoustic\r\n"
        "SPSReceiverPreplotFolder=E:\\Pre\r\nSPSReceiverPostplotFolder=E:\\Post\r\n";
    // What the record holds before loading. These folders must survive wherever Use reads as
    // false, even when the file lists others.
    const App::ProjectLumbra before = NorthSeaProject().Lumbra;
    const struct {
        const char* name;
        std::string lumbraSection;
        App::ProjectLumbra expected;
    } cases[] = {
        {"no section", "", {false, before.SourcePingerSPSFolder, before.AcousticDataFileFolder,
                            before.SPSReceiverPreplotFolder, before.SPSReceiverPostplotFolder}},
        {"not used", "[LUMBRA]\r\nUse=0\r\n" + folders,
         {false, before.SourcePingerSPSFolder, before.AcousticDataFileFolder, before.SPSReceiverPreplotFolder,
          before.SPSReceiverPostplotFolder}},
        {"used", "[LUMBRA]\r\nUse=1\r\n" + folders, {true, "E:\\Pinger", "E:\\Acoustic", "E:\\Pre", "E:\\Post"}},
        {"used without folders", "[LUMBRA]\r\nUse=2\r\n", {true, "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = "C:\\Corvane\\Project\\lumbra.prj";
        sandbox.WriteFile(path, "[PROJECT]\r\nName=lumbra\r\n" + c.lumbraSection);
        // A new record for each case, since the folders read in the "used" case would otherwise be
        // taken for kept ones in a later case.
        App::ProjectParms project = NorthSeaProject();
        manager.LoadProject(path, project);
        EXPECT_EQ(project.Lumbra.Use, c.expected.Use);
        EXPECT_EQ(project.Lumbra.SourcePingerSPSFolder, c.expected.SourcePingerSPSFolder);
        EXPECT_EQ(project.Lumbra.AcousticDataFileFolder, c.expected.AcousticDataFileFolder);
        EXPECT_EQ(project.Lumbra.SPSReceiverPreplotFolder, c.expected.SPSReceiverPreplotFolder);
        EXPECT_EQ(project.Lumbra.SPSReceiverPostplotFolder, c.expected.SPSReceiverPostplotFolder);
    }
}

TEST_F(ProjectFile, LoadingAMissingFileGivesReaderDefaultsAndCreatesNothing) {
    // A missing file, a missing folder and another drive are treated alike: as a file in which no
    // key is found.
    for (const char* path : {"C:\\Corvane\\Project\\missing.prj", "C:\\Gone\\Project\\missing.prj", "Q:\\x.prj"}) {
        SCOPED_TRACE(path);
        App::ProjectParms project = NorthSeaProject();
        manager.LoadProject(path, project);
        EXPECT_EQ(project.Details.Name, "");
        EXPECT_EQ(project.Orvello.SeqStart, 1);
        EXPECT_EQ(project.Wenlow.CRSCode, 0);
        // Use falls back to false without a file, so the Lumbra folders are not touched and keep
        // the value set above.
        EXPECT_EQ(project.Lumbra.SourcePingerSPSFolder, "D:\\Nodes\\Pinger");
    }
    EXPECT_FALSE(sandbox.Exists("C:\\Corvane\\Project\\missing.prj"));
}

TEST_F(ProjectFile, LoadingLeavesTheFileAsItWas) {
    const std::string path = "C:\\Corvane\\Project\\kept.prj";
    // The section and key are in lower case and the value is padded with spaces, yet Name must
    // read as "kept". The comment and the unknown key would be lost if loading rewrote the file.
    const std::string text = "; written by hand\r\n[project]\r\n  name = kept  \r\nOld=1\r\n";
    sandbox.WriteFile(path, text);
    App::ProjectParms project;
    manager.LoadProject(path, project);
    EXPECT_EQ(project.Details.Name, "kept");
    EXPECT_EQ(sandbox.ReadFile(path), text);
}

}  // namespace
