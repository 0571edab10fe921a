// The file services on the Win32 code where Windows differs from POSIX:
// attributes instead of permissions, files held open by other programs,
// drive letters and names in any letter case, and the system's own reasons.
#include "platform/file_system.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "support/held_open_win32.h"
#include "support/sandbox.h"

namespace {

namespace fs = std::filesystem;
using namespace Platform;

// Gives each test its own sandbox, with helpers that go around the file services under test:
// attributes are set and read through Win32 and folders are listed through the standard library,
// so a mistake in the services cannot hide itself.
class Win32FileSystem : public ::testing::Test {
protected:
    // Read-only files would outlive the sandbox.
    void TearDown() override {
        // Starts one level above drive C's folder. Windows refuses to delete a file marked
        // read-only, so the mark is cleared before sandbox_ is destroyed.
        for (const auto& entry : fs::recursive_directory_iterator(sandbox_.Drive('C').parent_path()))
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }

    // A missing file gives INVALID_FILE_ATTRIBUTES, which equals none of the expected
    // combinations.
    DWORD AttributesOf(const std::string& path) const { return GetFileAttributesW(sandbox_.Host(path).c_str()); }
    void SetAttributes(const std::string& path, DWORD attributes) const {
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(SetFileAttributesW(sandbox_.Host(path).c_str(), attributes));
    }

    std::vector<std::string> NamesIn(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(sandbox_.Host(folder)))
            names.push_back(entry.path().filename().string());
        // A directory iterator promises no order, so the names are sorted to be comparable with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    Testing::Sandbox sandbox_;
};

TEST_F(Win32FileSystem, AReplacedFileKeepsItsAttributesAndGetsTheArchiveMark) {
    sandbox_.WriteFile("C:\\Out\\x.ini", "old");
    // Sets exactly these two marks and so clears the archive mark; finding it afterwards shows
    // that the replacement added it.
    SetAttributes("C:\\Out\\x.ini", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    ASSERT_TRUE(ReplaceFileAtomically("C:\\OUT\\X.INI", "new"));  // keeps the name as it was spelled
    EXPECT_EQ(sandbox_.ReadFile("C:\\Out\\x.ini"), "new");
    EXPECT_EQ(AttributesOf("C:\\Out\\x.ini"), DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE});

    ASSERT_TRUE(ReplaceFileAtomically("C:\\Out\\new.ini", "first"));
    EXPECT_EQ(AttributesOf("C:\\Out\\new.ini"), DWORD{FILE_ATTRIBUTE_ARCHIVE});
    // The exact list shows both that x.ini kept its small letters and that no temporary file
    // stayed behind.
    EXPECT_EQ(NamesIn("C:\\Out"), (std::vector<std::string>{"new.ini", "x.ini"}));
}

// The old file survives whatever stops the save, and no temporary file is left.
TEST_F(Win32FileSystem, AFailedReplaceLeavesTheOldFileAndNoTemporaryFile) {
    sandbox_.WriteFile("C:\\Out\\folder.ini\\inside", "");
    sandbox_.WriteFile("C:\\Out\\file", "old");
    sandbox_.WriteFile("C:\\Out\\locked.ini", "old");
    sandbox_.WriteFile("C:\\Out\\read-only.ini", "old");
    SetAttributes("C:\\Out\\read-only.ini", FILE_ATTRIBUTE_READONLY);
    // Lives until the end of the test, so the file is still held open during every attempt below.
    const Testing::HeldOpen lock(sandbox_.Host("C:\\Out\\locked.ini"));
    ASSERT_TRUE(lock.valid());

    // The obstacles in turn: a folder where the file should go, a file where a folder is needed, a
    // missing folder, a file held open and a read-only file.
    for (const char* path : {"C:\\Out\\folder.ini", "C:\\Out\\file\\x.ini", "C:\\Out\\Missing\\x.ini",
                             "C:\\Out\\locked.ini", "C:\\Out\\read-only.ini"}) {
        SCOPED_TRACE(path);
        const FileResult result = ReplaceFileAtomically(path, "new");
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.reason.empty());
    }
    for (const char* path : {"C:\\Out\\file", "C:\\Out\\locked.ini", "C:\\Out\\read-only.ini"})
        EXPECT_EQ(sandbox_.ReadFile(path), "old") << path;
    // Missing is not in the list either: a failed save must not create the folder it lacked.
    EXPECT_EQ(NamesIn("C:\\Out"), (std::vector<std::string>{"file", "folder.ini", "locked.ini", "read-only.ini"}));
}

TEST_F(Win32FileSystem, CopyFileReplacingCopiesContentAndAttributes) {
    sandbox_.WriteFile("C:\\a.ini", std::string(200000, 'a'));
    SetAttributes("C:\\a.ini", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
    sandbox_.WriteFile("D:\\b.ini", "old");
    // The target is spelled in another letter case and must reach the existing b.ini, not make a
    // second file.
    ASSERT_TRUE(CopyFileReplacing("C:\\a.ini", "d:\\B.ini"));
    EXPECT_EQ(sandbox_.ReadFile("D:\\b.ini"), std::string(200000, 'a'));
    // A copy of a read-only file stays writable, so that it never blocks the next copy.
    EXPECT_EQ(AttributesOf("D:\\b.ini"), DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE});
    // Would fail if the first copy had taken over the read-only mark.
    EXPECT_TRUE(CopyFileReplacing("C:\\a.ini", "D:\\b.ini"));
    EXPECT_FALSE(CopyFileReplacing("C:\\missing.ini", "D:\\c.ini"));
    // The source is a folder, which cannot be copied as a file.
    EXPECT_FALSE(CopyFileReplacing("C:\\Corvane", "D:\\c.ini"));
    // Neither failed copy may leave a c.ini, not even an empty one.
    EXPECT_EQ(NamesIn("D:\\"), std::vector<std::string>{"b.ini"});
}

