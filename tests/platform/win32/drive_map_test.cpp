// Drive mapping on Windows: a Windows path is the host path, unless
// CORVANE_DRIVES gives the listed letters folders of their own.
#include "platform/drive_map.h"

#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "platform/host.h"
#include "platform/scoped_variable.h"
#include "support/sandbox.h"

namespace {

namespace fs = std::filesystem;
using Platform::FromHostPath;
using Platform::ToHostPath;
using Testing::ScopedVariable;

TEST(Win32DriveMap, WithoutADriveListPathsAreUsedAsTheyAre) {
    ScopedVariable drives("CORVANE_DRIVES", std::nullopt);
    const std::pair<const char*, const wchar_t*> cases[] = {
        {"C:\\Quillfen\\x.ini", L"C:\\Quillfen\\x.ini"},
        {"d:/Data/./a/../x.ini", L"d:\\Data\\x.ini"},
        {"E:\\", L"E:\\"},
        {"\\\\server\\share\\x.ini", L"\\\\server\\share\\x.ini"},
    };
    for (const auto& [windows, host] : cases) {
        SCOPED_TRACE(windows);
        EXPECT_EQ(ToHostPath(windows), fs::path(host));
    }
    EXPECT_EQ(FromHostPath(L"C:\\Quillfen\\x.ini"), "C:\\Quillfen\\x.ini");
    EXPECT_EQ(FromHostPath(L"C:\\Quillfen\\Project\\"), "C:\\Quillfen\\Project");
    EXPECT_EQ(FromHostPath(L"C:\\"), "C:\\");
    EXPECT_EQ(FromHostPath(L"\\\\server\\share\\x.ini"), "\\\\server\\share\\x.ini");
}

TEST(Win32DriveMap, ListedDrivesStandForTheirFoldersAndNoOtherDriveExists) {
    const fs::path root = fs::temp_directory_path() / "corvane-listed";
    // The list may use small letters, a blank after the semicolon and a trailing backslash on a
    // folder. The folders are never created here, since mapping needs only their names.
    ScopedVariable drives("CORVANE_DRIVES", "c=" + (root / "c").string() + "; D=" + (root / "d").string() + "\\");
    EXPECT_EQ(ToHostPath("C:\\Data\\x.ini"), root / "c" / "Data" / "x.ini");
    EXPECT_EQ(ToHostPath("c:/Data/./a/../x.ini"), root / "c" / "Data" / "x.ini");
    EXPECT_EQ(ToHostPath("D:\\"), root / "d");
    // Once a list is given, other letters and network shares have no host path at all, rather than
    // falling back to the real ones.
    EXPECT_EQ(ToHostPath("E:\\x"), std::nullopt);
    EXPECT_EQ(ToHostPath("\\\\server\\share\\x"), std::nullopt);
}

TEST(Win32DriveMap, TheLongestListedFolderNamesTheDriveOfAHostPath) {
    Testing::Sandbox sandbox;
    const fs::path c = sandbox.Drive('C');
    // D lies inside C, so a path below inner matches both entries; the longer folder must win and
    // give D:\x.ini, not C:\inner\x.ini.
    ScopedVariable drives("CORVANE_DRIVES", "C=" + c.string() + ";D=" + (c / "inner").string() + "\\");
    const std::pair<fs::path, std::string> cases[] = {
        {c / "inner" / "x.ini", "D:\\x.ini"},
        {c / "inner", "D:\\"},
        {c / "outer" / "x.ini", "C:\\outer\\x.ini"},
        {c / "inner2" / "x.ini", "C:\\inner2\\x.ini"},  // a longer name is not inside "inner"
        {c / "inner" / ".." / "y", "C:\\y"},
        {fs::path(c.wstring() + L"\\INNER\\x.ini"), "D:\\x.ini"},  // names match in any letter case
        {L"Q:\\elsewhere\\x", "Q:\\elsewhere\\x"},               // in no listed drive: as it is
    };
    for (const auto& [host, windows] : cases) {
        SCOPED_TRACE(host.string());
        EXPECT_EQ(FromHostPath(host), windows);
    }
}

TEST(Win32DriveMap, TheCurrentFolderIsNamedThroughItsDrive) {
    Testing::Sandbox sandbox;
    // The current folder belongs to the whole process, so later tests would inherit a change.
    const fs::path saved = fs::current_path();
    sandbox.WriteFile("D:\\Work\\x.ini", "x");
    ASSERT_TRUE(Platform::SetCurrentFolder("D:\\Work"));
    EXPECT_EQ(Platform::CurrentFolder(), "D:\\Work");
    // A relative name is completed from the current folder and still named through its drive
    // letter.
    EXPECT_EQ(Platform::AbsolutePath("x.ini"), "D:\\Work\\x.ini");
    EXPECT_TRUE(Platform::FileExists("x.ini"));
    // Must happen before the sandbox is destroyed, because Windows does not remove a folder that
    // is a process's current one.
    fs::current_path(saved);
}

}  // namespace
