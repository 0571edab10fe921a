/*
 * Checks the settings store against the text of its ini file, either writing the file and reading
 * it through a new App::Settings, or calling setters and then looking at the text. Some setters
 * write at once and others only when the object is destroyed, so the inner scopes and temporaries
 * matter: the object has to be gone before the file is complete. Program folders can also come
 * from the registry, which is why a Wine prefix stands beside the sandbox.
 */
#include "app/settings/settings.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/wine_prefix.h"
#include "support/golden.h"
#include "support/sandbox.h"

namespace {

using namespace std::chrono;

// Members are built in the order they are declared, so the sandbox is in place when settingsPath
// asks for the file's path. Moving the path above it would ask outside the sandbox.
class SettingsFile : public ::testing::Test {
protected:
    // The settings file as it stands on disk now.
    std::string FileText() const { return sandbox.ReadFile(settingsPath); }
    void WriteSettings(const std::string& text) const { sandbox.WriteFile(settingsPath, text); }

    Testing::Sandbox sandbox;
    // An empty prefix, so that folders registered on the machine running the tests cannot replace
    // the expected defaults.
    Testing::WinePrefix noRegistry;
    // A read-only store learns the path of the settings file without creating it.
    const std::string settingsPath = App::IniSettings("", App::IniAccess::ReadOnly).FilePath();
};

TEST_F(SettingsFile, FirstStartGivesDefaultsAndCreatesTheFileOnlyWithTheFirstSetting) {
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(settingsPath.rfind("C:\\Corvane\\", 0), 0u);
    EXPECT_TRUE(settingsPath.ends_with(".ini"));
    ASSERT_FALSE(sandbox.Exists(settingsPath));
    { App::Settings(); }
    EXPECT_FALSE(sandbox.Exists(settingsPath)) << "reading the settings writes nothing";
    // This setter does not save at once; the file appears because the temporary is destroyed at
    // the end of the statement.
    App::Settings().SetUpdateCheckFrequency(3);
    EXPECT_TRUE(sandbox.Exists(settingsPath));
    const App::Settings settings;
    EXPECT_EQ(settings.FilePath(), settingsPath);
    EXPECT_EQ(settings.CurrentProject(), "");
    EXPECT_EQ(settings.DefaultProjectPath(), "");
    EXPECT_TRUE(settings.RecentProjects().empty());
    EXPECT_FALSE(settings.HasMainWindowSettings());
    EXPECT_EQ(settings.MainWindowPosition().Top, 0);
    EXPECT_EQ(settings.MainWindowPosition().Left, 0);
    EXPECT_FALSE(settings.SlimView());
    EXPECT_EQ(settings.UpdateCheckFrequency(), 3);

    // With neither a setting nor a registry entry, each folder is the program's name under
    // C:\Quillfen, and the program file is that name again with .exe.
    const App::ProgramFolders folders = settings.AllProgramFolders();
    EXPECT_EQ(folders.Tessaly, "C:\\Quillfen\\Tessaly");
    EXPECT_EQ(folders.Orvello, "C:\\Quillfen\\Orvello");
    EXPECT_EQ(folders.Kestrin, "C:\\Quillfen\\Kestrin");
    EXPECT_EQ(folders.Lumbra, "C:\\Quillfen\\Lumbra");
    EXPECT_EQ(folders.Draymor, "C:\\Quillfen\\Draymor");
    EXPECT_EQ(folders.Wenlow, "C:\\Quillfen\\Wenlow");
    EXPECT_EQ(folders.Hollin, "C:\\Quillfen\\Hollin");
    EXPECT_EQ(settings.ProgramExePath(App::ptHollin), "C:\\Quillfen\\Hollin\\Hollin.exe");
}

TEST_F(SettingsFile, ProgramFolderComesFromSettingsThenRegistryThenDefault) {
    // Tessaly is registered as well as set in the file, to show that the setting wins. Lumbra has
    // an empty setting and falls through to the registry, and Orvello is in neither and gets the
    // default. This prefix stands in for the empty one of the fixture while the test runs.
    const Testing::WinePrefix registry(
        Testing::WinePrefix::SystemReg({{"Lumbra", "D:\\Installed\\Lumbra"}, {"Tessaly", "D:\\Installed\\Tessaly"}}));
    const std::string text = "[PROGRAM FOLDERS]\r\nTessaly=E:\\Mine\\Tessaly\r\nLumbra=\r\n\r\n";
    WriteSettings(text);
    {
        const App::Settings settings;
        EXPECT_EQ(settings.ProgramFolder(App::ptTessaly), "E:\\Mine\\Tessaly");      // settings
        EXPECT_EQ(settings.ProgramFolder(App::ptLumbra), "D:\\Installed\\Lumbra");  // empty value counts as missing
        EXPECT_EQ(settings.ProgramFolder(App::ptOrvello), "C:\\Quillfen\\Orvello");
        EXPECT_EQ(settings.ProgramExePath(App::ptLumbra), "D:\\Installed\\Lumbra\\Lumbra.exe");
        EXPECT_EQ(settings.AllProgramFolders().Lumbra, "D:\\Installed\\Lumbra");
    }
    EXPECT_EQ(FileText(), text);  // what the registry or the default gave is not written back
}

TEST_F(SettingsFile, SomeSettersSaveAtOnceTheOthersAtTheEnd) {
    const struct {
        const char* name;
        std::function<void(App::Settings&)> set;
        // Text to look for in the file. It may span several rows, which must then be neighbours in
        // this order, as for the window size.
        const char* line;
        bool savesAtOnce;
    } cases[] = {
        {"current project", [](App::Settings& s) { s.SetCurrentProject("C:\\P\\a.prj"); },
         "CurrentProject=C:\\P\\a.prj", true},
        {"default project path", [](App::Settings& s) { s.SetDefaultProjectPath("D:\\Surveys"); },
         "DefaultProjectPath=D:\\Surveys", true},
        {"program folder", [](App::Settings& s) { s.SetProgramFolder(App::ptDraymor, "D:\\Draymor"); },
         "Draymor=D:\\Draymor", true},
        {"program folders",
         [](App::Settings& s) {
             // The other folders stay empty; just the Hollin row is looked for.
             App::ProgramFolders folders;
             folders.Hollin = "D:\\Hollin";
             s.SetProgramFolders(folders);
         },
         "Hollin=D:\\Hollin", true},
        {"window position", [](App::Settings& s) { s.SetMainWindowPosition(-8, 1930); }, "Left=1930", true},
        {"slim view", [](App::Settings& s) { s.SetSlimView(true); }, "SlimView=1", true},
        {"window size", [](App::Settings& s) { s.SetMainWindowSize({.Height = 700, .Width = 1100, .Maximised = true}); },
         "Height=700\r\nWidth=1100\r\nState=2", true},
        {"recent projects", [](App::Settings& s) { s.SetRecentProjects({"C:\\P\\b.prj"}); },
         "RecentProjects_0=C:\\P\\b.prj", false},
        {"update check frequency", [](App::Settings& s) { s.SetUpdateCheckFrequency(4); },
         "UpdateCheckFrequency=4", false},
        {"last update check",
         [](App::Settings& s) { s.SetLastUpdateCheck(local_days{2026y / March / 1} + hours{7}); },
         "LastUpdateCheck=2026-03-01 07:00:00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the file so that a row left by an earlier case cannot be found in its place.
        WriteSettings("");
        {
            App::Settings settings;
            c.set(settings);
            // Looked up while the object is still alive, which is the only moment the two kinds of
            // setter differ. After the scope the row must be there for both.
            EXPECT_EQ(FileText().find(c.line) != std::string::npos, c.savesAtOnce);
        }
        EXPECT_NE(FileText().find(c.line), std::string::npos);
    }
}

TEST_F(SettingsFile, SettersWriteTheFileInTheOrderOfFirstUse) {
    {
        App::Settings settings;
        settings.SetCurrentProject("C:\\Corvane\\Project\\North Sea.prj");
        settings.SetRecentProjects({"C:\\Corvane\\Project\\North Sea.prj", "C:\\Corvane\\Project\\default.prj"});
        settings.SetDefaultProjectPath("D:\\Surveys");
        // Filled by position, so the folders must follow the field order of the record, which has
        // Orvello in fifth place.
        settings.SetProgramFolders({"D:\\Q\\Tessaly", "D:\\Q\\Kestrin", "D:\\Q\\Lumbra", "D:\\Q\\Draymor",
                                    "D:\\Q\\Orvello", "D:\\Q\\Wenlow", "D:\\Q\\Hollin"});
        settings.SetMainWindowPosition(120, -1600);
        settings.SetSlimView(false);
        settings.SetUpdateCheckFrequency(1);
        settings.SetLastUpdateCheck(local_days{1999y / December / 31} + hours{23} + minutes{59} + seconds{58});
        // Sets a key for the second time, after all the others: its value must change while its
        // row stays where the first call put it.
        settings.SetCurrentProject("C:\\Corvane\\Project\\default.prj");
    }
    Testing::ExpectMatchesGolden(FileText(), "app/golden/settings/after_setters.ini");
}

TEST_F(SettingsFile, SlimViewIsAnyNonZeroNumber) {
    const struct {
        const char* stored;
        bool slim;
    } cases[] = {{"1", true}, {"2", true}, {"-1", true}, {"0", false}, {"abc", false}, {"", false}};
    // Text that is not a number counts as 0, so "abc" and the empty value mean not slim, while 2
    // and -1 do.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteSettings(std::string("[MAIN WINDOW]\r\nSlimView=") + c.stored + "\r\n");
        EXPECT_EQ(App::Settings().SlimView(), c.slim);
        // True even for "abc" and the empty value: what counts is that the window settings are
        // there, not what they say.
        EXPECT_TRUE(App::Settings().HasMainWindowSettings());
    }
}

// Files from before the size was kept have only the position: the window
// then keeps its designed size and is not maximised.
TEST_F(SettingsFile, WindowSizeReadsBackAndIsNoneInAnOlderFile) {
    WriteSettings("[MAIN WINDOW]\r\nTop=10\r\nLeft=20\r\n");
    const App::WindowSize none = App::Settings().MainWindowSize();
    EXPECT_EQ(none.Height, 0);
    EXPECT_EQ(none.Width, 0);
    EXPECT_FALSE(none.Maximised);
    // True comes first, so the second pass also shows that a stored maximised state is taken back.
    for (const bool maximised : {true, false}) {
        App::Settings().SetMainWindowSize({.Height = 480, .Width = 900, .Maximised = maximised});
        const App::WindowSize size = App::Settings().MainWindowSize();
        EXPECT_EQ(size.Height, 480);
        EXPECT_EQ(size.Width, 900);
        EXPECT_EQ(size.Maximised, maximised);
    }
    // A maximised window is stored as State=2, so 1 must not be read as a plain yes.
    WriteSettings("[MAIN WINDOW]\r\nState=1\r\n");
    EXPECT_FALSE(App::Settings().MainWindowSize().Maximised) << "a minimised window opens normal";
}

TEST_F(SettingsFile, ValuesReadBackInANewSettingsObject) {
    std::vector<std::string> recent;
    // Eleven entries, so that the last index has two digits, and names that count down from 10 to
    // 0. A reader that sorted the keys or the names as text would return another order.
    for (int i = 0; i < 11; ++i) recent.push_back("C:\\Corvane\\Project\\survey " + std::to_string(10 - i) + ".prj");
    // Comes to 1969-12-31 13:00, 11 hours before the epoch, so the time since the epoch is
    // negative and has to survive the trip through text.
    const auto checked = local_days{1970y / January / 1} - days{1} + hours{13};
    {
        App::Settings settings;
        settings.SetRecentProjects(recent);
        settings.SetMainWindowPosition(-8, 2200);
        settings.SetUpdateCheckFrequency(0);
        settings.SetLastUpdateCheck(checked);
    }
    const App::Settings settings;
    EXPECT_EQ(settings.RecentProjects(), recent);
    EXPECT_EQ(settings.MainWindowPosition().Top, -8);
    EXPECT_EQ(settings.MainWindowPosition().Left, 2200);
    EXPECT_EQ(settings.UpdateCheckFrequency(), 0);
    EXPECT_EQ(settings.LastUpdateCheck(), checked);
}

TEST_F(SettingsFile, AMissingOrUnreadableLastCheckIsNow) {
    for (const char* text : {"", "[APPLICATION]\r\nLastUpdateCheck=yesterday\r\n"}) {
        SCOPED_TRACE(text);
        WriteSettings(text);
        // The value cannot be known beforehand, so it is held between two readings of the clock;
        // equal times are allowed.
        const auto before = Utils::Now();
        const auto read = App::Settings().LastUpdateCheck();
        EXPECT_GE(read, before);
        EXPECT_LE(read, Utils::Now());
    }
}

TEST_F(SettingsFile, ARecentListWithoutCountIsProbedUpToTheListMinimum) {
    // Without a stored count the indexes 0 to 99 are tried and gaps are skipped. The result
    // follows the index and not the order in the file, so a comes before c, and entry 100 is out
    // of reach.
    WriteSettings("[PROJECTS]\r\nRecentProjects_2=c\r\nRecentProjects_0=a\r\nRecentProjects_99=z\r\n"
                  "RecentProjects_100=beyond\r\n");
    EXPECT_EQ(App::Settings().RecentProjects(), (std::vector<std::string>{"a", "c", "z"}));
}

}  // namespace
