/*
 * Runs ProjectManager::CreateProjectFiles from ticked programs to written files, data folders and
 * messages. Before a run a test ticks programs, places existing files in the sandbox and queues
 * the answers to the overwrite questions; afterwards it reads the recorded messages in order,
 * questions first and the summary last. The result tells a complete run (AllWritten) from one with
 * something declined or failed (NotAllWritten) and one broken off by a failed backup (Stopped).
 * The programs are handled in one order, Tessaly, Orvello, Kestrin, Lumbra, Draymor, Wenlow, and
 * many checks address messages and paths by position in it.
 */
#include <gtest/gtest.h>

#include "app/project/project_manager.h"
#include "support/sandbox.h"
#include "support/scripted_presenter.h"

namespace {

using App::ProjectParms;
using Testing::RecordedMessage;

class ProjectGeneration : public ::testing::Test {
protected:
    ProjectGeneration() {
        // Assigned by position in the order of the ProgramFolders fields, where Orvello comes
        // fifth, not second as in the generation order.
        folders = {"C:\\Quillfen\\Tessaly", "C:\\Quillfen\\Kestrin", "C:\\Quillfen\\Lumbra", "C:\\Quillfen\\Draymor",
                   "C:\\Quillfen\\Orvello", "C:\\Quillfen\\Wenlow",  "C:\\Quillfen\\Hollin"};
        project.Details.Name = "Survey1";
        project.Details.Folder = "D:\\Surveys\\Survey1";
    }

    // The number is a position in the generation order, from 0 for Tessaly to 5 for Wenlow, and
    // not one of the App::pt constants. A negative number ticks all six. Ticks set earlier are
    // overwritten, so a test that wants a second program sets its Use after this call.
    void TickOnly(int program) {
        bool* uses[] = {&project.Tessaly.Use, &project.Orvello.Use, &project.Kestrin.Use,
                        &project.Lumbra.Use,  &project.Draymor.Use, &project.Wenlow.Use};
        for (int i = 0; i < 6; ++i) *uses[i] = (program < 0 || i == program);
    }

    void TickAll() { TickOnly(-1); }

    // In the same order as the pointers in TickOnly, so paths[2] belongs to program 2, Kestrin.
    // The paths are worked out anew on each call and follow later changes to the project's name or
    // the folders.
    std::vector<std::string> AllPaths() const {
        return {manager.ProgramFilePath(App::ptTessaly, project, folders.Tessaly), manager.ProgramFilePath(App::ptOrvello, project, folders.Orvello),
                manager.ProgramFilePath(App::ptKestrin, project, folders.Kestrin), manager.ProgramFilePath(App::ptLumbra, project, folders.Lumbra),
                manager.ProgramFilePath(App::ptDraymor, project, folders.Draymor), manager.ProgramFilePath(App::ptWenlow, project, folders.Wenlow)};
    }

