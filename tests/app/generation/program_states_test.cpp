// The state of each ticked program beside the project tree: what Create
// Project Files would do to its file, or that the program is missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

#include "app/generation/program_states.h"
#include "app/project/project_fields.h"
#include "app/settings/settings.h"
#include "support/sandbox.h"
#include "support/scripted_presenter.h"
#include "support/unreadable_file.h"

namespace {

using App::ProgramState;
using Kind = App::ProgramState::Kind;

// The program's name serves as folder and as executable name, so Wenlow gives C:\Quillfen\Wenlow
// and C:\Quillfen\Wenlow\Wenlow.exe.
std::string FolderOf(int32_t type) { return "C:\\Quillfen\\" + App::ProgramName(type); }
std::string ExecutableOf(int32_t type) { return FolderOf(type) + "\\" + App::ProgramName(type) + ".exe"; }

// Holds a query in which Wenlow alone is ticked and no file exists yet; a test then changes the
// query or the sandbox and asks for the states again. The quiet presenter takes the messages that
// Create gives rise to.
class ProgramStates : public ::testing::Test {
protected:
    ProgramStates() {
        query.project.Details.Name = "North";
        query.project.Details.Folder = "D:\\North";
        query.project.Wenlow.WorkFolder = "D:\\North\\Wenlow";
        query.project.Wenlow.StationFile = "D:\\North\\Wenlow\\stations.stn";
        // The values are assigned by position, so their order has to follow the fields of the
        // folders struct.
        query.folders = {FolderOf(App::ptTessaly), FolderOf(App::ptKestrin), FolderOf(App::ptLumbra),
                         FolderOf(App::ptDraymor), FolderOf(App::ptOrvello), FolderOf(App::ptWenlow),
                         FolderOf(App::ptHollin)};
        TickOnly(App::ptWenlow);
    }

    // Keeps the ticks and the executables in step: the map is cleared first, so a program ticked
    // earlier leaves no entry behind. The loop relies on the program constants being consecutive
    // from ptTessaly to ptWenlow.
    void TickOnly(int32_t ticked) {
        query.executables.clear();
        for (int32_t type = App::ptTessaly; type <= App::ptWenlow; ++type) {
            App::SetProgramUsed(query.project, type, type == ticked);
            if (type == ticked) query.executables[type] = ExecutableOf(type);
        }
    }

    // Two bytes are enough, because the state depends on the executable being there and not on
    // what it holds.
    void Install(int32_t type) const { sandbox.WriteFile(ExecutableOf(type), "MZ"); }

    // The file Create Project Files writes for the project as it is now.
    void Create() const { manager.CreateProjectFiles(query.project, query.folders); }

    // For tests with one ticked program. The size check does not end the test, so an empty result
    // is replaced by a default state; calling front() on an empty vector would be undefined.
    ProgramState StateOnly() const {
        const std::vector<ProgramState> states = App::ComputeProgramStates(manager, query);
        EXPECT_EQ(states.size(), 1u);
        return states.empty() ? ProgramState{} : states.front();
    }

