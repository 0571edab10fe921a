/*
 * Exercises the functions that take Windows paths and act on host files: resolving and checking
 * paths, queries, reading, replacing, copying, renaming and temporary folders. The FileSystem
 * fixture makes C:\Work\Sub in a sandbox the current folder, which gives relative paths a known
 * meaning. Tests act through Windows paths and then look at the host side through the sandbox, so
 * content, permissions and leftover names are checked separately from the functions under test.
 * Failures come back as results with a reason, and several tests compare that wording exactly.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include "platform/drive_map.h"
#include "platform/temporary_name.h"
#include "scoped_variable.h"
#include "support/sandbox.h"

namespace {

namespace fs = std::filesystem;
using namespace Platform;

// A sandbox whose current folder is C:\Work\Sub, given back at the end.
class FileSystem : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(sandbox_.Host("C:\\Work\\Sub"));
        // A failed ASSERT in SetUp keeps the test body from running, so no test resolves relative
        // paths against the folder the program was started in.
        ASSERT_TRUE(SetCurrentFolder("C:\\Work\\Sub"));
    }
    // The working folder belongs to the whole process, so later tests would inherit it. TearDown
    // runs before the members are destroyed, which means the process has left the sandbox by the
    // time sandbox_ goes.
    void TearDown() override { fs::current_path(savedFolder_); }

    // Names in the host folder of a Windows folder, to see what a write left behind.
    std::vector<std::string> NamesIn(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(sandbox_.Host(folder)))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no defined order, so the names are sorted to be comparable. The
        // sort goes by bytes and puts capitals first: "Sub" comes before "new.ini".
        std::sort(names.begin(), names.end());
        return names;
    }

    // Read while the fixture is being constructed, before SetUp changes the folder.
    const fs::path savedFolder_ = fs::current_path();
    Testing::Sandbox sandbox_;
};

TEST_F(FileSystem, CurrentFolderIsTheWindowsFormOfTheWorkingFolder) {
    EXPECT_EQ(CurrentFolder(), "C:\\Work\\Sub");
    EXPECT_TRUE(SetCurrentFolder("c:\\work"));
    // Asks whether both paths lead to the same folder instead of comparing text, which could
    // differ in links along the way.
    EXPECT_TRUE(fs::equivalent(fs::current_path(), sandbox_.Host("C:\\Work")));
    EXPECT_FALSE(SetCurrentFolder("C:\\Missing"));
    EXPECT_FALSE(SetCurrentFolder("Q:\\"));
}

TEST_F(FileSystem, AbsolutePathResolvesAgainstTheCurrentFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\a\\b.ini", "C:\\a\\b.ini"},
        {"c:/a/./b/../c.ini", "c:\\a\\c.ini"},
        {"C:\\a\\..\\..\\..", "C:\\"},
        {"C:\\a\\", "C:\\a\\"},
        {"C:\\a\\.", "C:\\a"},
        {"D:", "D:\\"},
        {"\\Configs\\x.ini", "C:\\Configs\\x.ini"},
        {"/Configs/x.ini", "C:\\Configs\\x.ini"},
        {"x.ini", "C:\\Work\\Sub\\x.ini"},
        {"..\\x.ini", "C:\\Work\\x.ini"},
        {"..\\..\\..\\x.ini", "C:\\x.ini"},
        {"C:x.ini", "C:\\Work\\Sub\\x.ini"},
        {"C:", "C:\\Work\\Sub"},
        {"D:x.ini", "D:\\x.ini"},
        {"\\\\server\\share\\a\\..\\b", "\\\\server\\share\\b"},
        {"", ""},
        {" \t", ""},
    };
    for (const auto& [given, absolute] : cases) {
        SCOPED_TRACE(given);
        EXPECT_EQ(AbsolutePath(given), absolute);
    }
}

TEST_F(FileSystem, CharactersWindowsRefusesInAPathAreFound) {
    // A colon is accepted only directly after a drive letter, so a:b inside a name, a digit as the
    // drive and a double colon are all refused. Control characters such as tab and newline count
    // as invalid too.
    for (const char* bad : {"C:\\a<b", "C:\\a>b", "C:\\a\"b", "C:\\a|b", "C:\\a?b", "C:\\a*b", "C:\\a:b", "C:\\a\tb",
                            "C:\\a\nb", "1:\\x", "::"})
        EXPECT_TRUE(HasInvalidPathCharacters(bad)) << bad;
    for (const char* good : {"C:\\Quillfen\\x y (1).ini", "c:/a", "relative\\x.ini", "\\\\server\\share", "C:",
                             "C:\\\xC3\xA9t\xC3\xA9.ini"})
        EXPECT_FALSE(HasInvalidPathCharacters(good)) << good;
}

TEST_F(FileSystem, PathProblemNamesWhyAPathCannotBeUsed) {
    // Three characters for the drive and 256 for the name make 259, the longest path accepted; the
    // case with one more x is refused.
    const std::string longest = "C:\\" + std::string(256, 'x');  // 259 characters
    // The same 259 characters take 515 bytes in UTF-8, so a limit counted in bytes would wrongly
    // refuse this path.
    const std::string accented = "C:\\" + [] {
        std::string text;
        for (int i = 0; i < 256; ++i) text += "\xC3\xA9";  // 256 characters, 512 bytes
        return text;
    }();
    // Blanks alone count as empty, the message shows the drive letter in upper case whatever was
    // typed, and for a network path the server and share together take the place of the drive.
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\Work\\x.ini", ""},
        {"x.ini", ""},
        {longest, ""},
        {accented, ""},
        {longest + "x", "The path is too long."},
        {"", "The path is empty."},
        {"   ", "The path is empty."},
        {"C:\\a?.ini", "The path holds characters that are not allowed."},
        {"q:\\x.ini", "The drive Q: does not exist."},
        {"\\\\server\\share\\x.ini", "The drive \\\\server\\share does not exist."},
    };
    for (const auto& [path, problem] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(PathProblem(path), problem);
    }
}

TEST_F(FileSystem, NothingIsDoneOnAPathThatCannotBeUsed) {
    sandbox_.WriteFile("C:\\x.ini", "old");
    // One path for each kind of problem: an unknown drive, a forbidden character and too great a
    // length. The functions that return a reason must give the very words of PathProblem.
    for (const std::string& path : {std::string("Q:\\x.ini"), std::string("C:\\x?.ini"), "C:\\" + std::string(300, 'x')}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(FileExists(path));
        EXPECT_FALSE(FolderExists(path));
        EXPECT_EQ(ReadWholeFile(path), std::nullopt);
        EXPECT_EQ(CreateFolders(path).reason, PathProblem(path));
        EXPECT_EQ(ReplaceFileAtomically(path, "x").reason, PathProblem(path));
        // The unusable path is tried as target and then as source. In the second call the target
        // is a good file, and the check after the loop shows that it was not touched.
        EXPECT_EQ(CopyFileReplacing("C:\\x.ini", path).reason, PathProblem(path));
        EXPECT_EQ(CopyFileReplacing(path, "C:\\x.ini").reason, PathProblem(path));
    }
    EXPECT_EQ(sandbox_.ReadFile("C:\\x.ini"), "old");
}

TEST_F(FileSystem, QueriesTellFilesFoldersAndDrivesApart) {
    sandbox_.WriteFile("C:\\Data\\x.ini", "x");
    EXPECT_TRUE(FileExists("C:\\Data\\x.ini"));
    EXPECT_TRUE(FileExists("c:\\DATA\\X.INI"));
    EXPECT_FALSE(FileExists("C:\\Data"));
    EXPECT_TRUE(FolderExists("C:\\Data"));
    EXPECT_FALSE(FolderExists("C:\\Data\\x.ini"));
    EXPECT_FALSE(FileExists("C:\\Data\\y.ini"));
    // Only the drive matters here, so a missing folder on C: does not count against it, and a
    // relative path is judged by the drive of the current folder.
    EXPECT_TRUE(RootExists("C:\\Missing\\y.ini"));
    EXPECT_TRUE(RootExists("d:\\"));
    EXPECT_TRUE(RootExists("relative.ini"));
    EXPECT_FALSE(RootExists("E:\\"));

    fs::remove_all(sandbox_.Drive('D'));  // mapped, but its folder is gone
    EXPECT_FALSE(RootExists("D:\\"));
    EXPECT_EQ(PathProblem("D:\\x.ini"), "The drive D: does not exist.");
}

TEST_F(FileSystem, CreateFoldersMakesTheWholeChain) {
    EXPECT_TRUE(CreateFolders("C:\\a\\b\\c"));
    EXPECT_TRUE(fs::is_directory(sandbox_.Host("C:\\a\\b\\c")));
    // Existing folders have to be matched without regard to case, or a case-sensitive host would
    // end up with a second chain beside the first.
    EXPECT_TRUE(CreateFolders("C:\\A\\B\\c"));  // already there, in another letter case
    EXPECT_TRUE(CreateFolders("C:\\"));

    sandbox_.WriteFile("C:\\file", "x");
    const FileResult blocked = CreateFolders("C:\\file\\sub");
    EXPECT_FALSE(blocked);
#ifndef _WIN32
    EXPECT_EQ(blocked.reason, "Not a directory");
#endif
}

TEST_F(FileSystem, CheckWritableFindsWhatWouldStopAWriteWithoutWriting) {
    sandbox_.WriteFile("C:\\Out\\x.ini", "old");
    fs::create_directories(sandbox_.Host("C:\\Out\\folder.ini"));
    // Missing folders do not make a path unwritable, but a folder in the file's place does, and so
    // does a file where a folder is needed.
    const struct {
        const char* path;
        bool writable;
    } cases[] = {
        {"C:\\Out\\x.ini", true},
        {"C:\\Out\\New\\Deeper\\y.ini", true},
        {"C:\\Out\\folder.ini", false},
        {"C:\\Out\\x.ini\\Below\\y.ini", false},
        {"X:\\Out\\y.ini", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const FileResult checked = CheckWritable(c.path);
        EXPECT_EQ(checked.ok, c.writable);
        EXPECT_EQ(checked.reason.empty(), c.writable);
    }
    EXPECT_EQ(CheckWritable("X:\\Out\\y.ini").reason, "The drive X: does not exist.");
    // Neither the folder New nor any trial file may remain, which shows that the check only
    // looked.
    EXPECT_EQ(NamesIn("C:\\Out"), (std::vector<std::string>{"folder.ini", "x.ini"}));
}

TEST_F(FileSystem, ATemporaryFolderIsNewEmptyAndGoneWithItsContentWhenRemoved) {
    const TemporaryFolderResult first = CreateTemporaryFolder(), second = CreateTemporaryFolder();
    ASSERT_TRUE(first.result) << first.result.reason;
    ASSERT_TRUE(second.result) << second.result.reason;
    EXPECT_NE(first.path, second.path);
    EXPECT_TRUE(first.path.starts_with("C:\\Temp\\")) << first.path;
    // The folder lies on C:, a drive that is already mapped, so no letter had to be lent.
    EXPECT_EQ(first.lentDrive, 0);
    EXPECT_TRUE(FolderExists(first.path));
    EXPECT_TRUE(fs::is_empty(sandbox_.Host(first.path)));
    // A nested file makes sure that removal takes the whole tree and not just an empty folder.
    sandbox_.WriteFile(first.path + "\\Project\\x.ini", "x");
    EXPECT_TRUE(RemoveTemporaryFolder(first));
    EXPECT_TRUE(RemoveTemporaryFolder(second));
    EXPECT_TRUE(fs::is_empty(sandbox_.Host("C:\\Temp")));
}

#ifndef _WIN32
TEST_F(FileSystem, ATemporaryFolderOnNoDriveGetsADriveOfItsOwnUntilItIsRemoved) {
    // A sibling of the folder behind C:, so a path in it cannot be written with that drive's
    // letter.
    const fs::path outside = sandbox_.Drive('C').parent_path() / "elsewhere";
    fs::create_directories(outside);
    const Testing::ScopedVariable temporary("TMPDIR", outside.string());
    const TemporaryFolderResult created = CreateTemporaryFolder();
    ASSERT_TRUE(created.result) << created.result.reason;
    EXPECT_EQ(created.lentDrive, 'Z');
    EXPECT_TRUE(created.path.starts_with("Z:\\corvane-")) << created.path;
    ASSERT_TRUE(ReplaceFileAtomically(created.path + "\\x.ini", "x"));
    // Cutting the three characters of "Z:\" leaves the folder's own name. The lent drive therefore
    // stands for the folder in TMPDIR, with the new folder directly below its root.
    EXPECT_EQ(ToHostPath(created.path + "\\x.ini"), outside / fs::path(created.path.substr(3)) / "x.ini");
    EXPECT_TRUE(RemoveTemporaryFolder(created));
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_EQ(PathProblem("Z:\\x.ini"), "The drive Z: does not exist.") << "the letter is given back";
}

TEST_F(FileSystem, ATemporaryFolderIsForItsUserOnlyAndThoseOfEndedRunsAreRemoved) {
    // The child ends at once, and waitpid collects it so that its number no longer belongs to any
    // process; uncollected, it would still count as existing. The child calls _exit so that it
    // does not run the exit handlers or flush the output buffers copied from the test program.
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string abandoned = "corvane-" + std::to_string(ended) + "-12345-0";
    // The parent process is a handy example of another process that is still running, so a folder
    // with its number must stay.
    const std::string running = "corvane-" + std::to_string(getppid()) + "-12345-0";
    // The third name shares the prefix but holds no process number, so the prefix alone must not
    // be enough for removal.
    for (const std::string& name : {abandoned, running, std::string("corvane-notes")})
        sandbox_.WriteFile("C:\\Temp\\" + name + "\\Project\\North.prj", "copy");
    const TemporaryFolderResult created = CreateTemporaryFolder();
    ASSERT_TRUE(created.result) << created.result.reason;
    EXPECT_EQ(fs::status(sandbox_.Host(created.path)).permissions(), fs::perms::owner_all);
    std::vector<std::string> expected = {running, "corvane-notes", created.path.substr(std::string("C:\\Temp\\").size())};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn("C:\\Temp"), expected) << "only the folder of the ended run goes";
    RemoveTemporaryFolder(created);
}
#endif

TEST_F(FileSystem, ReadWholeFileGivesEveryByte) {
    // The explicit length of 6 is needed because the text holds a null, where the constructor
    // would otherwise stop. The line ending and the FF byte would reveal a text conversion on the
    // way.
    const std::string bytes("a\0b\r\n\xFF", 6);
    sandbox_.WriteFile("C:\\x.bin", bytes);
    EXPECT_EQ(ReadWholeFile("C:\\x.bin"), bytes);
    sandbox_.WriteFile("C:\\empty", "");
    // An empty file gives an empty string, not nullopt, so callers can tell it from a file that
    // could not be read.
    EXPECT_EQ(ReadWholeFile("C:\\empty"), "");
    EXPECT_EQ(ReadWholeFile("C:\\missing"), std::nullopt);
    EXPECT_EQ(ReadWholeFile("C:\\Work"), std::nullopt);
}

#ifndef _WIN32
// Permissions, links and the reasons as POSIX words them; the Windows twins
// (attributes, locked files) are in win32/file_system_test.cpp.

TEST_F(FileSystem, ReplaceFileAtomicallyWritesANewFileOrReplacesTheOldOne) {
    EXPECT_TRUE(ReplaceFileAtomically("C:\\Work\\new.ini", "first"));
    EXPECT_EQ(sandbox_.ReadFile("C:\\Work\\new.ini"), "first");

    // Putting a freshly written file in place of the old one would lose these permissions unless
    // they are carried over, which the check after the second write looks for.
    fs::permissions(sandbox_.Host("C:\\Work\\new.ini"), fs::perms(0640));
    EXPECT_TRUE(ReplaceFileAtomically("c:\\work\\NEW.ini", "second"));
    EXPECT_EQ(sandbox_.ReadFile("C:\\Work\\new.ini"), "second");
    EXPECT_EQ(fs::status(sandbox_.Host("C:\\Work\\new.ini")).permissions(), fs::perms(0640));
    EXPECT_EQ(NamesIn("C:\\Work"), (std::vector<std::string>{"Sub", "new.ini"}));
}

TEST_F(FileSystem, ReplacingThroughASymbolicLinkKeepsTheLink) {
    sandbox_.WriteFile("C:\\real.ini", "old");
    fs::create_symlink(sandbox_.Host("C:\\real.ini"), sandbox_.Host("C:\\link.ini"));
    // A rename onto the link's own name would replace the link with a plain file, so the link has
    // to be followed before the new content is put in place.
    EXPECT_TRUE(ReplaceFileAtomically("C:\\link.ini", "new"));
    EXPECT_TRUE(fs::is_symlink(sandbox_.Host("C:\\link.ini")));
    EXPECT_EQ(sandbox_.ReadFile("C:\\real.ini"), "new");
}

TEST_F(FileSystem, ALinkToAMissingFileGetsTheFileAtItsTargetAndALoopIsRefused) {
    fs::create_directories(sandbox_.Host("C:\\Real"));
    // The chain runs from second.ini through first.ini to a file that does not exist yet. The
    // relative target counts from C:\Work, where the link lies, so the new file must appear in
    // C:\Real.
    fs::create_symlink("../Real/absent.ini", sandbox_.Host("C:\\Work\\first.ini"));
    fs::create_symlink(sandbox_.Host("C:\\Work\\first.ini"), sandbox_.Host("C:\\Work\\second.ini"));
    EXPECT_TRUE(ReplaceFileAtomically("C:\\Work\\second.ini", "new"));
    EXPECT_TRUE(fs::is_symlink(sandbox_.Host("C:\\Work\\first.ini")));
    EXPECT_TRUE(fs::is_symlink(sandbox_.Host("C:\\Work\\second.ini")));
    EXPECT_EQ(sandbox_.ReadFile("C:\\Real\\absent.ini"), "new");

    // This link points at itself, so following it never arrives anywhere.
    fs::create_symlink("loop.ini", sandbox_.Host("C:\\Work\\loop.ini"));
    const FileResult looped = ReplaceFileAtomically("C:\\Work\\loop.ini", "new");
    EXPECT_FALSE(looped);
    EXPECT_EQ(looped.reason, "Too many levels of symbolic links");
    EXPECT_TRUE(fs::is_symlink(sandbox_.Host("C:\\Work\\loop.ini")));
}

TEST_F(FileSystem, ACopyOfAFifoOrADeviceIsRefusedWithoutWaitingOrFillingTheDisk) {
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero never reaches an end.
    // Both must be recognised by their type before any content is copied.
    ASSERT_EQ(mkfifo(sandbox_.Host("C:\\Work\\fifo.prj").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", sandbox_.Host("C:\\Work\\zero.prj"));
    alarm(20);  // a copy that waits or never ends fails the test instead of hanging it
    for (const char* source : {"C:\\Work\\fifo.prj", "C:\\Work\\zero.prj"}) {
        SCOPED_TRACE(source);
        const FileResult copied = CopyFileReplacing(source, "C:\\Work\\copy._bak");
        EXPECT_FALSE(copied);
        EXPECT_EQ(copied.reason, "The path names no regular file.");
        EXPECT_FALSE(sandbox_.Exists("C:\\Work\\copy._bak"));
    }
    // Cancels the pending alarm, which would otherwise end the whole test program during a later
    // test.
    alarm(0);
}

TEST_F(FileSystem, RenameFileMovesAFileOverAnother) {
    sandbox_.WriteFile("C:\\Work\\a", "a");
    sandbox_.WriteFile("C:\\Work\\b", "b");
    EXPECT_TRUE(RenameFile("C:\\Work\\a", "C:\\Work\\b"));
    EXPECT_EQ(sandbox_.ReadFile("C:\\Work\\b"), "a");
    EXPECT_FALSE(sandbox_.Exists("C:\\Work\\a"));
    // The first rename has used up the source, so repeating it must fail.
    EXPECT_FALSE(RenameFile("C:\\Work\\a", "C:\\Work\\b"));
    EXPECT_EQ(RenameFile("C:\\Work\\b", "X:\\b").reason, "The drive X: does not exist.");
}

// Failures that hold even for the superuser, who ignores permissions.
TEST_F(FileSystem, AFailedReplaceLeavesTheOldFileAndNoTemporaryFile) {
    sandbox_.WriteFile("C:\\Out\\folder.ini\\inside", "");
    sandbox_.WriteFile("C:\\Out\\file", "old");
    // The last case shows that missing folders are not created, although CheckWritable accepts
    // such a path. Callers have to call CreateFolders first.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Out\\folder.ini", "Is a directory"},
        {"C:\\Out\\file\\x.ini", "Not a directory"},
        {"C:\\Out\\Missing\\x.ini", "No such file or directory"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ReplaceFileAtomically(path, "new").reason, reason);
    }
    EXPECT_EQ(sandbox_.ReadFile("C:\\Out\\file"), "old");
    EXPECT_EQ(NamesIn("C:\\Out"), (std::vector<std::string>{"file", "folder.ini"}));
}

TEST_F(FileSystem, AReadOnlyFileIsNotReplaced) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
    sandbox_.WriteFile("C:\\Out\\x.ini", "old");
    fs::permissions(sandbox_.Host("C:\\Out\\x.ini"), fs::perms(0444));
    // A rename needs write permission on the folder only, so the file's own read-only state has to
    // be checked separately for this refusal.
    EXPECT_EQ(ReplaceFileAtomically("C:\\Out\\x.ini", "new").reason, "Permission denied");
    EXPECT_EQ(CheckWritable("C:\\Out\\x.ini").reason, "Permission denied");
    EXPECT_EQ(CopyFileReplacing("C:\\Work\\..\\Out\\x.ini", "C:\\Out\\x.ini").reason, "Permission denied");
    EXPECT_EQ(sandbox_.ReadFile("C:\\Out\\x.ini"), "old");
    EXPECT_EQ(NamesIn("C:\\Out"), std::vector<std::string>{"x.ini"});
}

// A file-size limit makes the write itself fail, as a full disk would.
TEST_F(FileSystem, AWriteThatFailsHalfwayLeavesTheOldFileIntact) {
    sandbox_.WriteFile("C:\\Out\\x.ini", "old content");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error instead.
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered, to 4 bytes. The hard limit stays, so the process may raise
    // the soft one again without special rights.
    limited.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const FileResult result = ReplaceFileAtomically("C:\\Out\\x.ini", "a much longer new content");
    // The limit holds for the whole process, so it is lifted before the checks, whose output may
    // itself go to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason, "File too large");
    EXPECT_EQ(sandbox_.ReadFile("C:\\Out\\x.ini"), "old content");
    EXPECT_EQ(NamesIn("C:\\Out"), std::vector<std::string>{"x.ini"});
}

TEST_F(FileSystem, CopyFileReplacingCopiesContentAndPermissions) {
    sandbox_.WriteFile("C:\\a.ini", std::string(200000, 'a'));
    // An unusual mode, so that the copy is unlikely to have it by default and the later check
    // shows that it came from the source.
    fs::permissions(sandbox_.Host("C:\\a.ini"), fs::perms(0604));
    sandbox_.WriteFile("D:\\b.ini", "old");
    EXPECT_TRUE(CopyFileReplacing("C:\\a.ini", "D:\\b.ini"));
    EXPECT_EQ(sandbox_.ReadFile("D:\\b.ini"), std::string(200000, 'a'));
    EXPECT_EQ(fs::status(sandbox_.Host("D:\\b.ini")).permissions(), fs::perms(0604));
    // Opening the target for writing first would empty the source here, as they are the same file.
    EXPECT_TRUE(CopyFileReplacing("C:\\a.ini", "C:\\a.ini"));  // onto itself: unchanged
    EXPECT_EQ(sandbox_.ReadFile("C:\\a.ini"), std::string(200000, 'a'));

    EXPECT_EQ(CopyFileReplacing("C:\\missing.ini", "D:\\b.ini").reason, "No such file or directory");
    EXPECT_EQ(CopyFileReplacing("C:\\Work", "D:\\b.ini").reason, "Is a directory");
    EXPECT_EQ(sandbox_.ReadFile("D:\\b.ini"), std::string(200000, 'a'));
    EXPECT_EQ(NamesIn("D:\\"), std::vector<std::string>{"b.ini"});
}

TEST_F(FileSystem, ABackupCopyOfAReadOnlyFileNeverBlocksTheNextOne) {
    sandbox_.WriteFile("C:\\p.prj", "first");
    fs::permissions(sandbox_.Host("C:\\p.prj"), fs::perms(0444));
    ASSERT_TRUE(CopyFileReplacing("C:\\p.prj", "C:\\p.prj._bak"));
    // The copy takes the source's 0444 and adds write permission for the owner, which gives 0644.
    EXPECT_EQ(fs::status(sandbox_.Host("C:\\p.prj._bak")).permissions(), fs::perms(0644));
    fs::permissions(sandbox_.Host("C:\\p.prj._bak"), fs::perms(0444));  // as an older copy may be
    fs::permissions(sandbox_.Host("C:\\p.prj"), fs::perms(0644));
    sandbox_.WriteFile("C:\\p.prj", "second");
    // The backup is read-only at this point and is replaced all the same, whereas
    // ReplaceFileAtomically refuses a read-only file.
    EXPECT_TRUE(CopyFileReplacing("C:\\p.prj", "C:\\p.prj._bak"));
    EXPECT_EQ(sandbox_.ReadFile("C:\\p.prj._bak"), "second");
}

TEST_F(FileSystem, TemporaryFilesOfEndedProcessesGoWithTheNextSaveOfTheirFile) {
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string own = TemporaryPrefix("x.ini");
    // Three leftovers that differ in one respect each: this file's from the ended process, this
    // file's from the running parent, and another file's from the ended process. Only the first
    // may be removed, so both the prefix and the process number have to be checked.
    const std::vector<std::string> left = {TemporaryName(own, static_cast<std::uint64_t>(ended), 3),
                                           TemporaryName(own, static_cast<std::uint64_t>(getppid()), 1),
                                           TemporaryName(TemporaryPrefix("other.ini"), static_cast<std::uint64_t>(ended), 1)};
    for (const std::string& name : left) sandbox_.WriteFile("C:\\Out\\" + name, "");
    // Saving x.ini is what triggers the clearing; nothing else is called for it.
    ASSERT_TRUE(ReplaceFileAtomically("C:\\Out\\x.ini", "new"));
    std::vector<std::string> expected = {left[1], left[2], "x.ini"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn("C:\\Out"), expected) << "a running process's file and another file's stay";
}

#endif

}  // namespace
