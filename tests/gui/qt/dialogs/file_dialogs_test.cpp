/*
 * Checks how Qt's file dialogs are prepared before they are shown: the starting folder, the
 * proposed name, the title and the drives in the side bar. The dialogs are never opened; the tests
 * read their state after the Prepare functions. Expected folders go through QtPath, since Qt works
 * with the host's form of a path, while ChosenPath gives the form with drive letters.
 */
#include "gui/qt/dialogs/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QUrl>

#include "gui/qt/qt_view_test.h"
#include "platform/file_system.h"
#include "support/sandbox.h"

namespace {

using Testing::QtPath;

class FileDialogs : public Testing::QtViewTest {
protected:
    FileDialogs() {
        // Creates D:\Data along with the file.
        sandbox.WriteFile("D:\\Data\\line.p190", "H");
        Platform::CreateFolders("D:\\Fallback");
    }

    Testing::Sandbox sandbox;
};

TEST_F(FileDialogs, OpenDialogStartsInTheFolderOfThePathWithoutItsNote) {
    struct Case {
        std::string path;
        std::string folder;
    };
    // The note starts at the ">". In the last case it looks like an existing folder but must not
    // be used: D:\Gone is missing, so the fallback folder is taken.
    const Case cases[] = {
        {"D:\\Data\\line.p190 >(in use)", "D:\\Data"},
        {"D:\\Data\\gone.p190", "D:\\Data"},
        {"D:\\Gone\\line.p190 > D:\\Data", "D:\\Fallback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        QFileDialog dialog;
        Gui::PrepareOpenDialog(dialog, c.path, "D:\\Fallback");
        EXPECT_EQ(dialog.directory().absolutePath(), QtPath(c.folder));
        // With nothing picked the dialog reports its folder, so this also shows that the file's
        // name is not preselected.
        EXPECT_EQ(dialog.selectedFiles(), QStringList{QtPath(c.folder)});
    }
}

// On a host without drive letters Qt would start in whatever folder the
// program was started from, on no drive at all.
TEST_F(FileDialogs, AFolderThatIsGoneStartsAtTheRootOfItsDrive) {
    QFileDialog dialog;
    // The path's folder and the fallback are both missing, and they lie on different drives: the
    // path's own drive wins.
    Gui::PrepareOpenDialog(dialog, "D:\\Gone\\x.txt", "C:\\Also Gone");
    EXPECT_EQ(dialog.directory().absolutePath(), QDir(QtPath("D:\\")).absolutePath());
    QFileDialog folders;
    Gui::PrepareFolderDialog(folders, "Select Folder", "C:\\Gone\\Deeper");
    EXPECT_EQ(folders.directory().absolutePath(), QDir(QtPath("C:\\")).absolutePath());
}

TEST_F(FileDialogs, NoDriveLeavesTheDialogWhereQtStartsIt) {
    // Serves as the reference, because the folder Qt starts in depends on the host.
    QFileDialog untouched;
    QFileDialog dialog;
    Gui::PrepareOpenDialog(dialog, "Q:\\Gone\\x.txt", "");
    EXPECT_EQ(dialog.directory(), untouched.directory());
}

TEST_F(FileDialogs, EveryDriveIsInTheSideBar) {
    QFileDialog dialog;
    Gui::PrepareOpenDialog(dialog, "D:\\Data\\line.p190", "");
    QStringList shown;
    for (const QUrl& place : dialog.sidebarUrls()) shown << QDir(place.toLocalFile()).absolutePath();
    EXPECT_EQ(shown, (QStringList{QDir(QtPath("C:\\")).absolutePath(), QDir(QtPath("D:\\")).absolutePath()}));
}

TEST_F(FileDialogs, SaveDialogProposesTheFileNameInItsFolder) {
    QFileDialog dialog;
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    Gui::PrepareSaveDialog(dialog, "D:\\Data\\new.prj", "D:\\Fallback");
    EXPECT_EQ(dialog.directory().absolutePath(), QtPath("D:\\Data"));
    EXPECT_EQ(dialog.selectedFiles(), QStringList{QtPath("D:\\Data\\new.prj")});

    // The same dialog is prepared a second time and has to forget the first folder. The file name
    // is kept and moves to the fallback, giving D:\Fallback\new.prj.
    Gui::PrepareSaveDialog(dialog, "D:\\Gone\\new.prj", "D:\\Fallback");
    EXPECT_EQ(dialog.directory().absolutePath(), QtPath("D:\\Fallback"));
    EXPECT_EQ(Gui::ChosenPath(dialog), "D:\\Fallback\\new.prj");
}

TEST_F(FileDialogs, FolderDialogPicksFoldersUnderItsTitleFromTheFolder) {
    QFileDialog dialog;
    Gui::PrepareFolderDialog(dialog, "Select Databases Folder", "D:\\Data");
    EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
    EXPECT_TRUE(dialog.testOption(QFileDialog::ShowDirsOnly));
    EXPECT_EQ(dialog.windowTitle(), "Select Databases Folder");
    EXPECT_EQ(dialog.directory().absolutePath(), QtPath("D:\\Data"));
    // With nothing picked, the choice is the starting folder itself.
    EXPECT_EQ(Gui::ChosenPath(dialog), "D:\\Data");
}

}  // namespace
