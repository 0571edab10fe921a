// The command line run in-process on a sandboxed installation.

#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "app/settings/settings.h"
#include "cli/command_line_fixture.h"
#include "platform/desktop_program.h"
#include "platform/file_system.h"
#include "platform/path_text.h"
#include "platform/scoped_variable.h"
#include "support/fake_handlers.h"
#include "support/golden.h"
#include "support/installation_fixture.h"
#include "utils/application.h"

namespace {

using Testing::Outcome;

// Each Run gets fresh streams, so one command reaches the next through the sandbox's files and the
// process's settings, as it would between separate starts of the program.
class CommandLine : public Testing::CommandLineTest {
protected:
    // Names no project, so it prints the current one. The status check does not stop the test: a
    // failed show still returns its text, and the missing lines are then reported as well.
    std::string Show() {
        const Outcome shown = Run({"show"});
        EXPECT_EQ(shown.status, Cli::exitDone);
        return shown.out;
    }

    // Matches whole lines by the breaks around them, so "Lumbra.Use=1" is not found in
    // "Lumbra.Use=10". The very first line of a text has no break before it; callers that look for
    // it put "\n" in front of the text.
    static void ExpectLines(const std::string& shown, const std::vector<std::string>& lines) {
        for (const std::string& line : lines) EXPECT_NE(shown.find("\n" + line + "\n"), std::string::npos) << line;
    }
};

TEST_F(CommandLine, VersionAndHelp) {
    const Outcome version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Corvane " CORVANE_TEST_VERSION "\n");
    // The second form holds a valid assignment before --help: help must win over the command, and
    // the check at the end shows that Name=x was not saved.
    for (const auto& arguments : {std::vector<std::string>{"--help"}, {"set", "Name=x", "--help"}}) {
        const Outcome help = Run(arguments);
        EXPECT_EQ(help.status, 0);
        EXPECT_TRUE(help.out.starts_with("Usage: corvane")) << help.out;
        EXPECT_NE(help.out.find(Platform::DesktopProgramName() + " -style fusion"), std::string::npos) << help.out;
        EXPECT_EQ(help.err, "");
    }
    EXPECT_FALSE(sandbox.Exists("C:\\Corvane\\Project")) << "neither opens a project";
}

TEST_F(CommandLine, ShowPrintsEveryFieldOfTheProject) {
    // Has to come before the show, because the golden text is compared with a project made under
    // this default path.
    App::Settings().SetDefaultProjectPath("D:\\Surveys");
    const Outcome shown = Run({"show"});
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.err, "");
    Testing::ExpectMatchesGolden(shown.out, "cli/golden/show_default.txt");
}

TEST_F(CommandLine, SetTakesThePagesOverInPageOrderAndSaves) {
    // Given in reverse: the project page still comes first, so the folders it
    // derives are in place before the Tessaly page changes one, and the
    // Lumbra page ticks Lumbra after the plain system has unticked it.
    const Outcome set = Run({"set", "Lumbra.Use=1", "Tessaly.OutputFolder=E:\\Out", "Type=TRINAV",
                             "Folder=D:\\Survey", "Name=Survey"});
    EXPECT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(set.out, "C:\\Corvane\\Project\\Survey.prj\n");
    EXPECT_TRUE(sandbox.Exists("C:\\Corvane\\Project\\Survey.prj"));
    // P2Folder still follows from Folder, while the E:\Out given for Tessaly is carried on to the
    // Orvello, Kestrin and Lumbra folders, which the command never names.
    ExpectLines(Show(), {"Type=TRINAV", "Tessaly.P2Folder=D:\\Survey\\P2", "Tessaly.OutputFolder=E:\\Out",
                         "Orvello.ProjectFolder=E:\\Out", "Kestrin.SourceFolder=E:\\Out", "Lumbra.Use=1",
                         "Lumbra.SourcePingerSPSFolder=E:\\Out"});
}

