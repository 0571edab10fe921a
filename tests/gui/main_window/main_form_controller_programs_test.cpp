// Creating the project files, starting companion programs and opening their
// documents and folders; where a program or document is started, wine and
// xdg-open are replaced by recorders.

#include <gtest/gtest.h>

#include "gui/main_window/main_form_controller.h"
#include "platform/file_system.h"
#include "support/fake_handlers.h"
#include "support/installation_fixture.h"

namespace {

using Gui::MainFormController;

// Fixture for the controller's commands that deal with companion programs. The inherited sandbox
// maps Windows paths to real files, Install puts a program in place, and messages collects what
// would have been shown to the user.
class Programs : public Testing::InstallationTest {
protected:
    // The recorders run as ordinary host processes, so what they note down are host paths;
    // expected Windows paths have to go through this before they are compared.
    std::string HostOf(const std::string& windowsPath) const { return sandbox.Host(windowsPath).string(); }

    // What a started program sees: its working folder, then each argument.
    std::string StartRecord(int32_t type, const std::vector<std::string>& arguments) const {
        // The program file is itself the first bracketed line, since it is what wine is given to
        // run. The brackets make argument borders visible: one argument "Survey 1" gives "[Survey
        // 1]", while two arguments would give "[Survey]" and "[1]" on separate lines.
        std::string record = HostOf(Testing::ProgramFolderOf(type)) + "\n[" + HostOf(Testing::ProgramExeOf(type)) + "]\n";
        for (const std::string& argument : arguments) record += "[" + argument + "]\n";
        return record;
    }

    void ExpectOnlyMessage(App::MessageKind kind, const std::string& text) const {
        // A failing ASSERT leaves only this helper, which keeps the index below in range; the
        // calling test still goes on to its remaining checks.
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].kind, kind);
        EXPECT_EQ(messages.Messages()[0].text, text);
        EXPECT_EQ(messages.Messages()[0].buttons, App::mbOK);
    }
};

// The refusal has to come before the first side effect: no .prj is saved, Tessaly's Project folder
// is not made, and the project still counts as modified.
TEST_F(Programs, CreatingWithoutAProjectFolderIsRefused) {
    MainFormController controller;
    controller.SetProjectDetails({"NoFolder", 0, ""});
    EXPECT_FALSE(controller.CreateProjectFiles());
    ExpectOnlyMessage(App::MessageKind::Warning, "Please specify a project folder.");
    EXPECT_FALSE(sandbox.Exists("C:\\Corvane\\Project\\NoFolder.prj"));
    EXPECT_FALSE(sandbox.Exists("C:\\Quillfen\\Tessaly\\Project"));
    EXPECT_TRUE(controller.IsModified());
}

// Creating also saves the project and makes it the current one in the settings. A ticked program
// that is not installed costs a warning but not the result, which stays true because its file was
// still written.
TEST_F(Programs, CreatingSavesWritesAndWarnsAboutEachMissingTickedProgram) {
    Install(App::ptOrvello);
    Install(App::ptWenlow);
    MainFormController controller;
    controller.SetProjectDetails({"Survey", 0, "D:\\Survey"});
    controller.SetProgramUsed(App::ptKestrin, false);
    EXPECT_TRUE(controller.CreateProjectFiles());
    EXPECT_FALSE(controller.IsModified());
    EXPECT_TRUE(sandbox.Exists("C:\\Corvane\\Project\\Survey.prj"));
    EXPECT_EQ(App::Settings().CurrentProject(), "C:\\Corvane\\Project\\Survey.prj");
    EXPECT_TRUE(sandbox.Exists("C:\\Quillfen\\Tessaly\\Project\\Survey.knproj"));
    EXPECT_TRUE(sandbox.Exists("D:\\Survey\\P2"));

    // Ticked: Tessaly, Orvello, Draymor. Orvello is installed; Kestrin and
    // Wenlow are not ticked.
    const auto& shown = messages.Messages();
    // One summary and two warnings. The summary comes first, then the warnings with Tessaly before
    // Draymor; Orvello adds none because its program file is found.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].kind, App::MessageKind::Information);
    EXPECT_TRUE(shown[0].text.starts_with("The following project files have been created:")) << shown[0].text;
    for (const auto& [message, program] : {std::pair{shown[1], "Tessaly"}, std::pair{shown[2], "Draymor"}}) {
        EXPECT_EQ(message.kind, App::MessageKind::Warning);
        EXPECT_EQ(message.buttons, App::mbOK);
        // The std::string is needed because program is a plain character pointer here, and two of
        // those cannot be joined with +.
        EXPECT_EQ(message.text, std::string("Unable to find ") + program + " in:\n\nC:\\Quillfen\\" + program + "\\" +
                                    program + ".exe\n\nPlease check your settings or download the program from the "
                                              "Quillfen website.");
    }
}

