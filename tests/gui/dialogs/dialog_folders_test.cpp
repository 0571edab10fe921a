/*
 * Checks how a file dialog's starting folder and file name are worked out from a path and a
 * fallback folder. The fixture builds a small sandboxed disk, and the tables run paths against it
 * that exist, are missing or hold forbidden characters. An empty result means that neither the
 * path nor the fallback gave a usable folder.
 */
#include "gui/dialogs/dialog_folders.h"

#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "support/sandbox.h"

namespace {

// C:\Data holds x.txt, C:\ holds root.txt, D:\Fallback exists; nothing else does.
class DialogFolders : public ::testing::Test {
protected:
    DialogFolders() {
        sandbox.WriteFile("C:\\Data\\x.txt", "x");
        sandbox.WriteFile("C:\\root.txt", "r");
        sandbox.WriteFile("D:\\Fallback\\keep", "");
    }
    Testing::Sandbox sandbox;
};

TEST_F(DialogFolders, InitialFolderIsTheNearestExistingFolder) {
    struct Case {
        const char* path;
        const char* fallback;
        const char* folder;
    };
    const Case cases[] = {
        {"C:\\Data\\x.txt", "D:\\Fallback", "C:\\Data"},
        {"C:\\Data", "D:\\Fallback", "C:\\Data"},
        {"C:\\Data\\missing.txt", "D:\\Fallback", "C:\\Data"},
        {"C:\\root.txt", "", "C:\\"},
        {"C:\\Nope\\missing.txt", "D:\\Fallback", "D:\\Fallback"},
        {"C:\\Nope\\missing.txt", "", ""},
        {"C:\\Nope\\missing.txt", "D:\\Gone", ""},
        {"", "D:\\Fallback", "D:\\Fallback"},
        {"", "D:\\Fallback\\..\\Fallback", "D:\\Fallback"},
        {"", "", ""},
        {"C:\\Da|ta\\x.txt", "D:\\Fallback", "D:\\Fallback"},
        {"C:\\Data\\x.txt", "D:\\Fall<back", "C:\\Data"},
        {"Q:\\On\\A\\Missing\\Drive.txt", "D:\\Fallback", "D:\\Fallback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " | " + c.fallback);
        EXPECT_EQ(Gui::InitialFolder(c.path, c.fallback), c.folder);
    }
}

TEST_F(DialogFolders, InitialFileAndFolderSplitsThePath) {
    struct Case {
        const char* path;
        const char* fallback;
        const char* fileName;
        const char* folder;
    };
    // An existing folder gives an empty file name, while a missing file keeps its name. A name
    // with a forbidden character loses its folder too: a?.txt starts in the fallback, although
    // C:\Data exists.
    const Case cases[] = {
        {"C:\\Data", "D:\\Fallback", "", "C:\\Data"},
        {"C:\\Data\\x.txt", "D:\\Fallback", "x.txt", "C:\\Data"},
        {"C:\\Data\\new.txt", "D:\\Fallback", "new.txt", "C:\\Data"},
        {"C:\\new.txt", "", "new.txt", "C:\\"},
        {"C:\\Nope\\new.txt", "D:\\Fallback", "new.txt", "D:\\Fallback"},
        {"C:\\Nope\\new.txt", "D:\\Gone", "new.txt", ""},
        {"", "D:\\Fallback", "", "D:\\Fallback"},
        {"", "", "", ""},
        {"C:\\Data\\a?.txt", "D:\\Fallback", "", "D:\\Fallback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " | " + c.fallback);
        const Gui::FileAndFolder result = Gui::InitialFileAndFolder(c.path, c.fallback);
        EXPECT_EQ(result.FileName, c.fileName);
        EXPECT_EQ(result.Folder, c.folder);
    }
}

TEST_F(DialogFolders, ARelativeFallbackIsTakenFromTheCurrentFolder) {
    // The current folder belongs to the whole process, so it is saved here and put back at the end
    // for the tests that follow.
    const std::string saved = Platform::CurrentFolder();
    ASSERT_TRUE(Platform::SetCurrentFolder("D:\\"));
    EXPECT_EQ(Gui::InitialFolder("", "Fallback"), "D:\\Fallback");
    EXPECT_EQ(Gui::InitialFileAndFolder("C:\\Nope\\a.txt", "Fallback").Folder, "D:\\Fallback");
    Platform::SetCurrentFolder(saved);
}

}  // namespace
