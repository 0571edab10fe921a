/*
 * Checks how the host layer finds the running program's path, reads environment variables, picks a
 * data folder on POSIX and reports a program folder that lies on no drive. Each test arranges the
 * environment with ScopedVariable, often over a Sandbox, and then asks the Platform functions, so
 * nothing has to be reloaded between settings. Scoped objects put old values back in reverse order
 * of declaration, which lets a test stack one setting on another.
 */
#include "platform/host.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

#ifdef _WIN32
#include <windows.h>
#else
#include "platform/posix/home_folder.h"
#endif

#include "scoped_variable.h"
#include "support/sandbox.h"

namespace {

namespace fs = std::filesystem;
using Testing::ScopedVariable;

fs::path RunningExecutable() {
#ifdef _WIN32
    wchar_t path[MAX_PATH * 4];
    // The call returns the length without the closing zero, and it has filled path before the
    // string is built from it.
    return std::wstring(path, GetModuleFileNameW(nullptr, path, MAX_PATH * 4));
#else
    return fs::read_symlink("/proc/self/exe");
#endif
}

// Taken from the real process, because CORVANE_HOME changes the folder in the expected paths but
// not the file name.
const std::string ExecutableName = RunningExecutable().filename().string();

TEST(Host, CorvaneHomeNamesTheExecutablesFolder) {
    Testing::Sandbox sandbox;  // C:\Corvane, as a host folder
    EXPECT_EQ(Platform::ExecutablePath(), "C:\\Corvane\\" + ExecutableName);

    const std::pair<const char*, std::string> cases[] = {
        {"D:\\Portable\\", "D:\\Portable\\"},
        {"d:/Portable", "d:\\Portable\\"},
        {"C:\\", "C:\\"},
    };
    for (const auto& [home, folder] : cases) {
        SCOPED_TRACE(home);
        ScopedVariable windowsHome("CORVANE_HOME", home);
        EXPECT_EQ(Platform::ExecutablePath(), folder + ExecutableName);
    }
}

TEST(Host, WithoutCorvaneHomeTheRunningExecutableIsFound) {
    const fs::path executable = RunningExecutable();
    const fs::path grandparent = executable.parent_path().parent_path();
    ScopedVariable home("CORVANE_HOME", std::nullopt);
    // E stands for the folder two levels up, so /build/tests/host_test is expected as
    // E:\tests\host_test.
    ScopedVariable drives("CORVANE_DRIVES", "E=" + grandparent.string());
    EXPECT_EQ(Platform::ExecutablePath(),
              "E:\\" + executable.parent_path().filename().string() + "\\" + ExecutableName);
}

TEST(Host, EnvironmentVariableIsEmptyWhenNotSet) {
    ScopedVariable set("CORVANE_TEST_VARIABLE", "value");
    EXPECT_EQ(Platform::EnvironmentVariable("CORVANE_TEST_VARIABLE"), "value");
    // Destroyed before the outer object, so "value" comes back first and then whatever was set
    // before the test.
    ScopedVariable unset("CORVANE_TEST_VARIABLE", std::nullopt);
    EXPECT_EQ(Platform::EnvironmentVariable("CORVANE_TEST_VARIABLE"), "");
}

#ifndef _WIN32
TEST(Host, AProgramFolderTheUserMayNotWriteGivesWayToTheDataFolder) {
    Testing::Sandbox sandbox;
    const fs::path installed = sandbox.Drive('C') / "usr" / "bin";
    const fs::path portable = sandbox.Drive('C') / "portable";
    fs::create_directories(installed);
    fs::create_directories(portable);
    fs::permissions(installed, fs::perms(0555));
    ScopedVariable home("HOME", (sandbox.Drive('D') / "user").string());
    {
        // Unset only within this block, where the data folder has to be derived from HOME as
        // .local/share.
        ScopedVariable data("XDG_DATA_HOME", std::nullopt);
        EXPECT_EQ(Platform::Posix::HomeFolderFor(installed), sandbox.Drive('D') / "user/.local/share/Quillfen/Corvane");
    }
    ScopedVariable data("XDG_DATA_HOME", (sandbox.Drive('D') / "data").string());
    EXPECT_EQ(Platform::Posix::HomeFolderFor(installed), sandbox.Drive('D') / "data/Quillfen/Corvane");
    EXPECT_EQ(Platform::Posix::HomeFolderFor(portable), portable);
    fs::permissions(installed, fs::perms(0755));
}

TEST(Host, WithoutHomeOrDataFolderTheUsersHomeComesFromThePasswordDatabase) {
    Testing::Sandbox sandbox;
    const fs::path installed = sandbox.Drive('C') / "usr" / "bin";
    fs::create_directories(installed);
    fs::permissions(installed, fs::perms(0555));
    ScopedVariable data("XDG_DATA_HOME", std::nullopt);
    const struct passwd* user = getpwuid(geteuid());
    ASSERT_NE(user, nullptr);
    // A missing HOME and one that is not an absolute path must both lead to the password entry.
    for (const std::optional<std::string>& home : {std::optional<std::string>(), std::optional<std::string>("relative")}) {
        ScopedVariable unset("HOME", home);
        EXPECT_EQ(Platform::Posix::HomeFolderFor(installed), fs::path(user->pw_dir) / ".local/share/Quillfen/Corvane");
    }
    fs::permissions(installed, fs::perms(0755));
}
#endif

TEST(Host, AProgramFolderOnNoDriveIsNamedWithWhatToSet) {
    Testing::Sandbox sandbox;
    // Empty text means that the program folder is usable.
    EXPECT_EQ(Platform::HomeFolderProblem(), "");
    ScopedVariable unmapped("CORVANE_HOME", "Q:\\Corvane");
    const std::string problem = Platform::HomeFolderProblem();
    EXPECT_NE(problem.find("Q:\\Corvane"), std::string::npos) << problem;
    EXPECT_NE(problem.find("CORVANE_HOME"), std::string::npos) << problem;
}

}  // namespace
