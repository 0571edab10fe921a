#include "app/settings/settings_carry_over.h"

#include <gtest/gtest.h>

#include <optional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "support/sandbox.h"

namespace {

const std::string ProgramFile = "C:\\Program\\corvane.ini";
const std::string UserFile = "D:\\Users\\me\\Local\\Corvane\\corvane.ini";
// CR LF lines, a byte outside ASCII and no final line end: copied as they are.
const std::string Saved = "[PROJECTS]\r\nCurrentProject=C:\\Program\\Project\\Nordsj\xf8.prj\r\n[MAIN WINDOW]\r\nTop=4";

TEST(SettingsCarryOver, TheProgramFolderSettingsStartTheUsersOwnOnlyWhileTheyHaveNone) {
    struct Case {
        const char* name;
        std::optional<std::string> program;  // the program folder's file, if any
        std::optional<std::string> user;     // the user's file before, if any
        std::optional<std::string> expected;  // the user's file after, if any
    };
    const Case cases[] = {
        {"carried over, folders and all", Saved, std::nullopt, Saved},
        {"an empty file is carried as it is", "", std::nullopt, ""},
        {"the user's own settings are kept", Saved, "[MAIN WINDOW]\r\nTop=9\r\n", "[MAIN WINDOW]\r\nTop=9\r\n"},
        {"nothing to carry", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Testing::Sandbox sandbox;
        if (c.program) sandbox.WriteFile(ProgramFile, *c.program);
        if (c.user) sandbox.WriteFile(UserFile, *c.user);
        const Platform::FileResult carried = App::CarryOverSettingsFile(ProgramFile, UserFile);
        EXPECT_TRUE(carried.ok) << carried.reason;
        ASSERT_EQ(sandbox.Exists(UserFile), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(sandbox.ReadFile(UserFile), *c.expected);
        } else {
            EXPECT_FALSE(sandbox.Exists("D:\\Users")) << "no folder is made for nothing";
        }
        if (c.program) {
            EXPECT_EQ(sandbox.ReadFile(ProgramFile), *c.program) << "the program folder's file stays";
        }
    }
}

TEST(SettingsCarryOver, AFileThatCannotBeCarriedIsAFailureAndLeavesNothing) {
    const Testing::Sandbox sandbox;
    sandbox.WriteFile(ProgramFile, Saved);
    const Platform::FileResult unreachable = App::CarryOverSettingsFile(ProgramFile, "E:\\Corvane\\corvane.ini");
    EXPECT_FALSE(unreachable.ok);
    EXPECT_NE(unreachable.reason, "");
#ifndef _WIN32
    // A settings file that is no regular file is never read, nor waited on.
    std::filesystem::remove(sandbox.Host(ProgramFile));
    ASSERT_EQ(mkfifo(sandbox.Host(ProgramFile).c_str(), 0644), 0);
    const Platform::FileResult unreadable = App::CarryOverSettingsFile(ProgramFile, UserFile);
    EXPECT_FALSE(unreadable.ok);
    EXPECT_NE(unreadable.reason, "");
    EXPECT_FALSE(sandbox.Exists(UserFile));
    // The user's own file is never weighed against the program folder's.
    sandbox.WriteFile(UserFile, "[S]\r\n");
    EXPECT_TRUE(App::CarryOverSettingsFile(ProgramFile, UserFile).ok);
    EXPECT_EQ(sandbox.ReadFile(UserFile), "[S]\r\n");
#endif
}

}  // namespace