// The result is false as soon as one ticked file fails, yet Tessaly's file is still on disk: false
// does not mean that nothing was written.
TEST_F(Programs, CreatingReportsWhetherEveryTickedFileWasWritten) {
    App::Settings().SetProgramFolder(App::ptDraymor, "Q:\\Nowhere\\Draymor");
    MainFormController controller;
    controller.SetProjectDetails({"Survey", 0, "D:\\Survey"});
    EXPECT_FALSE(controller.CreateProjectFiles()) << "Draymor's drive does not exist";
    EXPECT_TRUE(sandbox.Exists("C:\\Quillfen\\Tessaly\\Project\\Survey.knproj"));
}

// An existing project file is copied to a "._bak" name before it is overwritten. If that copy
// fails the command stops, so the old contents survive.
TEST_F(Programs, AFailedBackupCopyEndsTheCommandWithoutFurtherWarnings) {
    MainFormController controller;
    controller.SetProjectDetails({"Survey", 0, "D:\\Survey"});
    const std::string tessalyFile = "C:\\Quillfen\\Tessaly\\Project\\Survey.knproj";
    sandbox.WriteFile(tessalyFile, "old");
    // A folder stands where the backup file should go, and the folder inside it keeps it from
    // being empty, so it can be neither copied over nor removed as an empty folder.
    std::filesystem::create_directories(sandbox.Host(tessalyFile + "._bak") / "blocker");
    // The answer has to be queued before the command runs, because the question about the existing
    // file comes up in the middle of it.
    messages.Answer(App::idYes);
    EXPECT_FALSE(controller.CreateProjectFiles());
    // No program is installed in this test, so carrying on after the error would have added
    // missing-program warnings and raised the count.
    ASSERT_EQ(messages.Messages().size(), 2u) << "the question, then the error; no missing-program warnings";
    EXPECT_EQ(messages.Messages()[1].kind, App::MessageKind::Error);
    EXPECT_EQ(sandbox.ReadFile(tessalyFile), "old");
}

#ifndef _WIN32
class ProgramStarts : public Programs {
protected:
    // Built from the base class's sandbox, which exists by then because bases are constructed
    // before members, and which also outlives the handlers.
    Testing::FakeHandlers handlers{sandbox};
};

TEST_F(ProgramStarts, EachProgramStartsInItsFolderWithItsProjectFileOrTheProjectName) {
    struct Case {
        int32_t type;
        std::vector<std::string> arguments;
    };
    // Four programs take the full Windows path of their own kind of project file, Draymor and
    // Wenlow take the bare project name, and Hollin takes nothing. The blank in "Survey 1" would
    // show up as an extra argument if quoting were lost.
    const Case cases[] = {
        {App::ptTessaly, {"C:\\Quillfen\\Tessaly\\Project\\Survey 1.knproj"}},
        {App::ptOrvello, {"C:\\Quillfen\\Orvello\\Project\\Survey 1.prj"}},
        {App::ptLumbra, {"C:\\Quillfen\\Lumbra\\Project\\Survey 1.lumx"}},
        {App::ptKestrin, {"C:\\Quillfen\\Kestrin\\Project\\Survey 1.prj"}},
        {App::ptDraymor, {"Survey 1"}},
        {App::ptWenlow, {"Survey 1"}},
        {App::ptHollin, {}},
    };
    MainFormController controller;
    controller.SetProjectDetails({"Survey 1", 0, "D:\\Survey 1"});
    controller.SaveProject();
    for (const Case& c : cases) {
        SCOPED_TRACE(App::ProgramName(c.type));
        Install(c.type);
        EXPECT_TRUE(controller.LaunchProgram(c.type));
        // The program runs as a process of its own, so its record may appear only after
        // LaunchProgram has returned; hence the wait.
        EXPECT_EQ(handlers.WaitForRecord("wine"), StartRecord(c.type, c.arguments));
        // Without this the next turn could read the record of the program before it.
        handlers.Forget("wine");
    }
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ProgramStarts, ANameWithDoubleQuotesReachesTheProgramAsOneArgument) {
    // Put between quotes without escaping, this name would end its own argument early: the program
    // would see A and then a separate argument beginning with --delete-all.
    const std::string name = "A\" \"--delete-all \"B";
    MainFormController controller;
    controller.SetProjectDetails({name, 0, "D:\\A"});
    controller.SaveProject();
    Install(App::ptDraymor);
    Install(App::ptTessaly);
    ASSERT_TRUE(controller.LaunchProgram(App::ptDraymor));
    EXPECT_EQ(handlers.WaitForRecord("wine"), StartRecord(App::ptDraymor, {name}));
    handlers.Forget("wine");
    ASSERT_TRUE(controller.LaunchProgram(App::ptTessaly));
    // Tessaly gets a file path, and double quotes cannot stand in a Windows file name, so the
    // three in the project name have become underscores. Draymor above gets the name itself,
    // quotes included.
    EXPECT_EQ(handlers.WaitForRecord("wine"),
              StartRecord(App::ptTessaly, {"C:\\Quillfen\\Tessaly\\Project\\A_ _--delete-all _B.knproj"}));
}