    Testing::Sandbox sandbox;
    Testing::ScriptedPresenter presenter;
    App::ProjectManager manager;
    App::ProgramFolders folders;
    ProjectParms project;
};

TEST_F(ProjectGeneration, PathsLieInEachProgramsProjectFolder) {
    // The colon cannot stand in a file name and becomes an underscore, while the extension depends
    // on the program.
    project.Details.Name = "a:b";
    // The folder comes from the argument, not from the fixture's folders.
    EXPECT_EQ(manager.ProgramFilePath(App::ptLumbra, project, "C:\\P"), "C:\\P\\Project\\a_b.lumx");
    EXPECT_EQ(AllPaths(), (std::vector<std::string>{
                              "C:\\Quillfen\\Tessaly\\Project\\a_b.knproj", "C:\\Quillfen\\Orvello\\Project\\a_b.prj",
                              "C:\\Quillfen\\Kestrin\\Project\\a_b.prj", "C:\\Quillfen\\Lumbra\\Project\\a_b.lumx",
                              "C:\\Quillfen\\Draymor\\Project\\a_b.dryx", "C:\\Quillfen\\Wenlow\\Project\\a_b.prj"}));
}

TEST_F(ProjectGeneration, TheSummaryListsEachWrittenFileInProgramOrder) {
    struct Case {
        int program;  // -1: all six
        std::string summary;
    };
    // Draymor is ticked in both cases, so this one path serves for the check that a file was
    // really written.
    const std::string d = "C:\\Quillfen\\Draymor\\Project\\Survey1.dryx";
    // The texts are compared exactly. The Draymor and Wenlow paths are followed by a blank before
    // the line break, the other four are not.
    const Case cases[] = {
        {4, "The following project files have been created:\n\nDraymor: \n" + d + " \n\n"},
        {-1,
         "The following project files have been created:\n\n"
         "Tessaly: \nC:\\Quillfen\\Tessaly\\Project\\Survey1.knproj\n\n"
         "Orvello: \nC:\\Quillfen\\Orvello\\Project\\Survey1.prj\n\n"
         "Kestrin: \nC:\\Quillfen\\Kestrin\\Project\\Survey1.prj\n\n"
         "Lumbra: \nC:\\Quillfen\\Lumbra\\Project\\Survey1.lumx\n\n"
         "Draymor: \n" + d + " \n\n"
         "Wenlow: \nC:\\Quillfen\\Wenlow\\Project\\Survey1.prj \n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        // This sandbox and presenter take over from the fixture's for one case. Without a new
        // sandbox the second case would find the Draymor file of the first and ask whether to
        // overwrite it, and the single expected message would become two.
        Testing::Sandbox fresh;
        Testing::ScriptedPresenter messages;
        TickOnly(c.program);
        EXPECT_EQ(manager.CreateProjectFiles(project, folders), App::GenerationResult::AllWritten);
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Information);
        EXPECT_EQ(messages.Messages()[0].buttons, App::mbOK);
        EXPECT_EQ(messages.Messages()[0].text, c.summary);
        EXPECT_TRUE(fresh.Exists(d));
    }
}

TEST_F(ProjectGeneration, DecliningEveryOverwriteWritesNothingButStillCreatesTheFolders) {
    TickAll();
    for (const std::string& path : AllPaths()) sandbox.WriteFile(path, "old");
    // One answer for each of the six questions, queued before the run because the questions are
    // asked while it is under way.
    for (int i = 0; i < 6; ++i) presenter.Answer(App::idNo);
    EXPECT_EQ(manager.CreateProjectFiles(project, folders), App::GenerationResult::NotAllWritten);
    // Six questions and the closing summary.
    ASSERT_EQ(presenter.Messages().size(), 7u);
    EXPECT_EQ(presenter.Messages()[0].text,
              "Tessaly project file already exists:\n\n    C:\\Quillfen\\Tessaly\\Project\\Survey1.knproj\n\n"
              "Do you want to overwrite it?");
    EXPECT_EQ(presenter.Messages()[0].kind, App::MessageKind::Warning);
    EXPECT_EQ(presenter.Messages()[0].buttons, App::mbYesNo);
    EXPECT_EQ(presenter.Messages()[6].text, "No project files were created.");
    EXPECT_EQ(presenter.Messages()[6].kind, App::MessageKind::Information);
    for (const std::string& path : AllPaths()) {
        EXPECT_EQ(sandbox.ReadFile(path), "old") << path;
        // The backup belongs to the overwriting, so a declined file gets none.
        EXPECT_FALSE(sandbox.Exists(path + "._bak")) << path;
    }
    // Declining concerns the project files; the data folders are created all the same.
    EXPECT_TRUE(sandbox.Exists("D:\\Surveys\\Survey1"));
}

TEST_F(ProjectGeneration, TheOverwriteQuestionCarriesExactlyTheChangesTheRunThenMakes) {
    TickAll();
    // Holds an entry in a foreign section and an unknown key in [PROJECT], so that the comparison
    // has something to report as unchanged or removed.
    const std::string old = "[Crew]\r\nTuned=1\r\n[PROJECT]\r\nName=Old\r\n";
    for (const std::string& path : AllPaths()) sandbox.WriteFile(path, old);
    for (int i = 0; i < 6; ++i) presenter.Answer(App::idYes);
    ASSERT_EQ(manager.CreateProjectFiles(project, folders), App::GenerationResult::AllWritten);
    ASSERT_EQ(presenter.Messages().size(), 7u);
    // The same index is used for path and message, which holds because the questions come in the
    // order of AllPaths and all six files exist.
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string path = AllPaths()[i];
        SCOPED_TRACE(path);
        // Rebuilds the preview from the old text and the file as it is after the run. Equal
        // details mean that the question announced what was then done, neither more nor less.
        App::ProgramPreview written;
        written.status = App::ProgramPreview::Status::Overwrite;
        written.comparison = App::CompareIniFiles(old, sandbox.ReadFile(path));
        EXPECT_FALSE(written.comparison.changes.empty());
        EXPECT_EQ(presenter.Messages()[i].details, App::ChangeDetails(written));
    }
    // For Wenlow the three project keys are added, and Tuned and Name stay, which gives the 2
    // unchanged. StationFile and WorkFolder are empty in this project and are listed nevertheless.
    EXPECT_EQ(presenter.Messages()[5].details,
              "3 changes, 2 unchanged\n[PROJECT]\n    added CRS_Code=4326\n    added StationFile=\n    added WorkFolder=");
    EXPECT_EQ(presenter.Messages()[6].details, "") << "the summary has no details";
}