TEST_F(CommandLine, SetReadsIdsSignsAndBooleanWords) {
    // One value for each way of writing a field: an id for Type, boolean words in either case, a
    // number with a plus sign, a negative number, and an empty text, which clears the field and is
    // no error.
    const Outcome set = Run({"set", "Type=12", "Tessaly.Use=false", "Orvello.SeqFromRight=TRUE",
                             "Wenlow.CRSCode=+32631", "Orvello.SeqStart=-2", "Kestrin.ScanReportFile="});
    // Stops the test here on failure, since the lines shown afterwards would be those of an
    // unchanged project.
    ASSERT_EQ(set.status, 0) << set.err;
    // Values come back in one normal form: id 12 as the system's name, false and TRUE as 0 and 1,
    // and +32631 without its sign.
    ExpectLines(Show(), {"Type=SEAPRONAV OBS SOURCE", "Tessaly.Use=0", "Orvello.SeqFromRight=1",
                         "Wenlow.CRSCode=32631", "Orvello.SeqStart=-2", "Kestrin.ScanReportFile="});
}

TEST_F(CommandLine, BadInputIsOneLineOnTheErrorStreamAndSavesNothing) {
    // Rows that look alike differ on purpose. "-style" gets a hint about Qt's options that
    // "frobnicate" does not. Two rows put a valid Name=ok before the bad field, so nothing may be
    // saved until all fields are checked. 99999999999 is all digits but too large for 32 bits. The
    // Folder row carries line breaks that could start a [TESSALY] section in the project file.
    // Byte FF never occurs in UTF-8, and C3 needs a continuation byte, which 28 is not.
    const struct {
        std::vector<std::string> arguments;
        // Written without the "corvane: " in front and the line break behind, which the loop adds.
        std::string error;
    } cases[] = {
        {{"frobnicate"}, "unknown command \"frobnicate\"; corvane --help lists the commands"},
        {{"-style", "fusion"},
         "unknown command \"-style\"; corvane --help lists the commands (Qt's options go to " +
             Platform::DesktopProgramName() + ")"},
        {{"--project", "C:\\Corvane\\Project\\x.prj"}, "no command given; corvane --help lists the commands"},
        {{"show", "--frob"}, "unknown option \"--frob\"; corvane --help lists the options"},
        {{"show", "extra"}, "unexpected argument \"extra\""},
        {{"show", "--project"}, "--project needs a value"},
        {{"show", "--project", "C:\\Corvane\\Project\\Missing.prj"},
         "project file not found: C:\\Corvane\\Project\\Missing.prj"},
        {{"show", "--overwrite", "yes"}, "--overwrite is an option of create, restore and import only"},
        {{"show", "--dry-run"}, "--dry-run is an option of create and import only"},
        {{"import", "--format", "json", "Wenlow", "x.prj"}, "--format needs --dry-run"},
        {{"import", "Wenlow"}, "import needs a program and a file: Tessaly, Orvello, Lumbra, Kestrin, Draymor or Wenlow, then its "
         "project file"},
        {{"import", "Hollin", "x.prj"}, "Hollin has no project file to import"},
        {{"create", "--dry-run=yes"}, "--dry-run takes no value"},
        {{"create", "--format", "json"}, "--format needs --dry-run"},
        {{"show", "--format", "json"}, "--format is an option of create --dry-run, import --dry-run and status only"},
        {{"status", "--format", "xml"}, "--format takes text or json, not \"xml\""},
        {{"status", "--dry-run"}, "--dry-run is an option of create and import only"},
        {{"status", "--overwrite", "no"}, "--overwrite is an option of create, restore and import only"},
        {{"status", "Tessaly"}, "unexpected argument \"Tessaly\""},
        {{"create", "--dry-run", "--format", "xml"}, "--format takes text or json, not \"xml\""},
        {{"create", "--dry-run", "--overwrite", "yes"}, "--dry-run asks nothing, so it takes no --overwrite"},
        {{"restore"}, "restore needs one program or all: Tessaly, Orvello, Lumbra, Kestrin, Draymor or Wenlow"},
        {{"restore", "Hollin"}, "Hollin has no project file to restore"},
        {{"create", "--overwrite=maybe"}, "--overwrite takes ask, yes or no, not \"maybe\""},
        {{"set"}, "set needs at least one Field=Value"},
        {{"set", "Name"}, "expected Field=Value, not \"Name\""},
        {{"set", "Name=ok", "Tessaly.Nope=1"}, "unknown field \"Tessaly.Nope\"; corvane show lists the fields"},
        {{"set", "name=lower"}, "unknown field \"name\"; corvane show lists the fields"},
        {{"set", "Name=ok", "Orvello.SeqStart=3x"}, "Orvello.SeqStart takes a whole number, not \"3x\""},
        {{"set", "Wenlow.CRSCode=99999999999"}, "Wenlow.CRSCode takes a whole number, not \"99999999999\""},
        {{"set", "Tessaly.Use=yes"}, "Tessaly.Use takes 1, 0, true or false, not \"yes\""},
        {{"set", "Type=GATOR"}, "Type takes the name or id of an acquisition system, not \"GATOR\""},
        {{"set", "Type=20"}, "Type takes the name or id of an acquisition system, not \"20\""},
        {{"set", "Folder=D:\\x\r\n[TESSALY]\r\nUse=0"}, "Folder cannot hold control characters (tabs, line breaks)"},
        {{"set", "Name=a\tb"}, "Name cannot hold control characters (tabs, line breaks)"},
        {{"set", "Name=North\xFF"}, "Name is not valid UTF-8 text"},
        {{"set", "Tessaly.P2Folder=D:\\\xC3\x28"}, "Tessaly.P2Folder is not valid UTF-8 text"},
        {{"launch"}, "launch needs one program: Tessaly, Orvello, Lumbra, Kestrin, Draymor, Wenlow or Hollin"},
        {{"launch", "Corvane"},
         "unknown program \"Corvane\"; the programs are Tessaly, Orvello, Lumbra, Kestrin, Draymor, Wenlow and Hollin"},
    };
    const std::string settingsFile = Platform::ChangeFileExt(Utils::ExecutablePath(), ".ini");
    // Read once before the first case and compared after the last, so a change that any case
    // leaves in the settings file fails the test.
    const auto settingsBefore = Platform::ReadWholeFile(settingsFile);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.status, Cli::exitUsageError);
        // Compares the whole stream, so a second message or a missing line break fails too.
        EXPECT_EQ(outcome.err, "corvane: " + c.error + "\n");
        EXPECT_EQ(outcome.out, "");
    }
    EXPECT_EQ(Platform::ReadWholeFile(settingsFile), settingsBefore);
    EXPECT_FALSE(sandbox.Exists("C:\\Corvane\\Project"));
}

