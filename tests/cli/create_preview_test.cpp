// corvane create --dry-run: what Create Project Files would change, with
// nothing written.

#include <gtest/gtest.h>

#include <optional>

#include "app/project/project_manager.h"
#include "cli/command_line_fixture.h"
#include "platform/file_system.h"
#include "platform/scoped_variable.h"
#include "support/unreadable_file.h"

namespace {

using Testing::Outcome;

const std::string WenlowFile = "C:\\Quillfen\\Wenlow\\Project\\North.prj";

// What a run writes for the project below, as a fresh file.
const std::string Written =
    "[PROJECT]\r\nCRS_Code=4326\r\nStationFile=D:\\North\\Wenlow\\stations.stn\r\nWorkFolder=D:\\North\\Wenlow\r\n\r\n";

class CreatePreview : public Testing::CommandLineTest {
protected:
    // Only Wenlow is ticked, so that each case shows one short file.
    void SetUp() override {
        // A fatal failure here keeps the test body from running. Lumbra is not named, because a
        // new project leaves it unticked; if it were ticked, its lines would turn up in the
        // expected outputs below.
        ASSERT_EQ(Run({"set", "Name=North", "Folder=D:\\North", "Tessaly.Use=0", "Orvello.Use=0", "Kestrin.Use=0",
                       "Draymor.Use=0", "Wenlow.Use=1"})
                      .status,
                  Cli::exitDone);
    }

};

// text and json are the whole standard output of the two runs, compared exactly, and status holds
// for both. An empty optional in existing means that no Wenlow file is there, so the preview has
// to report a new one.
struct PreviewCase {
    const char* name;
    std::optional<std::string> existing;  // the Wenlow file before the preview
    std::vector<std::string> settings;    // further fields for corvane set
    int status;
    std::string text;
    std::string json;
};

TEST_F(CreatePreview, ShowsEveryChangeAndWritesNothing) {
    const std::string folders = "Folders:\n    create D:\\North\n    create D:\\North\\Wenlow\n";
    // In these literals four backslashes stand for two characters, which is how JSON writes a
    // single backslash.
    const std::string jsonFolders =
        "\"folders\":[{\"path\":\"D:\\\\North\",\"create\":true},{\"path\":\"D:\\\\North\\\\Wenlow\",\"create\":true}]";
    const std::string heading = "Wenlow: overwrite " + WenlowFile;
    const std::string jsonFile = "{\"program\":\"Wenlow\",\"path\":\"C:\\\\Quillfen\\\\Wenlow\\\\Project\\\\North.prj\"";
    // Wenlow's file holds three keys, and the counts follow from them: one differing code gives 1
    // change and 2 unchanged, a missing WorkFolder 1 added and 2 unchanged. The Notes section,
    // which create does not write, adds its one key to the unchanged ones: 1 + 3 = 4. In the last
    // case X:\North cannot be created, and no folder is listed after it.
    const PreviewCase cases[] = {
        {"a new file", std::nullopt, {}, Cli::exitDone, "Wenlow: new file " + WenlowFile + "\n" + folders,
         "{\"programs\":[" + jsonFile + ",\"status\":\"new\"}]," + jsonFolders + ",\"ok\":true}\n"},
        {"an identical file", Written, {}, Cli::exitDone, heading + ": 0 changes, 3 unchanged\n" + folders,
         "{\"programs\":[" + jsonFile + ",\"status\":\"overwrite\",\"unchanged\":3,\"changes\":[]}]," + jsonFolders +
             ",\"ok\":true}\n"},
        {"one key changed",
         "[PROJECT]\r\nCRS_Code=32631\r\nStationFile=D:\\North\\Wenlow\\stations.stn\r\nWorkFolder=D:\\North\\Wenlow\r\n",
         {},
         Cli::exitDone,
         heading + ": 1 change, 2 unchanged\n    [PROJECT]\n        changed CRS_Code: 32631 -> 4326\n" + folders,
         "{\"programs\":[" + jsonFile +
             ",\"status\":\"overwrite\",\"unchanged\":2,\"changes\":[{\"section\":\"PROJECT\",\"change\":\"changed\","
             "\"key\":\"CRS_Code\",\"old\":\"32631\",\"new\":\"4326\"}]}]," +
             jsonFolders + ",\"ok\":true}\n"},
        {"a key added; names compared without regard to case",
         "[project]\r\ncrs_code=4326\r\nStationFile=D:\\North\\Wenlow\\stations.stn\r\n",
         {},
         Cli::exitDone,
         heading + ": 1 change, 2 unchanged\n    [project]\n        added WorkFolder=D:\\North\\Wenlow\n" + folders,
         "{\"programs\":[" + jsonFile +
             ",\"status\":\"overwrite\",\"unchanged\":2,\"changes\":["
             "{\"section\":\"project\",\"change\":\"added\",\"key\":\"WorkFolder\",\"new\":\"D:\\\\North\\\\Wenlow\"}]}]," +
             jsonFolders + ",\"ok\":true}\n"},
        {"a section only in the old file survives", "[Notes]\r\nBy=crew\r\n" + Written, {}, Cli::exitDone,
         heading + ": 0 changes, 4 unchanged\n" + folders,
         "{\"programs\":[" + jsonFile + ",\"status\":\"overwrite\",\"unchanged\":4,\"changes\":[]}]," + jsonFolders +
             ",\"ok\":true}\n"},
        {"a folder that cannot be created", std::nullopt, {"Folder=X:\\North"}, Cli::exitNotDone,
         "Wenlow: new file " + WenlowFile + "\nFolders:\n    cannot create X:\\North: The drive X: does not exist.\n",
         "{\"programs\":[" + jsonFile +
             ",\"status\":\"new\"}],\"folders\":[{\"path\":\"X:\\\\North\",\"create\":false,"
             "\"reason\":\"The drive X: does not exist.\"}],\"ok\":false}\n"},
    };
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.existing) sandbox.WriteFile(WenlowFile, *c.existing);
        if (!c.settings.empty()) {
            std::vector<std::string> set{"set"};
            set.insert(set.end(), c.settings.begin(), c.settings.end());
            ASSERT_EQ(Run(set).status, Cli::exitDone);
        }
        // Both formats run against the same state. Were the text run to write the Wenlow file, the
        // JSON of the first case would say overwrite instead of new.
        const Outcome text = Run({"create", "--dry-run"});
        EXPECT_EQ(text.status, c.status);
        EXPECT_EQ(text.out, c.text);
        EXPECT_EQ(text.err, "");
        const Outcome json = Run({"create", "--dry-run", "--format=json"});
        EXPECT_EQ(json.status, c.status);
        EXPECT_EQ(json.out, c.json);