    Testing::Sandbox sandbox;
    Testing::ScriptedPresenter quiet;
    App::ProjectManager manager;
    App::ProgramStateQuery query;
};

const std::string WenlowFile = "C:\\Quillfen\\Wenlow\\Project\\North.prj";

TEST_F(ProgramStates, EachStateFollowsTheFileAndTheProgram) {
    const struct {
        const char* name;
        bool installed;
        // An empty string does not mean an empty file: it asks for Create to write the file, and
        // other text is written as given.
        std::optional<std::string> existing;  // the Wenlow file; nullopt: none
        Kind kind;
        // Counted for Kind::Changes and 0 otherwise. A file holding just CRS_Code=4326 lacks
        // StationFile and WorkFolder and so gives 2, yet the same file gives 0 when the program is
        // not installed.
        std::size_t changes;
        std::string text;
    } cases[] = {
        {"no file yet", true, std::nullopt, Kind::NewFile, 0, "new file"},
        {"the file as Create writes it", true, "", Kind::UpToDate, 0, "up to date"},
        {"one key differs", true, "[PROJECT]\r\nCRS_Code=32631\r\nStationFile=D:\\North\\Wenlow\\stations.stn\r\n"
                                  "WorkFolder=D:\\North\\Wenlow\r\n",
         Kind::Changes, 1, "1 change"},
        {"two keys missing", true, "[PROJECT]\r\nCRS_Code=4326\r\n", Kind::Changes, 2, "2 changes"},
        {"the program is not installed", false, std::nullopt, Kind::ProgramNotFound, 0, "program not found"},
        {"not installed, with changes", false, "[PROJECT]\r\nCRS_Code=4326\r\n", Kind::ProgramNotFound, 0,
         "program not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one sandbox, so the executable and the project file of the case before
        // must go before this one is set up.
        std::filesystem::remove_all(sandbox.Host("C:\\Quillfen"));
        if (c.installed) Install(App::ptWenlow);
        if (c.existing && c.existing->empty()) Create();
        if (c.existing && !c.existing->empty()) sandbox.WriteFile(WenlowFile, *c.existing);
        // Taken after the set-up and before the states are computed, so the comparison below shows
        // that computing a state leaves the file alone.
        const std::string before = sandbox.Exists(WenlowFile) ? sandbox.ReadFile(WenlowFile) : "";

        const ProgramState state = StateOnly();
        EXPECT_EQ(state.type, App::ptWenlow);
        EXPECT_EQ(state.name, "Wenlow");
        EXPECT_EQ(state.kind, c.kind);
        EXPECT_EQ(state.changes, c.changes);
        EXPECT_EQ(App::StateText(state), c.text);
        EXPECT_EQ(state.file, WenlowFile);
        EXPECT_EQ(state.executable, ExecutableOf(App::ptWenlow));
        // The details name the path the state is about: the project file, or the executable that
        // was not found.
        EXPECT_EQ(App::StateDetails(state), c.installed ? WenlowFile : ExecutableOf(App::ptWenlow));
        EXPECT_EQ(sandbox.Exists(WenlowFile) ? sandbox.ReadFile(WenlowFile) : "", before) << "nothing is written";
        // A program that is not installed does not count as a file that cannot be written.
        EXPECT_FALSE(App::AnyCannotBeWritten({state}));
    }
}

TEST_F(ProgramStates, AFileThatCannotBeWrittenSaysWhyAndOutranksAMissingProgram) {
    query.folders.Wenlow = "X:\\Wenlow";
    // The executable is put on the absent drive too, so both problems apply at once and the
    // expected kind shows which one wins.
    query.executables[App::ptWenlow] = "X:\\Wenlow\\Wenlow.exe";
    ProgramState state = StateOnly();
    EXPECT_EQ(state.kind, Kind::CannotBeWritten);
    EXPECT_EQ(App::StateText(state), "cannot be written");
    EXPECT_EQ(state.reason, "The drive X: does not exist.");
    EXPECT_EQ(App::StateDetails(state), "X:\\Wenlow\\Project\\North.prj\nThe drive X: does not exist.");
    // One failing state among others is enough; the default state beside it must not hide it.
    EXPECT_TRUE(App::AnyCannotBeWritten({ProgramState{}, state}));
#ifndef _WIN32
    // Ticking again resets the executable's path from X: to C:, and installing it leaves the
    // unreadable project file as the one problem.
    TickOnly(App::ptWenlow);
    query.folders.Wenlow = FolderOf(App::ptWenlow);
    Install(App::ptWenlow);
    const Testing::UnreadableFile unreadable(sandbox.Host(WenlowFile));
    state = StateOnly();
    EXPECT_EQ(state.kind, Kind::CannotBeWritten);
    EXPECT_EQ(state.reason, "The file cannot be read.");
#endif
}

TEST_F(ProgramStates, OnlyTickedProgramsHaveAStateInGenerationOrder) {
    for (int32_t type = App::ptTessaly; type <= App::ptWenlow; ++type) {
        App::SetProgramUsed(query.project, type, type != App::ptOrvello);
        query.executables[type] = ExecutableOf(type);
        Install(type);
    }
    // Orvello is not ticked, so its executable is taken out again to keep the query consistent.
    query.executables.erase(App::ptOrvello);
    std::vector<int32_t> types;
    for (const ProgramState& state : App::ComputeProgramStates(manager, query)) {
        types.push_back(state.type);
        EXPECT_EQ(state.kind, Kind::NewFile) << state.name;
        EXPECT_EQ(state.name, App::ProgramName(state.type));
    }
    EXPECT_EQ(types, (std::vector<int32_t>{App::ptTessaly, App::ptKestrin, App::ptLumbra, App::ptDraymor,
                                           App::ptWenlow}));
}

TEST_F(ProgramStates, TheQueryTakesTheSettingsFoldersAndTheTickedProgramsExecutables) {
    // The folders set here differ from those in the fixture's query, so the checks below show that
    // the taken query gets them from the settings.
    App::Settings settings;
    settings.SetProgramFolder(App::ptWenlow, "D:\\Tools\\Wenlow");
    settings.SetProgramFolder(App::ptKestrin, "D:\\Tools\\Kestrin");
    // Wenlow is still ticked from the fixture, which makes two ticked programs. Neither is
    // installed in the sandbox: the executables are paths put together from folder and name,
    // whether or not the file exists.
    App::SetProgramUsed(query.project, App::ptKestrin, true);
    App::SetProgramUsed(query.project, App::ptTessaly, false);

    const App::ProgramStateQuery taken = App::TakeProgramStateQuery(query.project, settings);
    EXPECT_EQ(taken.project.Details.Name, "North");
    EXPECT_EQ(taken.folders.Wenlow, "D:\\Tools\\Wenlow");
    EXPECT_EQ(taken.folders.Kestrin, "D:\\Tools\\Kestrin");
    EXPECT_EQ(taken.executables, (std::map<int32_t, std::string>{{App::ptKestrin, "D:\\Tools\\Kestrin\\Kestrin.exe"},
                                                                 {App::ptWenlow, "D:\\Tools\\Wenlow\\Wenlow.exe"}}));
}

TEST(ProgramStateNames, EveryKindHasItsTextAndItsNameForScripts) {
    const struct {
        Kind kind;
        const char* text;
        const char* name;
    } kinds[] = {
        {Kind::NewFile, "new file", "new_file"},
        {Kind::UpToDate, "up to date", "up_to_date"},
        {Kind::Changes, "12 changes", "changes"},
        {Kind::CannotBeWritten, "cannot be written", "cannot_be_written"},
        {Kind::ProgramNotFound, "program not found", "program_not_found"},
    };
    for (const auto& k : kinds) {
        ProgramState state;
        state.kind = k.kind;
        // The count is set for every kind, which shows that it enters the text of Changes and of
        // no other.
        state.changes = 12;
        EXPECT_EQ(App::StateText(state), k.text);
        EXPECT_EQ(App::StateName(k.kind), k.name);
    }
}

}  // namespace
