/*
 * Drives a ProjectSession through starting, editing, saving, opening and launching, and checks
 * what is left in three places: the session's own record and modified flag, the project and
 * settings files in the sandbox, and the messages recorded by the presenter. Sessions know of each
 * other only through the files: a save or an open stores the path as the current project, and the
 * next session starts from it. Answers to questions are scripted, so they have to be queued before
 * the call that asks.
 */
#include "app/session/project_session.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/project/project_manager.h"
#include "cli/project_fields.h"
#include "support/installation_fixture.h"

namespace {

using App::ProjectSession;
using Testing::InstallationTest;

// Creating a new project asks in its own words; QuerySaveChanges and LaunchProgram share the other
// question.
constexpr const char* SaveBeforeNewQuestion =
    "Current project has been changed, would you like to save it before creating a new one?";
constexpr const char* SaveNowQuestion = "Current project has been changed, would you like to save it now?";

// The text is compared in full, and all three buttons must be offered because AnswerCases replies
// with each of them.
void ExpectQuestion(const Testing::RecordedMessage& message, const char* text) {
    EXPECT_EQ(message.kind, App::MessageKind::Warning);
    EXPECT_EQ(message.text, text);
    EXPECT_EQ(message.buttons, App::mbYesNoCancel);
}

// Builds a new Settings each time, so it sees what has been stored and not what a session merely
// holds in memory.
std::string CurrentProject() { return App::Settings().CurrentProject(); }

// A session whose project "Changed" differs from its project file.
ProjectSession ChangedProject() {
    ProjectSession session;
    session.SetProjectDetails({"Changed", 0, "D:\\Changed"});
    return session;
}

TEST_F(InstallationTest, FirstStartGivesTheDefaultProjectInTheDefaultProjectFolder) {
    // Has to come before the session is built, because the default project takes its folder from
    // this setting.
    App::Settings().SetDefaultProjectPath("D:\\Surveys");
    ProjectSession session;
    const App::ProjectParms project = session.GetProjectParms();
    EXPECT_EQ(project.Details.Name, "default");
    EXPECT_EQ(project.Details.Folder, "D:\\Surveys");
    EXPECT_EQ(project.Tessaly.P2Folder, "") << "no folder is derived for the default project";
    EXPECT_TRUE(project.Tessaly.Use && project.Orvello.Use && project.Kestrin.Use && project.Draymor.Use);
    // Wenlow starts unticked in a new project, although a project file without its key reads as
    // ticked.
    EXPECT_FALSE(project.Lumbra.Use || project.Wenlow.Use);
    EXPECT_FALSE(session.IsModified());
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(InstallationTest, StartsWithTheProjectLastSaved) {
    std::string saved;
    {
        // The inner scope ends this session before the next one starts, leaving the files as the
        // only way for the project to get across.
        ProjectSession first = ChangedProject();
        EXPECT_TRUE(first.SaveProject());
        saved = first.GetProjectFilePath();
        EXPECT_EQ(saved, "C:\\Corvane\\Project\\Changed.prj");
        EXPECT_FALSE(first.IsModified());
    }
    EXPECT_EQ(CurrentProject(), saved);
    ProjectSession next;
    Testing::ExpectSameFields(Cli::FieldLines(next.GetProjectParms()), Cli::FieldLines(ChangedProject().GetProjectParms()));
    EXPECT_FALSE(next.IsModified());
}

TEST_F(InstallationTest, ACurrentProjectThatCannotBeOpenedGivesTheDefaultProjectAndIsReportedOnceWhenAsked) {
    // A folder named like a project file exists on disk but is still reported as a file that
    // cannot be found.
    std::filesystem::create_directories(sandbox.Host("C:\\Corvane\\Project\\Folder.prj"));
    // The length is given so that the NUL is written too: 9 characters of section, 2 of line end,
    // 12 of "Name=Damaged" and the NUL make 24. Without it the string would stop at the NUL and
    // the file would be an ordinary project.
    sandbox.WriteFile("C:\\Corvane\\Project\\Damaged.prj", std::string("[PROJECT]\r\nName=Damaged\0", 24));
    const struct {
        const char* current;
        const char* problem;
    } cases[] = {
        {"C:\\Corvane\\Project\\Gone.prj", "Unable to find file:\n\nC:\\Corvane\\Project\\Gone.prj"},
        {"C:\\Corvane\\Project\\Folder.prj", "Unable to find file:\n\nC:\\Corvane\\Project\\Folder.prj"},
        {"C:\\Corvane\\Project\\Damaged.prj", "Unable to open file:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        App::Settings().SetCurrentProject(c.current);
        // Messages pile up over the cases, so each case counts from what was shown before it.
        const std::size_t shown = messages.Messages().size();
        ProjectSession session;
        EXPECT_EQ(session.GetProjectName(), "default");
        EXPECT_FALSE(session.IsModified());
        EXPECT_EQ(messages.Messages().size(), shown) << "nothing is shown before the window is";
        EXPECT_TRUE(session.StartupProblem().starts_with(c.problem)) << session.StartupProblem();
        // The problem text above is compared only at its start, so the path is looked for
        // separately; for the damaged file this is the only check that it is named.
        EXPECT_NE(session.StartupProblem().find(c.current), std::string::npos);
        // True means that a message was shown. Reporting uses the problem up, so the second call
        // below returns false and adds no message.
        EXPECT_TRUE(session.ReportStartupProblem());
        ASSERT_EQ(messages.Messages().size(), shown + 1);
        EXPECT_EQ(messages.Messages().back().kind, App::MessageKind::Error);
        EXPECT_TRUE(messages.Messages().back().text.starts_with(c.problem)) << messages.Messages().back().text;
        EXPECT_FALSE(session.ReportStartupProblem()) << "once";
        EXPECT_EQ(CurrentProject(), c.current) << "the settings keep naming it until another project is opened";
    }
    // No current project at all is a first start, not a failure, so there is nothing to report.
    App::Settings().SetCurrentProject("");
    EXPECT_FALSE(ProjectSession().ReportStartupProblem());
}

TEST_F(InstallationTest, OpeningAMissingFileIsReportedAndChangesNothing) {
    ProjectSession session = ChangedProject();
    const std::string before = Cli::FieldLines(session.GetProjectParms());
    EXPECT_FALSE(session.OpenProject("C:\\Corvane\\Project\\Gone.prj"));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Error);
    EXPECT_EQ(messages.Messages()[0].text, "Unable to find file:\n\nC:\\Corvane\\Project\\Gone.prj");
    Testing::ExpectSameFields(Cli::FieldLines(session.GetProjectParms()), before);
    EXPECT_TRUE(session.IsModified());
    // The session was never saved, so the setting was empty before, and a failed open must not
    // store the path it tried.
    EXPECT_EQ(CurrentProject(), "");
}

TEST_F(InstallationTest, ASaveThatWritesNothingIsReportedAndTheProjectStaysModified) {
    // A file takes the name of the folder, so the folder cannot be made and every save in this
    // test fails.
    sandbox.WriteFile("C:\\Corvane\\Project", "a file where the Project folder belongs");
    ProjectSession session = ChangedProject();
    EXPECT_FALSE(session.SaveProject());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Error);
    EXPECT_TRUE(messages.Messages()[0].text.starts_with("Unable to save file:\n\n    C:\\Corvane\\Project\\Changed.prj\n\n"))
        << messages.Messages()[0].text;
    EXPECT_TRUE(session.IsModified());
    EXPECT_EQ(CurrentProject(), "");

    // Yes leads to another save, which fails like the first. QuerySaveChanges must then return
    // false, as it does for Cancel, because its callers go on and drop the changes when it returns
    // true.
    messages.Answer(App::idYes);
    EXPECT_FALSE(session.QuerySaveChanges()) << "closing, opening or launching would lose the changes";
    EXPECT_FALSE(session.CreateProjectFiles());
    EXPECT_FALSE(sandbox.Exists("D:\\Changed")) << "nothing is generated for a project that was not saved";
}

TEST_F(InstallationTest, AProjectFileThatCannotBeReadIsReportedAndChangesNothing) {
    // Here 19 covers 17 characters, the written NUL and the literal's own terminator, so the file
    // ends in two zero bytes.
    sandbox.WriteFile("C:\\Corvane\\Project\\bin.prj", std::string("[PROJECT]\r\nName=x\0", 19));
    ProjectSession session = ChangedProject();
    const std::string before = Cli::FieldLines(session.GetProjectParms());
    EXPECT_FALSE(session.OpenProject("C:\\Corvane\\Project\\bin.prj"));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.Messages()[0].text.starts_with("Unable to open file:")) << messages.Messages()[0].text;
    Testing::ExpectSameFields(Cli::FieldLines(session.GetProjectParms()), before);
    EXPECT_TRUE(session.IsModified());
}

