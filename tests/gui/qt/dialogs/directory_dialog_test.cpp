/*
 * Checks the folder dialog by acting on it as a user would while it runs modally. Invoke registers
 * a handler, opens the dialog and returns the chosen path; inside the handler, Parts gives access
 * to the edit, the tree, the drive list and the buttons. The tests cover where the dialog opens,
 * how tree and drives fill the edit, and what comes back after OK and after each way of
 * cancelling.
 */
#include "gui/qt/dialogs/directory_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <filesystem>

#include "gui/qt/qt_view_test.h"
#include "platform/file_system.h"
#include "platform/qt/host_paths.h"
#include "support/sandbox.h"

namespace {

// Finds the widgets by type, so it relies on the wanted one being the first of its type in the
// dialog. The pointers belong to the dialog and are valid only while it exists.
struct Parts {
    explicit Parts(QWidget* dialog)
        : edit(dialog->findChild<QLineEdit*>()),
          tree(dialog->findChild<QTreeView*>()),
          drives(dialog->findChild<QComboBox*>()),
          buttons(dialog->findChild<QDialogButtonBox*>()) {}
    QString TreeFolder() const {
        // The cast is unchecked and holds only as long as the tree shows the QFileSystemModel
        // directly, with no proxy model in between.
        return static_cast<QFileSystemModel*>(tree->model())->filePath(tree->currentIndex());
    }
    QLineEdit* edit;
    QTreeView* tree;
    QComboBox* drives;
    QDialogButtonBox* buttons;
};

class DirectoryDialog : public Testing::QtViewTest {
protected:
    DirectoryDialog() {
        Platform::CreateFolders("D:\\Data\\Sub");
        Platform::CreateFolders("D:\\Work");
        // Gives the dialog a known folder to fall back on when the starting folder is missing.
        Platform::SetCurrentFolder("D:\\Work");
    }
    // Runs before the members are destroyed, so the process has left D:\Work when the sandbox
    // goes.
    ~DirectoryDialog() override { std::filesystem::current_path(savedFolder_); }

    // Invokes the dialog with the user acting on it; the user must close it.
    static std::string Invoke(const std::string& start, bool& accepted, std::function<void(QWidget*, Parts&)> user) {
        // Must be registered first, as InvokeDirectoryDialog returns only after the dialog is
        // closed.
        Testing::WhenModalDialogShows([user](QWidget* dialog) {
            Parts parts(dialog);
            user(dialog, parts);
        });
        return Gui::InvokeDirectoryDialog(start, "Select Folder", accepted);
    }

    // Initialised before the constructor's body changes the working folder, so it holds the one
    // from before the test.
    const std::filesystem::path savedFolder_ = std::filesystem::current_path();
    Testing::Sandbox sandbox;
};

TEST_F(DirectoryDialog, CancelGivesExactlyTheStartingFolderWhateverWasChosen) {
    const std::function<void(QWidget*, Parts&)> cancels[] = {
        [](QWidget*, Parts& parts) { parts.buttons->button(QDialogButtonBox::Cancel)->click(); },
        [](QWidget* dialog, Parts&) { QTest::keyClick(dialog, Qt::Key_Escape); },
        [](QWidget* dialog, Parts&) { dialog->close(); },
    };
    // Includes other case, a trailing backslash, a missing folder, an empty and a relative path:
    // each has to come back unchanged, not tidied up or replaced by the folder the dialog opened
    // at.
    for (const std::string start : {"D:\\Data", "d:\\data\\", "D:\\Gone\\Here", "", "relative\\x"}) {
        for (const auto& cancel : cancels) {
            SCOPED_TRACE(start);
            // Starts as true, so the false below must have been set by the call.
            bool accepted = true;
            const std::string chosen = Invoke(start, accepted, [&](QWidget* dialog, Parts& parts) {
                // Puts another existing folder in the edit, so that returning the edit's text on
                // cancel would be noticed.
                parts.edit->setText("D:\\Data\\Sub");
                cancel(dialog, parts);
            });
            EXPECT_EQ(chosen, start);
            EXPECT_FALSE(accepted);
        }
    }
}

TEST_F(DirectoryDialog, OkGivesATypedPathExactlyAsTyped) {
    bool accepted = false;
    const std::string chosen = Invoke("D:\\Data", accepted, [](QWidget*, Parts& parts) {
        // Lower-case drive, mixed slashes, two blanks inside and one at the end, and no such
        // folder on disk: OK neither corrects, trims nor checks the text.
        parts.edit->setText("d:/New Folder\\  sub ");
        parts.buttons->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(chosen, "d:/New Folder\\  sub ");
    EXPECT_TRUE(accepted);
}

TEST_F(DirectoryDialog, OpensAtAnExistingStartingFolder) {
    QString shown, treeFolder, caption;
    bool accepted = false;
    const std::string chosen = Invoke("D:\\Data\\Sub", accepted, [&](QWidget* dialog, Parts& parts) {
        shown = parts.edit->text();
        // Read while the dialog is open, because the widgets are not available after Invoke.
        treeFolder = parts.TreeFolder();
        caption = dialog->windowTitle();
        parts.buttons->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(shown, "D:\\Data\\Sub");
    EXPECT_EQ(treeFolder, Testing::QtPath("D:\\Data\\Sub"));
    EXPECT_EQ(caption, "Select Folder");
    EXPECT_EQ(chosen, "D:\\Data\\Sub");
}

TEST_F(DirectoryDialog, OpensAtTheWorkingFolderWhenTheStartingFolderIsMissing) {
    QString shown;
    bool accepted = false;
    // Only the text shown at the start counts here; the returned path would be D:\Gone because of
    // the cancel.
    Invoke("D:\\Gone", accepted, [&](QWidget*, Parts& parts) {
        shown = parts.edit->text();
        parts.buttons->button(QDialogButtonBox::Cancel)->click();
    });
    EXPECT_EQ(shown, "D:\\Work");
}

TEST_F(DirectoryDialog, ChoosingAFolderInTheTreeOrADrivePutsItsPathInTheEdit) {
    QString afterFolder, afterDrive;
    QStringList drives;
    bool accepted = false;
    const std::string chosen = Invoke("D:\\Data", accepted, [&](QWidget*, Parts& parts) {
        auto* model = static_cast<QFileSystemModel*>(parts.tree->model());
        // The file system model works with the host's paths, so the folder is converted for it,
        // while the edit must show the form with the drive letter.
        parts.tree->setCurrentIndex(model->index(Platform::HostPathText("D:\\Data\\Sub")));
        afterFolder = parts.edit->text();
        for (int i = 0; i < parts.drives->count(); ++i) drives << parts.drives->itemText(i);
        parts.drives->setCurrentIndex(0);
        emit parts.drives->activated(0);
        afterDrive = parts.edit->text();
        parts.buttons->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(afterFolder, "D:\\Data\\Sub");
    EXPECT_EQ(drives, QStringList({"c:", "d:"}));
    EXPECT_EQ(afterDrive, "C:\\");
    EXPECT_EQ(chosen, "C:\\");
}

TEST_F(DirectoryDialog, ShortFormGivesTheFolderAndTheDefaultCaptionIsDirectory) {
    Gui::TDirectoryDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Directory");

    // This overload reports no acceptance, so OK is pressed and the path alone is checked.
    Testing::WhenModalDialogShows([](QWidget* shown) { Parts(shown).buttons->button(QDialogButtonBox::Ok)->click(); });
    EXPECT_EQ(Gui::InvokeDirectoryDialog("D:\\Data\\Sub", "Select Folder"), "D:\\Data\\Sub");
}

}  // namespace
