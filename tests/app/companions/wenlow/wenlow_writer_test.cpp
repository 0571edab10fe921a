#include "app/companions/wenlow/wenlow_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/ini/ini_settings.h"
#include "support/golden.h"
#include "support/sandbox.h"

namespace {

const std::string WenlowFolder = "C:\\Quillfen\\Wenlow";
const std::string ProjectFile = "C:\\Quillfen\\Wenlow\\Project\\North Sea 3D.prj";

// ProjectFile ends in this project_name plus .prj, so the two must be changed together.
App::wenlow_project_struct NorthSea() {
    App::wenlow_project_struct project;
    project.crs_code = 23031;
    project.station_file = "D:\\North Sea 3D\\Wenlow\\stations.stn";
    project.work_folder = "D:\\North Sea 3D\\Wenlow";
    project.project_name = "North Sea 3D";
    return project;
}

TEST(WenlowProjectManager, NewFileHoldsTheProjectSection) {
    Testing::Sandbox sandbox;

    const App::WriteResult result = App::WenlowProjectManager(WenlowFolder).WriteProjectFile(NorthSea());

    EXPECT_EQ(result.status, App::WriteResult::Status::Written);
    Testing::ExpectMatchesGolden(sandbox.ReadFile(ProjectFile), "app/golden/wenlow/new.prj");
}

TEST(WenlowProjectManager, ExistingFileKeepsItsOtherKeysAndSections) {
    Testing::Sandbox sandbox;
    sandbox.WriteFile(ProjectFile, Testing::ReadTestData("app/golden/wenlow/update.in.prj"));

    const App::WriteResult result = App::WenlowProjectManager(WenlowFolder).WriteProjectFile(NorthSea());

    EXPECT_EQ(result.status, App::WriteResult::Status::Written);
    Testing::ExpectMatchesGolden(sandbox.ReadFile(ProjectFile), "app/golden/wenlow/update.expected.prj");
}

TEST(WenlowProjectManager, FileIsNamedAfterTheProjectMadeAValidFileName) {
    struct Case {
        const char* projectName;
        const char* fileName;
    };
    // Characters that a Windows file name cannot hold turn into one underscore each, so Survey:A/1
    // becomes Survey_A_1. CON is a reserved device name and gets an underscore on both sides.
    const Case cases[] = {
        {"North Sea 3D", "North Sea 3D.prj"},
        {"Survey:A/1", "Survey_A_1.prj"},
        {"CON", "_CON_.prj"},
        {"a|b*c?", "a_b_c_.prj"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.projectName);
        Testing::Sandbox sandbox;
        const App::WenlowProjectManager manager(WenlowFolder);
        App::wenlow_project_struct project = NorthSea();
        project.project_name = c.projectName;
        const std::string expectedPath = WenlowFolder + "\\Project\\" + c.fileName;

        EXPECT_EQ(manager.ProjectFilePath(c.projectName), expectedPath);
        EXPECT_TRUE(manager.WriteProjectFile(project));
        EXPECT_TRUE(sandbox.Exists(expectedPath));
    }
}

TEST(WenlowProjectManager, ValuesAreWrittenAsTheyStand) {
    struct Case {
        int32_t crsCode;
        const char* stationFile;
        const char* workFolder;
        const char* expectedText;
    };
    // Blanks at the ends of a value reach the file untouched, as in " st.stn" and "W ", and an
    // empty value still gets its key.
    const Case cases[] = {
        {0, "", "", "[PROJECT]\r\nCRS_Code=0\r\nStationFile=\r\nWorkFolder=\r\n\r\n"},
        {-4326, " st.stn", "W ", "[PROJECT]\r\nCRS_Code=-4326\r\nStationFile= st.stn\r\nWorkFolder=W \r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crsCode);
        Testing::Sandbox sandbox;
        App::wenlow_project_struct project = NorthSea();
        project.crs_code = c.crsCode;
        project.station_file = c.stationFile;
        project.work_folder = c.workFolder;

        ASSERT_TRUE(App::WenlowProjectManager(WenlowFolder).WriteProjectFile(project));

        EXPECT_EQ(sandbox.ReadFile(ProjectFile), c.expectedText);
        App::IniSettings store(ProjectFile);
        // The default of 1 differs from both expected codes, so a key that is not found fails the
        // check.
        EXPECT_EQ(store.ReadInteger("PROJECT", "CRS_Code", 1), c.crsCode);
    }
}

TEST(WenlowProjectManager, FileThatCannotBeOpenedIsNotWrittenAndSaysWhy) {
    Testing::Sandbox sandbox;

    const App::WriteResult result = App::WenlowProjectManager("Q:\\Wenlow").WriteProjectFile(NorthSea());

    EXPECT_EQ(result.status, App::WriteResult::Status::NotWritten);
    EXPECT_FALSE(result.reason.empty());
    // A failed write must not bring the absent drive into being on the host.
    EXPECT_FALSE(std::filesystem::exists(sandbox.Drive('Q')));
}

}  // namespace
