/*
 * Tests how a TessalyProject chooses its file path and writes itself there, always inside a
 * sandbox. Two helpers fill the project, one with the generated values and one adding two lines
 * and further settings. Results are compared with golden files or read back through
 * App::IniSettings, including updates that must drop line sections the project no longer has. The
 * remaining tests cover path building, a path chosen beforehand, files that cannot be opened, and
 * line counts outside the valid range.
 */
#include "app/companions/tessaly/tessaly_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ini/ini_settings.h"
#include "support/golden.h"
#include "support/sandbox.h"

namespace {

using App::TessalyProject;
using App::WriteResult;

constexpr const char* TessalyFolder = "C:\\Quillfen\\Tessaly";
// Built from TessalyFolder, the Project subfolder, the name set in SetGeneratedValues and the
// extension, so it has to change whenever one of these does.
constexpr const char* GeneratedFile = "C:\\Quillfen\\Tessaly\\Project\\North Sea 3D.knproj";

// The nine values that generation copies from the project record.
void SetGeneratedValues(TessalyProject& project) {
    project.Name = "North Sea 3D";
    project.AcquisitionSystem = 7;
    project.ImportPath = "D:\\Survey\\P2";
    project.DataPath = "D:\\Survey\\Tessaly Database 001";
    project.ExportPath = "D:\\Survey\\SPS Source";
    project.ReportsPath = "D:\\Survey\\Reports";
    project.FBPath = "D:\\Survey\\Acoustic Data";
    project.SPSV2LinenumCol = 3;
    project.SPSV2LinenumLen = 8;
}

// A project as Tessaly itself would hold it: two lines and its own settings.
void SetTwoLineProject(TessalyProject& project) {
    SetGeneratedValues(project);
    project.Version = "5.0";
    project.MaxObsPerAcousticReceiver = 4;
    project.FanModeTailWidth = 150.0;
    project.VirtualShotInterval = 6.25;
    project.DefaultSurveyCRSCode = 23031;
    project.Create2dNodes = true;
    project.StreamerTPX = -1.234;
    project.StreamerTPY = 0.5;
    project.ActiveParameterSets = {"Default", "Deep tow"};
    // Decides how many lines are written. The container holds lines beyond these two, so filling
    // in an entry does not add it to the file.
    project.NumLines = 2;

    auto& first = (*project.lines)[0];
    first.Seq = 7;
    first.Status = 3;
    first.FSP = 1001;
    first.LSP = 2500;
    first.FGSP = 1001;
    first.LGSP = 2499;
    first.DataPath = "D:\\Survey\\Tessaly Database 001\\L0007";
    first.P2File = "D:\\Survey\\P2\\L0007.p2";
    first.P1File = "D:\\Survey\\P1\\L0007.p190";
    first.Name = "L0007";
    first.HasVirtualShots = true;
    first.InputFormat = 2;
    first.ModsDone = true;
    first.DatabaseFormat = 1;
    first.SurveyCRSCode = 23031;

    // Leaves some fields unset, such as Status and P1File, so the golden file also covers their
    // defaults. The shot range runs downwards here, from 2600 to 1100, and must not be swapped.
    auto& second = (*project.lines)[1];
    second.Seq = 8;
    second.FSP = 2600;
    second.LSP = 1100;
    second.FGSP = 2600;
    second.LGSP = 1100;
    second.DataPath = "D:\\Survey\\Tessaly Database 001\\L0008";
    second.P2File = "D:\\Survey\\P2\\L0008.p2";
    second.Name = "L0008";
    second.HasCompasses = true;
    second.DatabaseFormat = 1;
    second.SurveyCRSCode = 23031;
}

TEST(TessalyWriter, ANewFileHoldsTheGeneratedValuesAndEveryDefault) {
    Testing::Sandbox sandbox;
    TessalyProject project(TessalyFolder);
    SetGeneratedValues(project);

    const WriteResult result = project.WriteProjectFile();

    EXPECT_EQ(result.status, WriteResult::Status::Written) << result.reason;
    // The path was not set by the test; writing fills it in from the project name.
    EXPECT_EQ(project.project_file, GeneratedFile);
    Testing::ExpectMatchesGolden(sandbox.ReadFile(GeneratedFile), "app/golden/tessaly/new.knproj");
}

// The function pointer picks how the project is filled, so both cases can share one test body and
// one older file.
struct UpdateCase {
    const char* name;
    void (*setUp)(TessalyProject&);
    const char* expected;
};

class TessalyWriterOverOlderFile : public testing::TestWithParam<UpdateCase> {};

// The older file has twelve lines. A project without lines must remove them all, and one with two
// lines rewrites LINE_0 and LINE_1 and removes the other ten.
TEST_P(TessalyWriterOverOlderFile, UpdatesInPlaceKeepingTessalysOwnKeysAndDroppingSurplusLines) {
    Testing::Sandbox sandbox;
    sandbox.WriteFile(GeneratedFile, Testing::ReadTestData("app/golden/tessaly/older.knproj.in"));
    TessalyProject project(TessalyFolder);
    GetParam().setUp(project);

    const WriteResult result = project.WriteProjectFile();

    EXPECT_EQ(result.status, WriteResult::Status::Written) << result.reason;
    Testing::ExpectMatchesGolden(sandbox.ReadFile(GeneratedFile), GetParam().expected);
}

// The last argument turns each case's name into part of the test name, so those names may contain
// no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, TessalyWriterOverOlderFile,
    testing::Values(UpdateCase{"GeneratedProjectRemovesAllTwelveLines", SetGeneratedValues,
                               "app/golden/tessaly/older_generated.knproj"},
                    UpdateCase{"TwoLinesAreRewrittenAndTheTenBeyondRemoved", SetTwoLineProject,
                               "app/golden/tessaly/older_two_lines.knproj"}),
    [](const testing::TestParamInfo<UpdateCase>& info) { return std::string(info.param.name); });

