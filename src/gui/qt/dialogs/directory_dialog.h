#pragma once
// TDirectoryDialog, the small folder picker: an edit with the folder path,
// the folder tree of one drive, a drive selector, OK and Cancel. The path is
// Windows path text, as the core holds it. OK gives the edit's text exactly as
// it stands (a typed path is returned as typed, whether or not it exists);
// Cancel, Escape and the close box give exactly the starting folder.

#include <QDialog>
#include <string>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QModelIndex;
class QTreeView;

namespace Gui {

class TDirectoryDialog : public QDialog {
    Q_OBJECT
public:
    TDirectoryDialog();

    void SetStartingFolder(const std::string& folder) { startingFolder_ = folder; }
    const std::string& ChosenFolder() const { return chosenFolder_; }
    bool Accepted() const { return accepted_; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void FillDriveSelector();
    // Shows the tree of folder's drive with folder selected.
    void OpenAt(const std::string& folder);
    void ShowDrive(char letter);
    void FolderSelected(const QModelIndex& index);

    QLineEdit* pathEdit_;
    QTreeView* folderTree_;
    QFileSystemModel* folders_;
    QComboBox* driveSelector_;
    char drive_ = 0;
    QString driveRoot_;  // host path of drive_'s root
    std::string startingFolder_;
    std::string chosenFolder_;
    bool accepted_ = false;
};

// Shows the folder dialog starting at startingFolder; the folder chosen with
// OK, or startingFolder when cancelled.
std::string InvokeDirectoryDialog(const std::string& startingFolder, const std::string& caption);
// The same, and accepted tells whether the user pressed OK.
std::string InvokeDirectoryDialog(const std::string& startingFolder, const std::string& caption, bool& accepted);

}  // namespace Gui