TEST_F(CommandLine, ASetThatWritesNothingExitsOneWithTheReason) {
    std::filesystem::create_directories(sandbox.Drive('C') / "Corvane");
    // With a plain file holding the name Project, the folder that project files are saved in
    // cannot be created.
    sandbox.WriteFile("C:\\Corvane\\Project", "a file where the Project folder belongs");
    // The long name is valid UTF-8, so it passes the text check and fails only on saving. It has
    // 130 + 4 + 130 = 264 bytes in 262 characters, even before ".prj", where common file systems
    // allow 255.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
    } cases[] = {
        {"file in place of the Project folder", {"set", "Name=North"}},
        {"file name over the host's limit", {"set", "Name=" + std::string(130, 'x') + "\xD0\x96\xD0\x96" + std::string(130, 'y')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = Run(c.arguments);
        // The arguments are well formed, so this is the status for work not done and not the one
        // for wrong usage.
        EXPECT_EQ(outcome.status, Cli::exitNotDone);
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find("Unable to save file:"), std::string::npos) << outcome.err;
    }
    EXPECT_EQ(App::Settings().CurrentProject(), "") << "a file that was not written never becomes current";
}

TEST_F(CommandLine, AProgramFolderOnNoDriveStopsEveryProjectCommand) {
    const Testing::ScopedVariable home("CORVANE_HOME", "Q:\\Corvane");
    // The same kind of command succeeds in other tests, so the failure comes from the program
    // folder alone, and the message has to name the variable that set it.
    const Outcome outcome = Run({"set", "Name=North"});
    EXPECT_EQ(outcome.status, Cli::exitNotDone);
    EXPECT_NE(outcome.err.find("CORVANE_HOME"), std::string::npos) << outcome.err;
}