TEST_F(ProjectGeneration, OverwritingKeepsOnlyTheLatestPreviousFileAsBackup) {
    TickOnly(5);
    const std::string path = manager.ProgramFilePath(App::ptWenlow, project, folders.Wenlow);
    sandbox.WriteFile(path, "[PROJECT]\r\nFirst=1\r\n");
    presenter.Answer(App::idYes);
    ASSERT_EQ(manager.CreateProjectFiles(project, folders), App::GenerationResult::AllWritten);
    // Kept for the comparison after the second run. It differs from the first file, which lacked
    // the Wenlow keys, so a backup left over from the first run would not match it.
    const std::string afterFirst = sandbox.ReadFile(path);
    EXPECT_NE(afterFirst.find("First=1"), std::string::npos) << "unknown keys survive the update in place";
    // The second run finds the file of the first and asks again, so it needs an answer of its own.
    presenter.Answer(App::idYes);
    ASSERT_EQ(manager.CreateProjectFiles(project, folders), App::GenerationResult::AllWritten);
    EXPECT_EQ(sandbox.ReadFile(path + "._bak"), afterFirst);
}

TEST_F(ProjectGeneration, TheDataFolderTreeFollowsTheTickedPrograms) {
    TickAll();
    // Has to follow TickAll, which would tick Lumbra again. Its data folder is still set below, to
    // show that the tick decides and not the path.
    project.Lumbra.Use = false;
    project.Tessaly.P2Folder = "D:\\Surveys\\Survey1\\P2";
    project.Orvello.ProjectFolder = "D:\\Surveys\\Survey1\\P1";
    // This is the path of a file: the folder Scan Reports is created for it, but not the report
    // itself.
    project.Kestrin.ScanReportFile = "D:\\Surveys\\Survey1\\Scan Reports\\scan_report.txt";
    project.Lumbra.AcousticDataFileFolder = "D:\\Surveys\\Survey1\\Acoustic Data";
    project.Wenlow.WorkFolder = "D:\\Surveys\\Survey1\\Wenlow";
    manager.CreateProjectFiles(project, folders);
    // Orvello's project folder P1 brings four subfolders with it: Database, Reports, Output and
    // Configs.
    for (const char* created : {"P2", "P1", "P1\\Database", "P1\\Reports", "P1\\Output", "P1\\Configs", "Scan Reports",
                                "Wenlow"})
        EXPECT_TRUE(sandbox.Exists(std::string("D:\\Surveys\\Survey1\\") + created)) << created;
    EXPECT_FALSE(sandbox.Exists("D:\\Surveys\\Survey1\\Acoustic Data")) << "Lumbra is not ticked";
    EXPECT_FALSE(sandbox.Exists("D:\\Surveys\\Survey1\\Scan Reports\\scan_report.txt"));
}