// One program that takes a file path and one that takes the name are tried. Neither may receive an
// empty argument, which would show as "[]" in the record, nor a path made of the extension alone.
TEST_F(ProgramStarts, ANamelessProjectGivesNoArgument) {
    MainFormController controller;
    controller.SetProjectDetails({"", 0, "D:\\A"});
    controller.SaveProject();
    for (int32_t type : {App::ptTessaly, App::ptWenlow}) {
        SCOPED_TRACE(type);
        Install(type);
        ASSERT_TRUE(controller.LaunchProgram(type));
        EXPECT_EQ(handlers.WaitForRecord("wine"), StartRecord(type, {}));
        handlers.Forget("wine");
    }
}

// The program file is looked for before anything is started. Here a missing one is an error,
// whereas creating the project files only warns about it.
TEST_F(ProgramStarts, AMissingProgramIsReportedAndNothingStarts) {
    MainFormController controller;
    EXPECT_FALSE(controller.LaunchProgram(App::ptKestrin));
    ExpectOnlyMessage(App::MessageKind::Error,
                      "Unable to find Kestrin at:\n\n    C:\\Quillfen\\Kestrin\\Kestrin.exe\n\n"
                      "Please check that Kestrin is installed and that the path in \"Tools/Options\" is set correctly.");
    EXPECT_FALSE(handlers.Ran("wine"));
}

TEST_F(ProgramStarts, AProgramThatCannotBeStartedIsReportedWithTheReason) {
    Install(App::ptHollin);
    // Hollin's program file is present, so the lookup succeeds and it is the start itself that
    // fails.
    handlers.Remove("wine");
    MainFormController controller;
    EXPECT_FALSE(controller.LaunchProgram(App::ptHollin));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Error);
    // Only the fixed opening is compared in full. The reason after it may be worded differently
    // from system to system, so the check below asks only that it mentions wine.
    EXPECT_TRUE(messages.Messages()[0].text.starts_with(
        "Unable to start Hollin:\n\n    C:\\Quillfen\\Hollin\\Hollin.exe\n\n"))
        << messages.Messages()[0].text;
    EXPECT_NE(messages.Messages()[0].text.find("wine"), std::string::npos);
}