TEST_F(CommandLine, ACurrentProjectThatCannotBeOpenedStopsEveryCommandAndWritesNothing) {
    const std::string north = "C:\\Corvane\\Project\\North.prj";
    const std::string settingsFile = Platform::ChangeFileExt(Utils::ExecutablePath(), ".ini");
    // Saving makes North the current project, which is what the commands below open, as none of
    // them names a project.
    ASSERT_EQ(Run({"set", "Name=North", "Folder=D:\\North"}).status, Cli::exitDone);
    const std::string saved = sandbox.ReadFile(north);
    const struct {
        const char* name;
        // Damages North.prj in one way; the loop puts the saved text back after each case.
        std::function<void()> spoil;
        std::string error;
    } cases[] = {
        {"a NUL byte", [&] { sandbox.WriteFile(north, saved + std::string(1, '\0')); },
         "Error: Unable to open file:\n\n    " + north + "\n\nThe file is not a text file.\n"},
        {"deleted", [&] { std::filesystem::remove(sandbox.Host(north)); },
         "Error: Unable to find file:\n\n" + north + "\n"},
        {"a folder",
         [&] {
             // The file has to go first: create_directories cannot make a folder where a regular
             // file stands.
             std::filesystem::remove(sandbox.Host(north));
             std::filesystem::create_directories(sandbox.Host(north));
         },
         "Error: Unable to find file:\n\n" + north + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        // Read after the damage and before the commands, so the comparison below covers exactly
        // what the four commands do.
        const auto settingsBefore = Platform::ReadWholeFile(settingsFile);
        // A command that changes the project, one that only reads it, one that writes companion
        // files and a preview of that: each must stop at the same error.
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"set", "Folder=D:\\Changed"}, {"show"}, {"create"}, {"create", "--dry-run"}}) {
            SCOPED_TRACE(command.front());
            const Outcome outcome = Run(command);
            EXPECT_EQ(outcome.status, Cli::exitNotDone);
            EXPECT_EQ(outcome.err, c.error);
            EXPECT_EQ(outcome.out, "");
        }
        EXPECT_EQ(Platform::ReadWholeFile(settingsFile), settingsBefore);
        // Each path would betray a different way of carrying on: default.prj a fall back to a new
        // project, C:\Quillfen companion files written by create, and D:\Changed the folder that
        // set was given.
        EXPECT_FALSE(sandbox.Exists("C:\\Corvane\\Project\\default.prj"));
        EXPECT_FALSE(sandbox.Exists("C:\\Quillfen"));
        EXPECT_FALSE(sandbox.Exists("D:\\Changed"));
        // remove_all, because the last case leaves a folder at this path; it also accepts that
        // nothing is there, as after the deleted case.
        std::filesystem::remove_all(sandbox.Host(north));
        sandbox.WriteFile(north, saved);
    }
    // North is removed again, so the settings still name a current project that cannot be opened
    // while South is shown.
    sandbox.WriteFile("C:\\Corvane\\Project\\South.prj", "[PROJECT]\r\nName=South\r\n");
    std::filesystem::remove(sandbox.Host(north));
    const Outcome named = Run({"show", "--project", "C:\\Corvane\\Project\\South.prj"});
    EXPECT_EQ(named.status, Cli::exitDone) << "a project named on the command line does not need the current one";
    EXPECT_EQ(named.err, "");
}