TEST(TessalyWriter, TheWrittenFileReadsBackThroughTheStore) {
    Testing::Sandbox sandbox;
    TessalyProject project(TessalyFolder);
    SetTwoLineProject(project);
    ASSERT_TRUE(project.WriteProjectFile());

    // The fallbacks in the reads below differ from the expected values, -1 for numbers and the
    // opposite for flags, so a missing key fails instead of passing by chance.
    App::IniSettings store(GeneratedFile);
    EXPECT_EQ(store.ReadString("PROJECT_DETAILS", "Name", ""), "North Sea 3D");
    EXPECT_EQ(store.ReadInteger("PROJECT_DETAILS", "AcquisitionSystem", -1), 7);
    EXPECT_EQ(store.ReadInteger("PROJECT_DETAILS", "NumLines", -1), 2);
    EXPECT_EQ(store.ReadString("PROJECT_PATHS", "FBPath", ""), "D:\\Survey\\Acoustic Data");
    EXPECT_EQ(store.ReadInteger("SPS", "SPSV2LinenumCol", -1), 3);
    EXPECT_EQ(store.ReadInteger("SPS", "SPSV2LinenumLen", -1), 8);
    EXPECT_TRUE(store.ReadBool("MISC", "Create2dNodes", false));
    EXPECT_FALSE(store.ReadBool("MISC", "AdjustAllShots", true));
    EXPECT_EQ(store.ReadStringList("MISC", "ActiveParameterSets"), (std::vector<std::string>{"Default", "Deep tow"}));
    EXPECT_EQ(store.ReadString("LINE_0", "P1File", ""), "D:\\Survey\\P1\\L0007.p190");
    EXPECT_EQ(store.ReadInteger("LINE_0", "Status", -1), 3);
    EXPECT_TRUE(store.ReadBool("LINE_1", "HasCompasses", false));
    EXPECT_FALSE(store.ReadBool("LINE_1", "HasVirtualShots", true));
    EXPECT_FALSE(store.SectionExists("LINE_2"));
}

struct PathCase {
    const char* projectName;
    const char* expectedPath;
};

// Characters that Windows forbids in file names each become an underscore, so Survey:A/1 gives
// Survey_A_1. The reserved device name con is wrapped in underscores instead, giving _con_.
TEST(TessalyProjectFilePath, IsTheValidFileNameWithTheTessalyExtensionInTheProjectFolder) {
    const PathCase cases[] = {
        {"North Sea 3D", "C:\\Quillfen\\Tessaly\\Project\\North Sea 3D.knproj"},
        {"Survey:A/1", "C:\\Quillfen\\Tessaly\\Project\\Survey_A_1.knproj"},
        {"con", "C:\\Quillfen\\Tessaly\\Project\\_con_.knproj"},
        {"a<b>c|d?e*f\"g\\h", "C:\\Quillfen\\Tessaly\\Project\\a_b_c_d_e_f_g_h.knproj"},
    };
    const TessalyProject project(TessalyFolder);
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.projectName);
        EXPECT_EQ(project.ProjectFilePath(c.projectName), c.expectedPath);
    }
}