TEST_F(ProgramStarts, DocumentsAndFoldersOpenWithTheDefaultHandler) {
    struct Case {
        const char* what;
        // The three commands share one signature, so a pointer to the member function lets a
        // single loop run them.
        void (MainFormController::*command)(int32_t);
        std::string target;
    };
    const Case cases[] = {
        {"manual", &MainFormController::ViewUserManual, "C:\\Quillfen\\Lumbra\\Manual\\Lumbra_Manual.pdf"},
        {"release notes", &MainFormController::ViewReleaseNotes, "C:\\Quillfen\\Lumbra\\Lumbra_Release.pdf"},
        {"installation folder", &MainFormController::OpenInstallationFolder, "C:\\Quillfen\\Lumbra"},
    };
    // The first two targets must exist as files. The third needs nothing of its own, being the
    // folder that the release notes lie in.
    sandbox.WriteFile(cases[0].target, "%PDF");
    sandbox.WriteFile(cases[1].target, "%PDF");
    MainFormController controller;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (controller.*c.command)(App::ptLumbra);
        const auto record = handlers.WaitForRecord("xdg-open");
        ASSERT_TRUE(record);
        // The lines before the last argument are left open. The leading "\n[" makes the whole
        // argument match, not merely the end of a longer path.
        EXPECT_TRUE(record->ends_with("\n[" + HostOf(c.target) + "]\n")) << *record;
        handlers.Forget("xdg-open");
    }
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ProgramStarts, MissingDocumentsAndFoldersAreReported) {
    struct Case {
        void (MainFormController::*command)(int32_t);
        const char* text;
    };
    const Case cases[] = {
        {&MainFormController::ViewUserManual,
         "Unable to find file:\n\nC:\\Quillfen\\Wenlow\\Manual\\Wenlow_Manual.pdf"},
        {&MainFormController::ViewReleaseNotes, "Unable to find file:\n\nC:\\Quillfen\\Wenlow\\Wenlow_Release.pdf"},
        {&MainFormController::OpenInstallationFolder, "Unable to find folder:\n\nC:\\Quillfen\\Wenlow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh presenter for each turn starts with an empty list, so the count of one below
        // belongs to this command alone.
        Testing::ScriptedPresenter scripted;
        MainFormController controller;
        (controller.*c.command)(App::ptWenlow);
        ASSERT_EQ(scripted.Messages().size(), 1u);
        EXPECT_EQ(scripted.Messages()[0].kind, App::MessageKind::Warning);
        EXPECT_EQ(scripted.Messages()[0].text, c.text);
    }
    EXPECT_FALSE(handlers.Ran("xdg-open"));
}

TEST_F(ProgramStarts, ADocumentThatCannotBeOpenedIsReported) {
    sandbox.WriteFile("C:\\Quillfen\\Orvello\\Orvello_Release.pdf", "%PDF");
    // The document exists, so it is the opening that fails. That is an error, while a document
    // that cannot be found is only a warning.
    handlers.Remove("xdg-open");
    MainFormController controller;
    controller.ViewReleaseNotes(App::ptOrvello);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Error);
    EXPECT_TRUE(messages.Messages()[0].text.starts_with(
        "Unable to open:\n\n    C:\\Quillfen\\Orvello\\Orvello_Release.pdf\n\n"));
}

TEST_F(ProgramStarts, TheProjectFolderOpensOnlyWhenItIsAnExistingFolder) {
    sandbox.WriteFile("D:\\Survey\\notes.txt", "");
    MainFormController controller;
    controller.SetProjectDetails({"P", 0, "D:\\Survey"});
    controller.OpenProjectFolder();
    const auto record = handlers.WaitForRecord("xdg-open");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->ends_with("\n[" + HostOf("D:\\Survey") + "]\n")) << *record;
    EXPECT_TRUE(messages.Messages().empty());
    // The check at the end of the test must see only what the refused folders caused, so the
    // record of the successful opening is dropped first.
    handlers.Forget("xdg-open");

    // Being non-empty is not enough: a folder not yet made, a plain file and a web address are
    // refused alike. The address matters because xdg-open would gladly open it in a browser. An
    // empty folder gets a message of its own.
    const struct {
        std::string folder;
        std::string warning;
    } refused[] = {
        {"D:\\Not Yet", "Unable to find folder:\n\nD:\\Not Yet"},
        {"D:\\Survey\\notes.txt", "Unable to find folder:\n\nD:\\Survey\\notes.txt"},
        {"https://www.example.com/", "Unable to find folder:\n\nhttps://www.example.com/"},
        {"", "Please specify a project folder."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.folder);
        Testing::ScriptedPresenter scripted;
        controller.SetProjectDetails({"P", 0, c.folder});
        controller.OpenProjectFolder();
        ASSERT_EQ(scripted.Messages().size(), 1u);
        EXPECT_EQ(scripted.Messages()[0].kind, App::MessageKind::Warning);
        EXPECT_EQ(scripted.Messages()[0].text, c.warning);
    }
    EXPECT_FALSE(handlers.Ran("xdg-open"));
}

TEST_F(ProgramStarts, AProjectFolderTheDesktopCannotOpenIsReported) {
    // With the folder in place the existence check passes, and the error can come only from the
    // missing xdg-open.
    Platform::CreateFolders("D:\\Survey");
    handlers.Remove("xdg-open");
    MainFormController controller;
    controller.SetProjectDetails({"P", 0, "D:\\Survey"});
    controller.OpenProjectFolder();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Error);
    EXPECT_TRUE(messages.Messages()[0].text.starts_with("Unable to open:\n\n    D:\\Survey\n\n"))
        << messages.Messages()[0].text;
}

#endif  // _WIN32

}  // namespace