TEST_F(CommandLine, CommandsThatChangeNoSettingLeaveTheSettingsFileAsItWas) {
    const std::string settingsFile = Platform::ChangeFileExt(Utils::ExecutablePath(), ".ini");
    // Leaves only Wenlow ticked among the programs that are on by default, so create has a single
    // companion file to write.
    ASSERT_EQ(Run({"set", "Name=North", "Folder=D:\\North", "Tessaly.Use=0", "Orvello.Use=0", "Kestrin.Use=0",
                   "Draymor.Use=0", "Wenlow.Use=1"})
                  .status,
              Cli::exitDone);
    ASSERT_EQ(Run({"create"}).status, Cli::exitDone);
    // Adds a line that the program did not write, so that a rewrite of the file from the values in
    // memory would be noticed.
    const std::string commented = "; kept by hand\r\n" + sandbox.ReadFile(settingsFile);
    // The dry run with --project matters most here: show --project makes the named file current,
    // and so changes the settings, but a preview must not.
    const std::vector<std::vector<std::string>> commands = {
        {"show"},
        {"create", "--dry-run"},
        {"create", "--dry-run", "--project", "C:\\Corvane\\Project\\default.prj"},
        {"restore", "all"},
        {"launch", "Wenlow"},
    };
    sandbox.WriteFile("C:\\Corvane\\Project\\default.prj", "[PROJECT]\r\nName=default\r\nFolder=D:\\Default\r\n");
    // The second text is no readable settings file at all. It too must stay byte for byte, and not
    // be replaced by defaults.
    for (const std::string& settings : {commented, std::string("\x93\xff\x01garbage\x7f\r\n[")}) {
        sandbox.WriteFile(settingsFile, settings);
        for (const std::vector<std::string>& command : commands) {
            // The last word, because three of the commands start with create.
            SCOPED_TRACE(command.back());
            // The status is not checked: with unreadable settings a command may well fail, and
            // only the file's bytes count here.
            Run(command);
            EXPECT_EQ(sandbox.ReadFile(settingsFile), settings);
        }
    }
    EXPECT_FALSE(sandbox.Exists("D:\\Default")) << "a dry run makes no folder either";
}

TEST_F(CommandLine, CreateExitsOneAndSaysSoWhenADataFolderCannotBeMade) {
    ASSERT_EQ(Run({"set", "Name=North", "Folder=D:\\North", "Tessaly.Use=0", "Orvello.Use=0", "Kestrin.Use=0",
                   "Draymor.Use=0", "Wenlow.Use=1"})
                  .status,
              Cli::exitDone);
    // Takes the place of the data folder that create makes for Wenlow under the project folder.
    // The companion project file lies on C: and can still be written.
    sandbox.WriteFile("D:\\North\\Wenlow", "a file in the way");
    const Outcome outcome = Run({"create"});
    EXPECT_EQ(outcome.status, Cli::exitNotDone);
    EXPECT_NE(outcome.err.find("Error: Unable to create folder:\n\n    D:\\North\\Wenlow\n"), std::string::npos)
        << outcome.err;
    // The summary turns from Information into Warning and lists both the file that was written and
    // the folder that was not, so a partial success still exits with one.
    EXPECT_NE(outcome.err.find("Warning: The following project files have been created:\n\nWenlow: \n"
                               "C:\\Quillfen\\Wenlow\\Project\\North.prj \n\n"
                               "The following folders could not be created:\n\n    D:\\North\\Wenlow\n"),
              std::string::npos)
        << outcome.err;
    EXPECT_EQ(Run({"create", "--dry-run"}).status, Cli::exitNotDone) << "the preview agrees";
}

TEST_F(CommandLine, ANameIsSavedAndReadBackWithoutItsSurroundingBlanks) {
    const Outcome set = Run({"set", "Name=  North  "});
    EXPECT_EQ(set.status, Cli::exitDone) << set.err;
    EXPECT_EQ(set.out, "C:\\Corvane\\Project\\North.prj\n");
    ExpectLines("\n" + Show(), {"Name=North"});
    // Saves the project once more after its name was read back. Had the blanks survived in the
    // name, this save could have gone to a second file, which the listing below would show.
    ASSERT_EQ(Run({"set", "Folder=D:\\North"}).status, Cli::exitDone);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(sandbox.Host("C:\\Corvane\\Project")))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"North.prj"});
}