TEST_F(InstallationTest, ASettingsFileThatCannotBeSavedIsReportedOnce) {
    ProjectSession session = ChangedProject();
    const std::string settingsFile = App::Settings().FilePath();
    std::filesystem::remove(sandbox.Host(settingsFile));
    std::filesystem::create_directory(sandbox.Host(settingsFile));  // no file can be saved there
    // Each pass builds a Settings of its own and fails to save, so reporting once must hold across
    // objects, not just within one.
    for (int i = 0; i < 3; ++i) App::Settings().SetDefaultProjectPath("D:\\Surveys");
    std::size_t reports = 0;
    // Adds 1 for each message that names the settings file, so messages about other things do not
    // disturb the count.
    for (const auto& message : messages.Messages()) reports += message.text.find(settingsFile) != std::string::npos;
    EXPECT_EQ(reports, 1u);
    std::filesystem::remove(sandbox.Host(settingsFile));
}

TEST_F(InstallationTest, OpenProjectReadsIntoTheRecordThatIsThere) {
    App::ProjectParms other;
    other.Details.Name = "Other";
    other.Lumbra.Use = false;
    // Saved together with an unticked Lumbra, so this folder must not reach the session when the
    // file is opened.
    other.Lumbra.SPSReceiverPreplotFolder = "E:\\FromFile";
    // Saved through the manager and not through a session, so the current project is not touched
    // until OpenProject sets it.
    const std::string path = App::ProjectManager().SaveProject(other).path;

    ProjectSession session;
    // Setting the details also derives program folders from the project folder: D:\Nodes gives
    // Lumbra the preplot folder checked below.
    session.SetProjectDetails({"Nodes", 7, "D:\\Nodes"});
    // Opening replaces the unsaved details without a question, so a caller that wants to keep them
    // must call QuerySaveChanges first.
    ASSERT_TRUE(session.OpenProject(path));
    const App::ProjectParms project = session.GetProjectParms();
    EXPECT_EQ(project.Details.Name, "Other");
    EXPECT_FALSE(project.Lumbra.Use);
    EXPECT_EQ(project.Lumbra.SPSReceiverPreplotFolder, "D:\\Nodes\\SPS Receiver Preplot")
        << "the file's Lumbra is unticked, so its folders are not read";
    EXPECT_FALSE(session.IsModified());
    EXPECT_EQ(CurrentProject(), path);
    EXPECT_TRUE(messages.Messages().empty()) << "opening asks nothing";
}