TEST_F(ProjectGeneration, AnEmptyProjectFolderWritesTheFilesButCreatesNoFolder) {
    TickAll();
    project.Details.Folder = "";
    // A data folder that could be created, so its absence afterwards is due to the empty project
    // folder.
    project.Draymor.SEGYFolder = "D:\\Elsewhere\\SEGY";
    EXPECT_EQ(manager.CreateProjectFiles(project, folders), App::GenerationResult::AllWritten);
    ASSERT_EQ(presenter.Messages().size(), 1u);
    EXPECT_EQ(presenter.Messages()[0].kind, App::MessageKind::Information);
    EXPECT_FALSE(sandbox.Exists("D:\\Elsewhere"));
    for (const std::string& path : AllPaths()) EXPECT_TRUE(sandbox.Exists(path)) << path;
}

TEST_F(ProjectGeneration, AFolderThatCannotBeCreatedIsReportedAndTheRestGoesOn) {
    TickOnly(4);
    project.Kestrin.Use = true;
    // An empty path must lead neither to a folder nor to an error message.
    project.Kestrin.ScanReportFile = "";
    // The sandbox has no drive Q:, so this folder fails, while the output folder on D: has to be
    // created in spite of it.
    project.Draymor.SEGYFolder = "Q:\\SEGY";
    project.Draymor.OutputFolder = "D:\\Surveys\\Survey1\\FBPicks";
    EXPECT_EQ(manager.CreateProjectFiles(project, folders), App::GenerationResult::NotAllWritten)
        << "a folder that was not made is no success";
    // The failure is reported twice: at once as an error, then again in the summary, which turns
    // into a warning and adds the reason.
    ASSERT_EQ(presenter.Messages().size(), 2u);
    EXPECT_EQ(presenter.Messages()[0].kind, App::MessageKind::Error);
    EXPECT_EQ(presenter.Messages()[0].text, "Unable to create folder:\n\n    Q:\\SEGY");
    EXPECT_EQ(presenter.Messages()[1].kind, App::MessageKind::Warning);
    // Compared from the end, because the list of written files comes before it.
    EXPECT_TRUE(presenter.Messages()[1].text.ends_with(
        "The following folders could not be created:\n\n    Q:\\SEGY\nThe drive Q: does not exist.\n\n"))
        << presenter.Messages()[1].text;
    EXPECT_TRUE(sandbox.Exists("D:\\Surveys\\Survey1\\FBPicks"));
}

TEST_F(ProjectGeneration, AFileThatCouldNotBeWrittenIsListedApartWithItsReason) {
    TickOnly(0);
    project.Draymor.Use = true;
    folders.Tessaly = "Q:\\Quillfen\\Tessaly";
    EXPECT_EQ(manager.CreateProjectFiles(project, folders), App::GenerationResult::NotAllWritten);
    // The file on the absent drive raises no question and no message of its own; its failure
    // appears in the summary.
    ASSERT_EQ(presenter.Messages().size(), 1u);
    const RecordedMessage& summary = presenter.Messages()[0];
    EXPECT_EQ(summary.kind, App::MessageKind::Warning);
    // Finding the text at position 0 makes this a test of how the summary begins: the written
    // files come before the failed ones.
    EXPECT_EQ(summary.text.rfind("The following project files have been created:\n\nDraymor: \n", 0), 0u)
        << summary.text;
    const std::string failed = "The following project files could not be written:\n\nTessaly: \n"
                               "Q:\\Quillfen\\Tessaly\\Project\\Survey1.knproj\n";
    EXPECT_NE(summary.text.find(failed), std::string::npos) << summary.text;
    // The first and last "Q:" differ if there are at least two: one in the path, the other in the
    // reason.
    EXPECT_NE(summary.text.find("Q:"), summary.text.rfind("Q:")) << "the reason names the missing drive";
}

TEST_F(ProjectGeneration, NothingWrittenAndOneFailureSaysSoAsAWarning) {
    TickOnly(3);
    folders.Lumbra = "Q:\\Lumbra";
    EXPECT_EQ(manager.CreateProjectFiles(project, folders), App::GenerationResult::NotAllWritten);
    ASSERT_EQ(presenter.Messages().size(), 1u);
    EXPECT_EQ(presenter.Messages()[0].kind, App::MessageKind::Warning);
    // With no file written the opening sentence changes, but the failed file is still listed after
    // it.
    EXPECT_EQ(presenter.Messages()[0].text.rfind("No project files were created.\n\n"
                                                 "The following project files could not be written:\n\nLumbra: \n"
                                                 "Q:\\Lumbra\\Project\\Survey1.lumx\n",
                                                 0),
              0u)
        << presenter.Messages()[0].text;
}