TEST_F(CommandLine, AProjectFileThatIsNoTextFileIsNotOpened) {
    // The two bytes are appended as characters because a string built from a literal ends at its
    // first NUL. The text before them is a proper project file, so the refusal is due to these
    // bytes.
    sandbox.WriteFile("C:\\Corvane\\Project\\bin.prj", std::string("[PROJECT]\r\nName=x") + '\0' + '\x01');
    const Outcome outcome = Run({"show", "--project", "C:\\Corvane\\Project\\bin.prj"});
    EXPECT_EQ(outcome.status, Cli::exitNotDone);
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find("Unable to open file:"), std::string::npos) << outcome.err;
}

TEST_F(CommandLine, TheProjectOptionOpensAFileThatThenStaysCurrent) {
    ASSERT_EQ(Run({"set", "Name=First", "Folder=D:\\First"}).status, 0);
    // The file takes its name from the project's name, so this saves Second.prj and makes it
    // current, and First.prj stays as it was.
    ASSERT_EQ(Run({"set", "Name=Second"}).status, 0);
    ExpectLines("\n" + Show(), {"Name=Second"});
    std::vector<std::string> forms = {"C:\\Corvane\\Project\\First.prj"};
#ifndef _WIN32  // on Windows a host path is a Windows path, and the sandbox's drives take it as one
    // A host path is accepted as well as a Windows path; both must open the same file.
    forms.insert(forms.begin(), sandbox.Host("C:\\Corvane\\Project\\First.prj").string());
#endif
    for (const std::string& given : forms) {
        SCOPED_TRACE(given);
        const Outcome shown = Run({"show", "--project", given});
        EXPECT_EQ(shown.status, 0) << shown.err;
        ExpectLines("\n" + shown.out, {"Name=First", "Folder=D:\\First"});
        // Shown without the option this time, which proves that the named file became the current
        // project.
        ExpectLines("\n" + Show(), {"Name=First"});
        // Moves the current project away from First again. Without it the next form would find
        // First current already, and the check above would pass even if the option did nothing.
        ASSERT_EQ(Run({"set", "Name=Second"}).status, 0);
    }
}

TEST_F(CommandLine, CreateExitsZeroOnlyWhenEveryTickedFileIsWritten) {
    ASSERT_EQ(Run({"set", "Name=Survey", "Folder=D:\\Survey"}).status, 0);

    const Outcome first = Run({"create"});
    EXPECT_EQ(first.status, Cli::exitDone);
    EXPECT_TRUE(first.out.starts_with("Information: The following project files have been created:\n\nTessaly: \n"))
        << first.out;
    // A program that is not installed brings a warning only: its project file is written all the
    // same, and the status stays zero.
    EXPECT_NE(first.err.find("Warning: Unable to find Tessaly in:"), std::string::npos) << first.err;

    const Outcome declined = Run({"create"}, "y\ny\ny\ny\n");
    // The input offers four times "y", but the run is not interactive, so the answers do not
    // count; each question is printed with the No it was given.
    EXPECT_EQ(declined.status, Cli::exitNotDone) << "without a terminal every overwrite is declined";
    EXPECT_NE(declined.err.find("Tessaly project file already exists:"), std::string::npos);
    EXPECT_NE(declined.err.find("Yes/No? No\n"), std::string::npos);
    EXPECT_EQ(declined.out, "Information: No project files were created.\n");
    EXPECT_FALSE(sandbox.Exists("C:\\Quillfen\\Tessaly\\Project\\Survey.knproj._bak"));

    // Here there is a terminal, but the option answers in its place: every existing file is kept,
    // and that again counts as not done.
    EXPECT_EQ(Run({"create", "--overwrite", "no"}, "", true).status, Cli::exitNotDone);

    const Outcome forced = Run({"create", "--overwrite=yes"});
    EXPECT_EQ(forced.status, Cli::exitDone) << forced.err;
    // The copy of the old file appears only now that an overwrite really took place; the declined
    // run above left none.
    EXPECT_TRUE(sandbox.Exists("C:\\Quillfen\\Tessaly\\Project\\Survey.knproj._bak"));

    // Tessaly, Orvello, Kestrin and Draymor are ticked: asked in that order.
    const Outcome asked = Run({"create"}, "maybe\ny\nn\nYES\nno\n", true);
    // Five answers serve four questions: "maybe" is no answer, so Tessaly is asked again and gets
    // "y", Orvello gets "n", Kestrin "YES" and Draymor "no". Two files are written and two
    // declined, and one refusal is enough for this status.
    EXPECT_EQ(asked.status, Cli::exitNotDone);
    EXPECT_NE(asked.out.find("Tessaly: \n"), std::string::npos) << asked.out;
    EXPECT_NE(asked.out.find("Kestrin: \n"), std::string::npos) << asked.out;
    EXPECT_EQ(asked.out.find("Orvello: \n"), std::string::npos) << asked.out;
    EXPECT_EQ(asked.out.find("Draymor: \n"), std::string::npos) << asked.out;
}