// What one answer leads to: saves tells whether the project file exists afterwards, goesOn whether
// the action that asked is carried out. No goes on without saving; Cancel does neither.
struct AnswerCase {
    int answer;
    bool saves;
    bool goesOn;
};

constexpr AnswerCase AnswerCases[] = {
    {App::idYes, true, true},
    {App::idNo, false, true},
    {App::idCancel, false, false},
};

TEST_F(InstallationTest, NewProjectAsksToSaveUnsavedChanges) {
    for (const AnswerCase& c : AnswerCases) {
        SCOPED_TRACE(App::ButtonCaption(c.answer));
        // Each answer gets its own sandbox, or the Changed.prj written for Yes would still be
        // there when No and Cancel are checked. It has to stand before the session is built, which
        // reads the settings in it. The local presenter collects this case's messages alone, so
        // the first one is always at index 0.
        Testing::Sandbox fresh;
        Testing::ScriptedPresenter scripted;
        scripted.Answer(c.answer);
        ProjectSession session = ChangedProject();
        session.NewProject();
        ASSERT_EQ(scripted.Messages().size(), 1u);
        ExpectQuestion(scripted.Messages()[0], SaveBeforeNewQuestion);
        EXPECT_EQ(fresh.Exists("C:\\Corvane\\Project\\Changed.prj"), c.saves);
        EXPECT_EQ(session.GetProjectName(), c.goesOn ? "default" : "Changed");
        EXPECT_TRUE(session.IsModified()) << "a new project counts as changed";
    }
}

TEST_F(InstallationTest, NewProjectWithoutChangesAsksNothing) {
    ProjectSession session;
    session.NewProject();
    EXPECT_TRUE(messages.Messages().empty());
    // The flag is set although nothing was edited, in contrast to the default project a session
    // starts with.
    EXPECT_TRUE(session.IsModified());
    EXPECT_EQ(CurrentProject(), "") << "a new project is not remembered until it is saved";
}