TEST_F(ProjectGeneration, AFailedBackupCopyEndsTheGenerationWithAClearError) {
    TickAll();
    const std::vector<std::string> paths = AllPaths();
    // Kestrin's file alone exists beforehand, so there is one question, and two programs come
    // before the failure and three after it.
    sandbox.WriteFile(paths[2], "old kestrin");
    // A folder that is not empty sits where the backup should go, so the copy cannot be made.
    std::filesystem::create_directories(sandbox.Host(paths[2] + "._bak") / "blocker");
    presenter.Answer(App::idYes);
    EXPECT_EQ(manager.CreateProjectFiles(project, folders), App::GenerationResult::Stopped);
    // The question and the error; a stopped run shows no summary.
    ASSERT_EQ(presenter.Messages().size(), 2u);
    const RecordedMessage& error = presenter.Messages()[1];
    EXPECT_EQ(error.kind, App::MessageKind::Error);
    EXPECT_NE(error.text.find(paths[2]), std::string::npos) << error.text;
    EXPECT_NE(error.text.find("Kestrin"), std::string::npos) << error.text;
    EXPECT_TRUE(sandbox.Exists(paths[0])) << "files written before stay";
    EXPECT_TRUE(sandbox.Exists(paths[1]));
    // The backup is made before the file is changed, so a failed copy leaves the old content in
    // place.
    EXPECT_EQ(sandbox.ReadFile(paths[2]), "old kestrin");
    EXPECT_FALSE(sandbox.Exists(paths[3])) << "nothing after the failure is written";
    // The folders come after the files, and a stopped run does not get that far.
    EXPECT_FALSE(sandbox.Exists("D:\\Surveys\\Survey1")) << "no folder is created";
}

TEST_F(ProjectGeneration, OrvellosOwnBackupFailureAlsoEndsTheGeneration) {
    TickOnly(1);
    // Draymor comes after Orvello, so the absence of its file shows that the run ended at the
    // failure.
    project.Draymor.Use = true;
    const std::string path = manager.ProgramFilePath(App::ptOrvello, project, folders.Orvello);
    sandbox.WriteFile(path, "old");
    // Orvello's backup name ends in .bak, unlike the ._bak used for the other overwritten files
    // here, so the obstacle has to be put under that name.
    std::filesystem::create_directories(sandbox.Host(path + ".bak") / "blocker");
    presenter.Answer(App::idYes);
    EXPECT_EQ(manager.CreateProjectFiles(project, folders), App::GenerationResult::Stopped);
    ASSERT_EQ(presenter.Messages().size(), 2u);
    EXPECT_EQ(presenter.Messages()[1].kind, App::MessageKind::Error);
    EXPECT_NE(presenter.Messages()[1].text.find(path), std::string::npos);
    EXPECT_FALSE(sandbox.Exists(manager.ProgramFilePath(App::ptDraymor, project, folders.Draymor)));
}

TEST_F(ProjectGeneration, ARenamedProjectIsWrittenUnderItsNewName) {
    TickOnly(5);
    // Writes Survey1.prj, which raises no question because no file exists yet.
    manager.CreateProjectFiles(project, folders);
    project.Details.Name = "Renamed";
    // The path must be taken after the renaming, or it would still be that of Survey1.prj.
    const std::string renamed = manager.ProgramFilePath(App::ptWenlow, project, folders.Wenlow);
    // A file already stands under the new name, so the second run asks and backs up this file, not
    // that of the old name.
    sandbox.WriteFile(renamed, "[OLD]\r\nKeep=1\r\n");
    presenter.Answer(App::idYes);
    EXPECT_EQ(manager.CreateProjectFiles(project, folders), App::GenerationResult::AllWritten);
    EXPECT_EQ(sandbox.ReadFile(renamed + "._bak"), "[OLD]\r\nKeep=1\r\n");
    // The presenter has recorded both runs, so the last message is the summary of the second.
    EXPECT_NE(presenter.Messages().back().text.find("Wenlow: \n" + renamed + " \n\n"), std::string::npos);
}

}  // namespace