TEST_F(CommandLine, CreateWithoutAProjectFolderExitsOne) {
    // Only a name is given, so the project is saved without a folder to put its data in.
    ASSERT_EQ(Run({"set", "Name=Bare"}).status, 0);
    const Outcome outcome = Run({"create"});
    EXPECT_EQ(outcome.status, Cli::exitNotDone);
    EXPECT_EQ(outcome.err, "Warning: Please specify a project folder.\n");
}

#ifndef _WIN32
TEST_F(CommandLine, LaunchStartsTheProgramOrExitsOne) {
    Testing::FakeHandlers handlers(sandbox);
    Install(App::ptDraymor);
    ASSERT_EQ(Run({"set", "Name=Survey 2"}).status, 0);
    // Program names are accepted in lower case, unlike field names, where "name" is an unknown
    // field.
    const Outcome started = Run({"launch", "draymor"});
    EXPECT_EQ(started.status, Cli::exitDone) << started.err;
    // The started program runs on its own, so its record may appear after Run has returned and has
    // to be waited for.
    const auto record = handlers.WaitForRecord("wine");
    ASSERT_TRUE(record);
    // The blank in "Survey 2" checks that the project name reaches the program in one piece.
    EXPECT_TRUE(record->ends_with("[Survey 2]\n")) << *record;

    // A program can also be given by its id: 4 is Kestrin, as the message shows, and it was not
    // installed above.
    const Outcome missing = Run({"launch", "4"});
    EXPECT_EQ(missing.status, Cli::exitNotDone);
    EXPECT_TRUE(missing.err.starts_with("Error: Unable to find Kestrin at:")) << missing.err;
}

TEST_F(CommandLine, AFifoInPlaceOfACompanionProjectFileStopsCreateInsteadOfHangingIt) {
    ASSERT_EQ(Run({"set", "Name=North", "Folder=D:\\North", "Tessaly.Use=0", "Orvello.Use=0", "Kestrin.Use=0",
                   "Draymor.Use=0", "Wenlow.Use=1"})
                  .status,
              Cli::exitDone);
    std::filesystem::create_directories(sandbox.Host("C:\\Quillfen\\Wenlow\\Project"));
    // Opening a FIFO for reading normally blocks until something opens it for writing, which
    // nobody does here.
    ASSERT_EQ(mkfifo(sandbox.Host("C:\\Quillfen\\Wenlow\\Project\\North.prj").c_str(), 0600), 0);
    alarm(20);  // a copy that waits for a writer fails the test instead of hanging it
    // Overwriting has to be allowed, or create would decline the existing path and never get to
    // the copy.
    const Outcome outcome = Run({"create", "--overwrite", "yes"});
    // Cancels the alarm as soon as the command returns. SIGALRM ends the whole process by default,
    // so a pending one would strike a later test.
    alarm(0);
    EXPECT_EQ(outcome.status, Cli::exitNotDone);
    EXPECT_NE(outcome.err.find("Unable to keep a copy of the existing Wenlow project file:"), std::string::npos)
        << outcome.err;
    EXPECT_NE(outcome.err.find("The path names no regular file."), std::string::npos) << outcome.err;
    // The refused copy must not leave a file behind that looks like a backup.
    EXPECT_FALSE(sandbox.Exists("C:\\Quillfen\\Wenlow\\Project\\North.prj._bak"));
}

#endif  // _WIN32

}  // namespace