// QuerySaveChanges guards Open Project and closing the window.
TEST_F(InstallationTest, QuerySaveChangesSavesOnYesAndStopsOnCancel) {
    for (const AnswerCase& c : AnswerCases) {
        SCOPED_TRACE(App::ButtonCaption(c.answer));
        Testing::Sandbox fresh;
        Testing::ScriptedPresenter scripted;
        scripted.Answer(c.answer);
        ProjectSession session = ChangedProject();
        EXPECT_EQ(session.QuerySaveChanges(), c.goesOn);
        ASSERT_EQ(scripted.Messages().size(), 1u);
        ExpectQuestion(scripted.Messages()[0], SaveNowQuestion);
        EXPECT_EQ(fresh.Exists("C:\\Corvane\\Project\\Changed.prj"), c.saves);
        // No lets the caller go on but leaves the flag set, so asking again before the project is
        // replaced would bring up the question once more.
        EXPECT_EQ(session.IsModified(), !c.saves);
        EXPECT_EQ(session.GetProjectName(), "Changed") << "the changes stay in memory";
    }
}

TEST_F(InstallationTest, QuerySaveChangesWithoutChangesAsksNothing) {
    ProjectSession session;
    // With nothing to save the answer is true, which lets the caller go on just as Yes and No do.
    EXPECT_TRUE(session.QuerySaveChanges());
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(InstallationTest, LaunchAsksToSaveFirstAndCancelStartsNothing) {
    for (const AnswerCase& c : AnswerCases) {
        SCOPED_TRACE(App::ButtonCaption(c.answer));
        Testing::Sandbox fresh;
        Testing::ScriptedPresenter scripted;
        scripted.Answer(c.answer);
        ProjectSession session = ChangedProject();
        // The result is false for all three answers, so it cannot tell a cancelled launch from a
        // missing program; the number of messages can. Yes saves the project even though the
        // program then turns out to be missing.
        EXPECT_FALSE(session.LaunchProgram(App::ptHollin)) << "Hollin is not installed";
        // No size check comes first, so at() is used: it throws when nothing was asked, and the
        // test fails instead of reading past the end.
        ExpectQuestion(scripted.Messages().at(0), SaveNowQuestion);
        EXPECT_EQ(fresh.Exists("C:\\Corvane\\Project\\Changed.prj"), c.saves);
        // Going on reaches the missing program; Cancel stops before it.
        EXPECT_EQ(scripted.Messages().size(), c.goesOn ? 2u : 1u);
    }
}

TEST_F(InstallationTest, SetProgramUsedTicksOnlyProjectPrograms) {
    struct Case {
        int32_t type;
        const char* useField;  // nullptr: no project program has this type
    };
    // Types outside the programs, such as -1, and Hollin, which has no field in a project, must
    // leave every field alone.
    const Case cases[] = {
        {-1, nullptr},
        {0, nullptr},
        {App::ptTessaly, "Tessaly.Use"},
        {App::ptOrvello, "Orvello.Use"},
        {App::ptLumbra, "Lumbra.Use"},
        {App::ptKestrin, "Kestrin.Use"},
        {App::ptDraymor, "Draymor.Use"},
        {App::ptWenlow, "Wenlow.Use"},
        {App::ptHollin, nullptr},
        {8, nullptr},
    };
    for (const Case& c : cases) {
        // Both values are tried because the programs start differently: for Lumbra only ticking
        // changes a line, for Tessaly only unticking does.
        for (bool used : {false, true}) {
            SCOPED_TRACE(std::to_string(c.type) + (used ? " ticked" : " unticked"));
            ProjectSession session;
            const std::string before = Cli::FieldLines(session.GetProjectParms());
            session.SetProgramUsed(c.type, used);
            // Only the one Use line is exchanged in the earlier text, so a change to any other
            // field makes the comparison fail.
            const std::string expected =
                c.useField ? Testing::WithLines(before, {std::string(c.useField) + (used ? "=1" : "=0")}) : before;
            Testing::ExpectSameFields(Cli::FieldLines(session.GetProjectParms()), expected);
            // The flag is set by the call itself, even when no field changes, as with type -1.
            EXPECT_TRUE(session.IsModified());
        }
    }
}

}  // namespace