TEST_F(Win32FileSystem, CopyFileReplacingOntoItselfLeavesItUnchanged) {
    sandbox_.WriteFile("C:\\a.ini", "content");
    // Both spellings name one file. Opening the target for writing before noticing this would
    // empty the source.
    EXPECT_TRUE(CopyFileReplacing("C:\\a.ini", "c:\\A.INI"));
    EXPECT_EQ(sandbox_.ReadFile("C:\\a.ini"), "content");
}

TEST_F(Win32FileSystem, AFileInTheWayOfAFolderIsReported) {
    sandbox_.WriteFile("C:\\file", "x");
    const FileResult blocked = CreateFolders("C:\\file\\sub\\deeper");
    EXPECT_FALSE(blocked);
    EXPECT_FALSE(blocked.reason.empty());
    EXPECT_EQ(sandbox_.ReadFile("C:\\file"), "x");
}

TEST_F(Win32FileSystem, CreateEmptyFileLeavesWhatExists) {
    ASSERT_TRUE(CreateEmptyFile("C:\\new.ini"));
    EXPECT_EQ(sandbox_.ReadFile("C:\\new.ini"), "");
    sandbox_.WriteFile("C:\\old.ini", "kept");
    // An existing file counts as success under any letter case, and its content must not be cut to
    // nothing.
    EXPECT_TRUE(CreateEmptyFile("C:\\OLD.ini"));
    EXPECT_EQ(sandbox_.ReadFile("C:\\old.ini"), "kept");
    // An existing folder of that name also counts as success, whereas a missing parent folder is
    // an error and is not created.
    EXPECT_TRUE(CreateEmptyFile("C:\\Corvane"));
    EXPECT_FALSE(CreateEmptyFile("C:\\Missing\\x.ini"));
}

// The limit is on the path the user sees; the sandbox's drive lies deeper in
// the host, so its host paths go past 260 characters and must still work.
TEST_F(Win32FileSystem, PathsUpToTheLimitWorkWhereverTheDriveLies) {
    const std::string folder = "C:\\" + std::string(200, 'f');
    // The folder has 3 + 200 = 203 characters, so the name gets 259 - 203 - 1 = 55 and the whole
    // path comes to exactly 259.
    const std::string file = folder + "\\" + std::string(259 - folder.size() - 1, 'x');
    ASSERT_EQ(file.size(), 259u);
    ASSERT_EQ(PathProblem(file), "");
    ASSERT_TRUE(CreateFolders(folder));
    ASSERT_TRUE(ReplaceFileAtomically(file, "long"));
    EXPECT_TRUE(FileExists(file));
    EXPECT_EQ(ReadWholeFile(file), "long");
    // The first save created the file; this one has to replace an existing one, so both ways are
    // tried at full length.
    ASSERT_TRUE(ReplaceFileAtomically(file, "longer"));
    EXPECT_EQ(ReadWholeFile(file), "longer");
    EXPECT_TRUE(CopyFileReplacing(file, "C:\\short.ini"));
    // One more character makes 260, the first length that is refused.
    EXPECT_EQ(PathProblem(file + "y"), "The path is too long.");
}

TEST_F(Win32FileSystem, NamesInAnyLetterCaseAndEitherSeparatorFindTheSameFile) {
    sandbox_.WriteFile("C:\\Quillfen\\Tessaly\\Project.INI", "x");
    // The third path passes through a folder Other that is never created, so the .. has to be
    // resolved in the text of the path.
    for (const char* path : {"c:\\quillfen\\TESSALY\\project.ini", "C:/Quillfen/Tessaly/Project.INI",
                             "C:\\Quillfen\\.\\Other\\..\\Tessaly\\project.ini"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(FileExists(path));
        EXPECT_EQ(ReadWholeFile(path), "x");
    }
    EXPECT_TRUE(FolderExists("C:\\QUILLFEN"));
}

TEST_F(Win32FileSystem, NamesOutsideTheCodePageWork) {
    // The names are UTF-8 bytes. They mix two scripts, so passing them through an 8-bit code page
    // on the way to Windows could lose characters.
    const std::string folder = "C:\\\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB5\xD0\xBA\xD1\x82";  // "project" in Russian
    const std::string file = folder + "\\\xE6\xB8\xAC\xE9\x87\x8F.ini";                  // "survey" in Japanese
    ASSERT_TRUE(CreateFolders(folder));
    ASSERT_TRUE(ReplaceFileAtomically(file, "x"));
    EXPECT_TRUE(FileExists(file));
    EXPECT_EQ(ReadWholeFile(file), "x");
    // Saving again must find the file under the same name, which a garbled name from the first
    // save could not ensure.
    EXPECT_TRUE(ReplaceFileAtomically(file, "y"));
    EXPECT_EQ(ReadWholeFile(file), "y");
}

}  // namespace
