/*
 * Tests writing an Orvello project file in a sandbox: new files, updates in place, the backup
 * beside the file and the ways a write can fail. A successful update first saves the old bytes
 * under the same name plus .bak and then changes the file. Golden files check the full text, and
 * reading back through App::IniSettings checks single values. The failure tests each block one
 * stage, opening, backup or final save, and then check the status, the reason and that the old
 * content is still there.
 */
#include "app/companions/orvello/orvello_writer.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include "support/held_open_win32.h"
#else
#include <sys/resource.h>

#include <csignal>
#endif

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/companions/orvello/orvello_project_setup.h"
#include "app/ini/ini_settings.h"
#include "platform/file_system.h"
#include "support/golden.h"
#include "support/sandbox.h"

namespace {

using App::WriteResult;

class OrvelloWriterTest : public ::testing::Test {
protected:
    Testing::Sandbox sandbox;
    const std::string path = "C:\\Quillfen\\Orvello\\Project\\Survey A.prj";
    App::orvello_parm_struct parm = NewProject();

    // NameProjectFiles receives only the record, so Projectfolder has to be filled in before that
    // call.
    static App::orvello_parm_struct NewProject() {
        App::orvello_parm_struct parm;
        parm.Projectfolder = "D:\\Surveys\\A";
        for (std::string* folder : {&parm.P190Compfile1, &parm.P190Compfile2, &parm.P190Replayfile1,
                                    &parm.P190Replayfile2, &parm.P190Shapefile, &parm.P190Extractfile,
                                    &parm.Convertdir})
            *folder = parm.Projectfolder;
        parm.Seqstart = 5;
        parm.Seqlen = 4;
        parm.Seqfromright = false;
        App::NameProjectFiles(parm);
        return parm;
    }
};

TEST_F(OrvelloWriterTest, ANewFileHoldsEverySectionInOrderWithItsDefaults) {
    EXPECT_EQ(App::WriteProjectFile(path, parm).status, WriteResult::Status::Written);

    Testing::ExpectMatchesGolden(sandbox.ReadFile(path), "app/golden/orvello/new_project.ini");
    // There were no old bytes to keep, so a first write must not leave a backup.
    EXPECT_FALSE(sandbox.Exists(path + ".bak"));
}

TEST_F(OrvelloWriterTest, AnExistingFileIsUpdatedInPlaceAfterABackupOfItsOldBytes) {
    const std::string old = Testing::ReadTestData("app/golden/orvello/existing_project.in");
    sandbox.WriteFile(path, old);

    EXPECT_EQ(App::WriteProjectFile(path, parm).status, WriteResult::Status::Written);

    Testing::ExpectMatchesGolden(sandbox.ReadFile(path), "app/golden/orvello/existing_project_updated.ini");
    EXPECT_EQ(sandbox.ReadFile(path + ".bak"), old);
}

TEST_F(OrvelloWriterTest, TheBackupHoldsOnlyTheLatestPreviousVersion) {
    sandbox.WriteFile(path, "[GENERAL]\r\nProjectfolder=C:\\Oldest\r\n\r\n");
    ASSERT_TRUE(App::WriteProjectFile(path, parm));
    // The first write has already put the oldest content into the backup. Keeping its result here
    // lets the last check show that the second write replaced that backup instead of keeping the
    // oldest one.
    const std::string firstWritten = sandbox.ReadFile(path);

    parm.Projectfolder = "D:\\Surveys\\B";
    ASSERT_TRUE(App::WriteProjectFile(path, parm));

    EXPECT_EQ(sandbox.ReadFile(path + ".bak"), firstWritten);
}

TEST_F(OrvelloWriterTest, WhatIsWrittenReadsBackThroughTheStore) {
    // Each entry gives file name, plot flag, colour and purpose in that order. The colour 0x00FF00
    // is written in decimal, as 65280, and the two entries give the count 2 under both count keys.
    parm.ReplayGraphicsAttributes = {{"D:\\Maps\\coast.shp", true, 0x00FF00, 1}, {"D:\\Maps\\grid.dxf", false, 7, 2}};
    parm.SplitRecentProjectFiles = {"D:\\Split\\one.spl", "D:\\Split\\two.spl"};
    parm.Replaywinparms = {.top = 10, .left = -20, .height = 300, .width = 500, .state = 2, .visible = false};
    // Has both a day part and a time part, so losing either one would show when the value is read
    // back.
    parm.UpgradeReminder = Utils::ZeroDateTime() + std::chrono::days(46000) + std::chrono::hours(13);
    parm.ReplaycoastlineMinLon = -7;
    // Written with two decimals, so 2.345 becomes 2.35, whereas the longitude -7 gets three and
    // becomes -7.000.
    parm.QcFeatherTolerance = 2.345;
    parm.Runlaccompare = true;
    ASSERT_TRUE(App::WriteProjectFile(path, parm));

    App::IniSettings store(path);
    struct Expected {
        const char* section;
        const char* key;
        const char* text;
    };
    const Expected rows[] = {
        {"GENERAL", "Seqstart", "5"},
        {"QC", "Runlaccompare", "1"},
        {"QC", "QcFeatherTolerance", "2.35"},
        {"REPLAY", "Replaynumgraphicsfiles", "2"},
        {"REPLAY", "ReplayGraphicsAttributes_Count", "2"},
        {"REPLAY", "ReplayGraphicsAttributes_0_Filename", "D:\\Maps\\coast.shp"},
        {"REPLAY", "ReplayGraphicsAttributes_0_Plot", "1"},
        {"REPLAY", "ReplayGraphicsAttributes_0_Colour", "65280"},
        {"REPLAY", "ReplayGraphicsAttributes_1_Purpose", "2"},
        {"REPLAY", "ReplaycoastlineMinLon", "-7.000"},
        {"REPLAY", "Replaywinparms_Left", "-20"},
        {"REPLAY", "Replaywinparms_State", "2"},
        {"REPLAY", "Replaywinparms_Visible", "0"},
    };
    for (const Expected& row : rows) {
        SCOPED_TRACE(std::string(row.section) + "/" + row.key);
        EXPECT_EQ(store.ReadString(row.section, row.key, "missing"), row.text);
    }
    // The flag belongs to the QC section, as the table above checks; a second copy under COMPARE
    // would be wrong.
    EXPECT_FALSE(store.KeyExists("COMPARE", "Runlaccompare"));
    EXPECT_EQ(store.ReadStringList("SPLIT_FILES", "SplitRecentProjectFiles"), parm.SplitRecentProjectFiles);
    // The fallback is the current time, so a missing key cannot pass for the stored date.
    EXPECT_EQ(store.ReadDateTime("GENERAL", "UpgradeReminder", Utils::Now()), parm.UpgradeReminder);
}

TEST_F(OrvelloWriterTest, AStoreThatCannotOpenWritesNothing) {
    const std::string unmapped = "Q:\\Orvello\\Project\\Survey A.prj";

    const WriteResult result = App::WriteProjectFile(unmapped, parm);

    EXPECT_EQ(result.status, WriteResult::Status::NotWritten);
    EXPECT_NE(result.reason, "");
    EXPECT_FALSE(Platform::FileExists(unmapped));
    // Checks the folder too, because creating the path before failing to open the file would
    // already leave a trace.
    EXPECT_FALSE(Platform::FolderExists("Q:\\Orvello"));
}

TEST_F(OrvelloWriterTest, AFailedBackupLeavesTheFileUntouchedAndNamesFileAndReason) {
    const std::string old = "[GENERAL]\r\nProjectfolder=C:\\Old\r\n";
    sandbox.WriteFile(path, old);
    std::filesystem::create_directories(sandbox.Host(path + ".bak"));  // a folder cannot be replaced by a file

    const WriteResult result = App::WriteProjectFile(path, parm);

    EXPECT_EQ(result.status, WriteResult::Status::BackupFailed);
    EXPECT_NE(result.reason.find(path + ".bak"), std::string::npos) << result.reason;
    // The path has 40 characters, so the reason needs more than 82; the bare backup name would not
    // be enough.
    EXPECT_GT(result.reason.size(), path.size() * 2 + 2) << "no reason given: " << result.reason;
    EXPECT_EQ(sandbox.ReadFile(path), old);
}

TEST_F(OrvelloWriterTest, AFailedFinalSaveIsReportedAsNotWritten) {
    const std::string old = "[USER_TOOLS]\r\nTool_0=notepad.exe\r\n\r\n";
    sandbox.WriteFile(path, old);

#ifdef _WIN32
    // Another program holds the file open: it may be read and backed up, not replaced.
    const Testing::HeldOpen otherProgram(sandbox.Host(path));
    const WriteResult result = App::WriteProjectFile(path, parm);
#else
    // Room for the old file and its backup, not for the whole project.
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Exceeding the size limit raises SIGXFSZ, which ends the process by default. Ignoring it
    // first makes the write fail with an error that the writer can report.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = saved;
    // Only the soft limit is lowered, so the process may raise it again afterwards. The old file
    // is 36 bytes long, so it and its backup fit within 1024 bytes.
    tiny.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &tiny);
    const WriteResult result = App::WriteProjectFile(path, parm);
    // The limit holds for the whole process, so it is lifted before any check, and the signal
    // handler is put back only after that.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
#endif

    EXPECT_EQ(result.status, WriteResult::Status::NotWritten);
    EXPECT_NE(result.reason, "");
    EXPECT_EQ(sandbox.ReadFile(path), old);
}

}  // namespace
