#include "platform/host.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include "scoped_variable.h"
#include "support/sandbox.h"

namespace {

namespace fs = std::filesystem;
using Testing::ScopedVariable;

fs::path RunningExecutable() {
#ifdef _WIN32
    wchar_t path[MAX_PATH * 4];
    return std::wstring(path, GetModuleFileNameW(nullptr, path, MAX_PATH * 4));
#else
    return fs::read_symlink("/proc/self/exe");
#endif
}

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
    ScopedVariable drives("CORVANE_DRIVES", "E=" + grandparent.string());
    EXPECT_EQ(Platform::ExecutablePath(),
              "E:\\" + executable.parent_path().filename().string() + "\\" + ExecutableName);
}

TEST(Host, EnvironmentVariableIsEmptyWhenNotSet) {
    ScopedVariable set("CORVANE_TEST_VARIABLE", "value");
    EXPECT_EQ(Platform::EnvironmentVariable("CORVANE_TEST_VARIABLE"), "value");
    ScopedVariable unset("CORVANE_TEST_VARIABLE", std::nullopt);
    EXPECT_EQ(Platform::EnvironmentVariable("CORVANE_TEST_VARIABLE"), "");
}

}  // namespace