        EXPECT_EQ(c.existing ? std::optional(sandbox.ReadFile(WenlowFile)) : std::nullopt, c.existing);
        EXPECT_EQ(sandbox.Exists(WenlowFile), c.existing.has_value());
        EXPECT_FALSE(sandbox.Exists(WenlowFile + "._bak"));
        EXPECT_FALSE(sandbox.Exists("D:\\North"));
        EXPECT_TRUE(std::filesystem::is_empty(sandbox.Host("C:\\Temp"))) << "the scratch copy is gone";
        // The sandbox and the saved project live through the whole loop, so each turn clears up
        // after itself: a case without a file needs the previous one gone. Folder is the one
        // setting put back, so a case that sets another field has to undo that too.
        std::filesystem::remove_all(sandbox.Host("C:\\Quillfen"));
        ASSERT_EQ(Run({"set", "Folder=D:\\North"}).status, Cli::exitDone);
    }
}

// Replaces the first occurrence only. If from is missing, the EXPECT records the failure but lets
// the function go on, and the text comes back unchanged, since replace at npos would throw.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A real create first gives the file as it should be. The edited copy differs from it in known
// ways, the preview has to name each of them, and a second real create has to undo them.
TEST_F(CreatePreview, KeysChangedAddedAndRemovedAreWhatTheRealRunThenWrites) {
    const std::string tessalyFile = "C:\\Quillfen\\Tessaly\\Project\\North.knproj";
    ASSERT_EQ(Run({"set", "Tessaly.Use=1", "Wenlow.Use=0"}).status, Cli::exitDone);
    ASSERT_EQ(Run({"create"}).status, Cli::exitDone);
    const std::string fresh = sandbox.ReadFile(tessalyFile);
    // The file on disk is the old side of the comparison: South is shown as the old value and
    // North as the new one, and the ReportsPath line taken out is shown as added.
    std::string edited = Replaced(fresh, "Name=North", "Name=South");
    edited = Replaced(edited, "ReportsPath=D:\\North\\Reports\r\n", "");
    // This edit makes three changes: the count goes from 2 back to 0 and both entries are removed.
    // With the name and ReportsPath that is 5, and the other 24 keys match.
    edited = Replaced(edited, "ActiveParameterSets_Count=0",
                      "ActiveParameterSets_Count=2\r\nActiveParameterSets_0=Deep\r\nActiveParameterSets_1=Shallow");
    sandbox.WriteFile(tessalyFile, edited);

    const Outcome preview = Run({"create", "--dry-run"});
    EXPECT_EQ(preview.status, Cli::exitDone);
    EXPECT_EQ(preview.out, "Tessaly: overwrite " + tessalyFile +
                               ": 5 changes, 24 unchanged\n"
                               "    [PROJECT_DETAILS]\n"
                               "        changed Name: South -> North\n"
                               "    [PROJECT_PATHS]\n"
                               "        added ReportsPath=D:\\North\\Reports\n"
                               "    [MISC]\n"
                               "        changed ActiveParameterSets_Count: 2 -> 0\n"
                               "        removed ActiveParameterSets_0=Deep\n"
                               "        removed ActiveParameterSets_1=Shallow\n"
                               "Folders: none to create\n");
    EXPECT_EQ(sandbox.ReadFile(tessalyFile), edited);

    // The file exists by now, so the run is told beforehand to overwrite it; the first create
    // found none and needed no answer.
    ASSERT_EQ(Run({"create", "--overwrite", "yes"}).status, Cli::exitDone);
    EXPECT_EQ(sandbox.ReadFile(tessalyFile), fresh);
}

