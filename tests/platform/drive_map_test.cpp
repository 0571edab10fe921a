/*
 * Checks how Windows paths turn into host paths and back. A drive list in CORVANE_DRIVES decides
 * the mapping when it is set; without it the drives are the entries of a Wine prefix's dosdevices
 * folder. The WinePrefix fixture clears the list and builds such a prefix inside a sandbox, while
 * the plain DriveMap tests either set a list or use the sandbox's own drives.
 */
#include "platform/drive_map.h"

#include <gtest/gtest.h>

#include "scoped_variable.h"
#include "support/sandbox.h"

namespace {

namespace fs = std::filesystem;
using Platform::FromHostPath;
using Platform::ToHostPath;
using Testing::ScopedVariable;

TEST(DriveMap, ListedDrivesReplaceEveryOtherDrive) {
    const fs::path root = fs::temp_directory_path() / "corvane-listed";
    // The list mixes a lower-case letter, an upper-case one and a space after the semicolon, and
    // all of these have to be accepted. The folders are not created, so the mapping must not
    // depend on their existence.
    ScopedVariable drives("CORVANE_DRIVES", "c=" + (root / "c").string() + "; D=" + (root / "d").string());
    EXPECT_EQ(ToHostPath("C:\\Data\\x.ini"), root / "c" / "Data" / "x.ini");
    EXPECT_EQ(ToHostPath("c:\\Data\\x.ini"), root / "c" / "Data" / "x.ini");
    EXPECT_EQ(ToHostPath("D:\\"), root / "d");
    EXPECT_EQ(ToHostPath("D:/a/./b/../x"), root / "d" / "a" / "x");
    // With a list in force even Z: is unknown, although it stands for the host root when the
    // drives come from a Wine prefix.
    EXPECT_EQ(ToHostPath("Z:\\etc"), std::nullopt);
    EXPECT_EQ(ToHostPath("E:\\x"), std::nullopt);
    EXPECT_EQ(ToHostPath("\\\\server\\share\\x"), std::nullopt);
}

#ifndef _WIN32
// Wine prefixes and host paths of POSIX; Windows: see win32/drive_map_test.cpp.

class WinePrefix : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(prefix_ / "dosdevices");
        fs::create_directories(prefix_ / "drive_c" / "Users");
        // A relative link target counts from the folder that holds the link, so this one leads to
        // drive_c beside dosdevices.
        fs::create_directory_symlink("../drive_c", prefix_ / "dosdevices" / "c:");
    }

    // The order of these members matters, because they are initialised as declared: prefix_ needs
    // sandbox_, and winePrefix_ needs prefix_. The drive list is cleared after the sandbox is
    // built, so nothing its constructor sets there can remain in force.
    Testing::Sandbox sandbox_;
    const fs::path prefix_ = sandbox_.Drive('C') / "prefix";
    ScopedVariable drives_{"CORVANE_DRIVES", std::nullopt};
    ScopedVariable winePrefix_{"WINEPREFIX", prefix_.string()};
};

TEST_F(WinePrefix, DrivesAreTheEntriesOfDosdevices) {
    // The result keeps the link's own path instead of the folder behind it; the next check proves
    // that the link really leads there.
    EXPECT_EQ(ToHostPath("C:\\Users"), prefix_ / "dosdevices" / "c:" / "Users");
    EXPECT_TRUE(fs::is_directory(*ToHostPath("C:\\Users")));
    EXPECT_EQ(ToHostPath("D:\\x"), std::nullopt);
}

TEST_F(WinePrefix, ZIsTheHostRootUnlessThePrefixMapsIt) {
    EXPECT_EQ(ToHostPath("Z:\\etc\\hosts"), fs::path("/etc/hosts"));
    EXPECT_EQ(FromHostPath("/etc/hosts"), "Z:\\etc\\hosts");

    fs::create_directory_symlink(prefix_ / "drive_c", prefix_ / "dosdevices" / "z:");
    EXPECT_EQ(ToHostPath("Z:\\Users"), prefix_ / "dosdevices" / "z:" / "Users");
    EXPECT_EQ(FromHostPath("/etc/hosts"), "Z:\\etc\\hosts");  // no drive holds it: Z: all the same
}

TEST_F(WinePrefix, HostPathsThroughTheLinkedFolderFindTheirDrive) {
    // This path never mentions dosdevices, so the link has to be resolved before host paths are
    // compared with the drive's root.
    EXPECT_EQ(FromHostPath(prefix_ / "drive_c" / "Users" / "x.ini"), "C:\\Users\\x.ini");
    EXPECT_EQ(FromHostPath(prefix_ / "dosdevices" / "c:" / "Users"), "C:\\Users");
    EXPECT_EQ(FromHostPath(prefix_ / "drive_c"), "C:\\");
}

TEST_F(WinePrefix, PrefixDefaultsToDotWineInTheHomeFolder) {
    // The fixture has set WINEPREFIX, so it must be unset again before HOME can decide.
    ScopedVariable noPrefix("WINEPREFIX", std::nullopt);
    ScopedVariable home("HOME", sandbox_.Drive('D').string());
    fs::create_directories(sandbox_.Drive('D') / ".wine" / "dosdevices");
    fs::create_directory_symlink(prefix_ / "drive_c", sandbox_.Drive('D') / ".wine" / "dosdevices" / "c:");
    EXPECT_EQ(ToHostPath("C:\\Users"), sandbox_.Drive('D') / ".wine" / "dosdevices" / "c:" / "Users");
}

TEST(DriveMap, TheLongestMappedRootNamesTheDrive) {
    Testing::Sandbox sandbox;
    const fs::path c = sandbox.Drive('C');
    // The root of D: lies inside that of C:, so both contain inner/x.ini and the longer root has
    // to win. Its trailing slash must make no difference.
    ScopedVariable drives("CORVANE_DRIVES", "C=" + c.string() + ";D=" + (c / "inner").string() + "/");
    const std::pair<fs::path, const char*> cases[] = {
        {c / "inner" / "x.ini", "D:\\x.ini"},
        {c / "inner", "D:\\"},
        {c / "outer" / "x.ini", "C:\\outer\\x.ini"},
        {c / "inner2" / "x.ini", "C:\\inner2\\x.ini"},  // a longer name is not inside "inner"
        {c / "inner" / ".." / "y", "C:\\y"},
        {"/srv/elsewhere/x", "Z:\\srv\\elsewhere\\x"},
    };
    for (const auto& [host, windows] : cases) {
        SCOPED_TRACE(host);
        EXPECT_EQ(FromHostPath(host), windows);
    }
}

TEST(DriveMap, NamesThatDoNotExistAreFoundWithoutRegardToCase) {
    Testing::Sandbox sandbox;
    sandbox.WriteFile("C:\\Quillfen\\Tessaly\\Project.INI", "x");
    const fs::path folder = sandbox.Drive('C') / "Quillfen" / "Tessaly";
    EXPECT_EQ(ToHostPath("C:\\QUILLFEN\\tessaly\\project.ini"), folder / "Project.INI");
    // Only the names that exist are matched; the rest stay as given.
    EXPECT_EQ(ToHostPath("C:\\quillfen\\New\\Sub\\x.ini"), sandbox.Drive('C') / "Quillfen" / "New" / "Sub" / "x.ini");

    // Now two files differ only in letter case, which needs a host file system that tells them
    // apart.
    sandbox.WriteFile("C:\\Quillfen\\Tessaly\\project.ini", "y");
    EXPECT_EQ(ToHostPath("C:\\Quillfen\\Tessaly\\project.ini"), folder / "project.ini");  // the exact spelling wins
}

#endif

}  // namespace
