// corvane status: each ticked program's state, as the project tree shows it.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/settings/settings.h"
#include "cli/command_line_fixture.h"
#include "platform/file_system.h"
#include "platform/path_text.h"
#include "utils/application.h"

namespace {

using Testing::Outcome;

const std::string TessalyFile = "C:\\Quillfen\\Tessaly\\Project\\North.knproj";
const std::string WenlowFile = "C:\\Quillfen\\Wenlow\\Project\\North.prj";
// This line names the missing executable, where the other states name the project file.
const std::string DraymorMissing = "Draymor: program not found C:\\Quillfen\\Draymor\\Draymor.exe\n";

// What status prints for the three programs ticked below.
std::string Lines(const std::string& tessaly, const std::string& draymorLine, const std::string& wenlow) {
    // The Draymor line is passed in whole, with its own line end, because its path and wording
    // change with the state. The order is fixed: Tessaly, Draymor, Wenlow.
    return "Tessaly: " + tessaly + " " + TessalyFile + "\n" + draymorLine + "Wenlow: " + wenlow + " " + WenlowFile +
           "\n";
}

class Status : public Testing::CommandLineTest {
protected:
    void SetUp() override {
        ASSERT_EQ(Run({"set", "Name=North", "Folder=D:\\North", "Tessaly.Use=1", "Orvello.Use=0", "Kestrin.Use=0",
                       "Lumbra.Use=0", "Draymor.Use=1", "Wenlow.Use=1"})
                      .status,
                  Cli::exitDone);
        // Draymor is ticked but deliberately not installed, so each test that leaves its folder
        // alone sees "program not found" beside two working programs.
        Install(App::ptTessaly);
        Install(App::ptWenlow);
    }
};

TEST_F(Status, PrintsOneLinePerTickedProgramAndChangesNothing) {
    ASSERT_EQ(Run({"create"}).status, Cli::exitDone);
    std::string wenlow = sandbox.ReadFile(WenlowFile);
    // 13 is the length of "CRS_Code=4326". If the text were not there, find would give npos and
    // replace would throw, so the test cannot go on with an unchanged file.
    wenlow.replace(wenlow.find("CRS_Code=4326"), 13, "CRS_Code=32631");
    // The added section is not counted: Wenlow still reports 1 change, the one for CRS_Code.
    sandbox.WriteFile(WenlowFile, wenlow + "[Extra]\r\nBy=crew\r\n");
    // Here the setting moves and the file stays, the reverse of the Wenlow edit. Both directions
    // must count as one change.
    ASSERT_EQ(Run({"set", "Tessaly.SPSLineNumStart=17"}).status, Cli::exitDone);
    const std::string settingsFile = Platform::ChangeFileExt(Utils::ExecutablePath(), ".ini");
    // Kept to compare after both status runs, which must not write to the settings file.
    const std::optional<std::string> settings = Platform::ReadWholeFile(settingsFile);

    const Outcome text = Run({"status"});
    EXPECT_EQ(text.status, Cli::exitDone);
    EXPECT_EQ(text.out, Lines("1 change", DraymorMissing, "1 change"));
    EXPECT_EQ(text.err, "");

    const Outcome json = Run({"status", "--format=json"});
    EXPECT_EQ(json.status, Cli::exitDone);
    // The "changes" number appears only for programs in the "changes" state. Draymor has none, and
    // gives both its project path and its executable, while the text form prints only the latter.
    EXPECT_EQ(json.out,
              "{\"programs\":["
              "{\"program\":\"Tessaly\",\"state\":\"changes\",\"text\":\"1 change\","
              "\"path\":\"C:\\\\Quillfen\\\\Tessaly\\\\Project\\\\North.knproj\","
              "\"executable\":\"C:\\\\Quillfen\\\\Tessaly\\\\Tessaly.exe\",\"changes\":1},"
              "{\"program\":\"Draymor\",\"state\":\"program_not_found\",\"text\":\"program not found\","
              "\"path\":\"C:\\\\Quillfen\\\\Draymor\\\\Project\\\\North.dryx\","
              "\"executable\":\"C:\\\\Quillfen\\\\Draymor\\\\Draymor.exe\"},"
              "{\"program\":\"Wenlow\",\"state\":\"changes\",\"text\":\"1 change\","
              "\"path\":\"C:\\\\Quillfen\\\\Wenlow\\\\Project\\\\North.prj\","
              "\"executable\":\"C:\\\\Quillfen\\\\Wenlow\\\\Wenlow.exe\",\"changes\":1}"
              "],\"ok\":true}\n");
    EXPECT_EQ(sandbox.ReadFile(WenlowFile), wenlow + "[Extra]\r\nBy=crew\r\n");
    EXPECT_EQ(Platform::ReadWholeFile(settingsFile), settings);
    EXPECT_TRUE(std::filesystem::is_empty(sandbox.Host("C:\\Temp"))) << "the scratch copies are gone";

    ASSERT_EQ(Run({"create", "--overwrite=yes"}).status, Cli::exitDone);
    EXPECT_EQ(Run({"status"}).out, Lines("up to date", DraymorMissing, "up to date"));
}

TEST_F(Status, AFileThatCannotBeWrittenFailsWithTheReason) {
    // The sandbox has no drive X:, so both the project file and the executable are out of reach.
    // The write problem is the one reported, and unlike a missing program it makes the command
    // exit as not done.
    App::Settings().SetProgramFolder(App::ptDraymor, "X:\\Draymor");
    const Outcome text = Run({"status"});
    EXPECT_EQ(text.status, Cli::exitNotDone);
    EXPECT_EQ(text.out,
              Lines("new file",
                    "Draymor: cannot be written X:\\Draymor\\Project\\North.dryx: The drive X: does not exist.\n",
                    "new file"));
    const Outcome json = Run({"status", "--format", "json"});
    EXPECT_EQ(json.status, Cli::exitNotDone);
    EXPECT_NE(json.out.find("{\"program\":\"Draymor\",\"state\":\"cannot_be_written\",\"text\":\"cannot be written\","
                            "\"path\":\"X:\\\\Draymor\\\\Project\\\\North.dryx\","
                            "\"executable\":\"X:\\\\Draymor\\\\Draymor.exe\","
                            "\"reason\":\"The drive X: does not exist.\"}"),
              std::string::npos)
        << json.out;
    // The "ok" value follows the exit status: false here, true in the runs that end with exitDone.
    EXPECT_TRUE(json.out.ends_with("],\"ok\":false}\n")) << json.out;
}

TEST_F(Status, NamesNoProgramWhenNoneIsTickedAndLooksAtAnotherProjectWithoutOpeningIt) {
    // Renaming the project makes South the current one. North keeps the ticks saved for it in
    // SetUp, which the --project run below relies on.
    ASSERT_EQ(Run({"set", "Name=South", "Tessaly.Use=0", "Draymor.Use=0", "Wenlow.Use=0"}).status, Cli::exitDone);
    EXPECT_EQ(Run({"status"}).out, "No program is ticked.\n");
    EXPECT_EQ(Run({"status", "--format", "json"}).out, "{\"programs\":[],\"ok\":true}\n");

    const Outcome north = Run({"status", "--project", "C:\\Corvane\\Project\\North.prj"});
    EXPECT_EQ(north.status, Cli::exitDone);
    EXPECT_EQ(north.out, Lines("new file", DraymorMissing, "new file"));
    // Looking at North must leave South current, or later commands would act on the wrong project.
    EXPECT_EQ(App::Settings().CurrentProject(), "C:\\Corvane\\Project\\South.prj");
}

}  // namespace