TEST_F(CreatePreview, AFileThatCannotBeWrittenOrReadFailsWithTheReason) {
    App::Settings settings;
    // Designated initializers have to follow the order in which the members are declared. The
    // sandbox has no drive X, so Wenlow's file has nowhere to go, while the project folder stays
    // on D.
    settings.SetProgramFolders({.Tessaly = "", .Kestrin = "", .Lumbra = "", .Draymor = "", .Orvello = "",
                                .Wenlow = "X:\\Wenlow", .Hollin = ""});
    const Outcome unreachable = Run({"create", "--dry-run"});
    EXPECT_EQ(unreachable.status, Cli::exitNotDone);
    EXPECT_TRUE(unreachable.out.starts_with(
        "Wenlow: cannot write X:\\Wenlow\\Project\\North.prj: The drive X: does not exist.\n"))
        << unreachable.out;
    // Here the option and its value are two arguments, while the runs above use --format=json;
    // both spellings are accepted.
    const Outcome json = Run({"create", "--dry-run", "--format", "json"});
    EXPECT_NE(json.out.find("\"status\":\"unwritable\",\"reason\":\"The drive X: does not exist.\""),
              std::string::npos)
        << json.out;
    EXPECT_TRUE(json.out.ends_with(",\"ok\":false}\n"));
#ifndef _WIN32
    // With Wenlow back on drive C, the failure below comes from reading the existing file, which
    // the preview needs for its comparison.
    settings.SetProgramFolders({.Tessaly = "", .Kestrin = "", .Lumbra = "", .Draymor = "", .Orvello = "",
                                .Wenlow = "C:\\Quillfen\\Wenlow", .Hollin = ""});
    const Testing::UnreadableFile unreadableFile(sandbox.Host(WenlowFile));
    const Outcome unreadable = Run({"create", "--dry-run"});
    EXPECT_EQ(unreadable.status, Cli::exitNotDone);
    EXPECT_TRUE(unreadable.out.starts_with("Wenlow: cannot read " + WenlowFile + ": The file cannot be read.\n"))
        << unreadable.out;
#endif
}

#ifndef _WIN32
TEST_F(CreatePreview, WorksWhereNoDriveHoldsTheTemporaryFolderAndLeavesNothingThere) {
    // The folder lies beside the one that stands for drive C, not in it, so no drive letter leads
    // to it.
    const std::filesystem::path outside = sandbox.Drive('C').parent_path() / "host-temporary";
    std::filesystem::create_directories(outside);
    const Testing::ScopedVariable temporary("TMPDIR", outside.string());
    // One key differs and two are missing, which makes the 3 changes and 0 unchanged expected
    // below.
    sandbox.WriteFile(WenlowFile, "[PROJECT]\r\nCRS_Code=32631\r\n");
    const Outcome preview = Run({"create", "--dry-run"});
    EXPECT_EQ(preview.status, Cli::exitDone) << preview.out;
    EXPECT_TRUE(preview.out.starts_with("Wenlow: overwrite " + WenlowFile + ": 3 changes, 0 unchanged\n"))
        << preview.out;
    EXPECT_TRUE(std::filesystem::is_empty(outside));

    EXPECT_EQ(Run({"create", "--overwrite", "yes"}).status, Cli::exitDone);
    EXPECT_EQ(sandbox.ReadFile(WenlowFile), Written) << "the file itself is written where it belongs";
    EXPECT_TRUE(std::filesystem::is_empty(outside));
}
#endif

TEST_F(CreatePreview, WithoutAProjectFolderItRefusesAsCreateDoes) {
    // SetUp has given the project a folder, so it is emptied first. The refusal goes to standard
    // error and leaves standard output empty.
    ASSERT_EQ(Run({"set", "Folder="}).status, Cli::exitDone);
    const Outcome outcome = Run({"create", "--dry-run"});
    EXPECT_EQ(outcome.status, Cli::exitNotDone);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "Warning: Please specify a project folder.\n");
}

}  // namespace