TEST(TessalyWriter, WritesAtAProjectFileAlreadyChosenRatherThanAtTheNamedPath) {
    Testing::Sandbox sandbox;
    TessalyProject project(TessalyFolder);
    SetGeneratedValues(project);
    project.project_file = "D:\\Elsewhere\\Chosen.knproj";

    ASSERT_TRUE(project.WriteProjectFile());

    EXPECT_TRUE(sandbox.Exists("D:\\Elsewhere\\Chosen.knproj"));
    EXPECT_FALSE(sandbox.Exists(GeneratedFile));
}

TEST(TessalyWriter, AFileThatCannotBeOpenedIsReportedNotWrittenAndNothingIsCreated) {
    Testing::Sandbox sandbox;
    // Creates the folder C:\Busy by putting a file in it, so the second path below names a folder
    // and cannot be opened as a file.
    sandbox.WriteFile("C:\\Busy\\Placeholder.txt", "");
    const char* unopenable[] = {"Q:\\Survey.knproj", "C:\\Busy"};
    for (const char* path : unopenable) {
        SCOPED_TRACE(path);
        TessalyProject project(TessalyFolder);
        SetGeneratedValues(project);
        project.project_file = path;

        const WriteResult result = project.WriteProjectFile();

        EXPECT_EQ(result.status, WriteResult::Status::NotWritten);
        EXPECT_FALSE(result.reason.empty());
    }
    // The generated values mention folders on D, but they are only text in the project and must
    // not be created. The next check shows that the writer does not fall back to the default path
    // either.
    EXPECT_TRUE(std::filesystem::is_empty(sandbox.Drive('D')));
    EXPECT_FALSE(sandbox.Exists("C:\\Quillfen"));
    EXPECT_TRUE(std::filesystem::is_directory(sandbox.Host("C:\\Busy")));
}

struct LineCountCase {
    int32_t numLines;
    int32_t writtenCount;
};

TEST(TessalyWriter, ALineCountOutsideTheProjectsLinesIsWrittenAsTheNearestBound) {
    // 1500 is cut to TessalyMaxLines and -3 is raised to 0.
    const LineCountCase cases[] = {{1500, App::TessalyMaxLines}, {-3, 0}};
    for (const LineCountCase& c : cases) {
        SCOPED_TRACE(c.numLines);
        // A new sandbox for each case, so the second one does not find the sections that the first
        // has written.
        Testing::Sandbox sandbox;
        TessalyProject project(TessalyFolder);
        SetGeneratedValues(project);
        project.NumLines = c.numLines;

        ASSERT_TRUE(project.WriteProjectFile());

        App::IniSettings store(GeneratedFile);
        EXPECT_EQ(store.ReadInteger("PROJECT_DETAILS", "NumLines", -1), c.writtenCount);
        // Checks the last section that should exist. For a count of 0 this asks for LINE_-1, which
        // must be absent, and the next line then checks that LINE_0 is absent too.
        EXPECT_EQ(store.SectionExists("LINE_" + std::to_string(c.writtenCount - 1)), c.writtenCount > 0);
        EXPECT_FALSE(store.SectionExists("LINE_" + std::to_string(c.writtenCount)));
    }
}

TEST(TessalyWriter, ADamagedOldLineCountStillRemovesTheOldLineSections) {
    Testing::Sandbox sandbox;
    // The stored count is the largest 32-bit signed value, so it cannot serve as a plain loop
    // bound. Sections exist only at 0 and 999, so the removal must not stop at the first gap
    // either.
    sandbox.WriteFile(GeneratedFile,
                      "[PROJECT_DETAILS]\r\nNumLines=2147483647\r\n\r\n[LINE_0]\r\nSeq=1\r\n\r\n"
                      "[LINE_999]\r\nSeq=1000\r\n\r\n");
    TessalyProject project(TessalyFolder);
    SetGeneratedValues(project);

    ASSERT_TRUE(project.WriteProjectFile());

    App::IniSettings store(GeneratedFile);
    EXPECT_FALSE(store.SectionExists("LINE_0"));
    EXPECT_FALSE(store.SectionExists("LINE_999"));
}

}  // namespace
