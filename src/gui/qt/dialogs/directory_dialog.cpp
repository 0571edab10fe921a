/*
 * Lets the user pick a folder by typing, by walking a tree or by switching drives, with Windows
 * path text in the edit and host paths in the tree. Showing the dialog leads through OpenAt to
 * ShowDrive, which sets the drive and its host root; FolderSelected needs both to turn a tree
 * entry back into Windows text. The starting folder must be set before the dialog is shown, and
 * the result is read after it has ended.
 */
#include "gui/qt/dialogs/directory_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>
#include <cctype>

#include "gui/qt/window_placement.h"
#include "platform/file_system.h"
#include "platform/qt/host_paths.h"

namespace Gui {
namespace {

constexpr int DesignWidth = 285;
constexpr int DesignHeight = 324;

std::string DriveRootText(char letter) { return std::string(1, letter) + ":\\"; }

// The path must not be empty, which OpenAt checks first. The cast to unsigned char keeps toupper
// defined for bytes above 127.
char DriveOf(const std::string& absolutePath) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(absolutePath.front())));
}

}  // namespace

TDirectoryDialog::TDirectoryDialog()
    : pathEdit_(new QLineEdit),
      folderTree_(new QTreeView),
      folders_(new QFileSystemModel(this)),
      driveSelector_(new QComboBox) {
    setWindowTitle(tr("Directory"));
    BuildLayout();
    FillDriveSelector();
    resize(DesignWidth, DesignHeight);
    CentreOnScreen(this);
}

void TDirectoryDialog::BuildLayout() {
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folderTree_->setModel(folders_);
    // Column 0 holds the folder name; the model's other columns are hidden.
    for (int column = 1; column < folders_->columnCount(); ++column) folderTree_->hideColumn(column);
    folderTree_->header()->hide();
    // The selection model exists only once the tree has its model, so this connection must come
    // after setModel.
    connect(folderTree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TDirectoryDialog::FolderSelected);
    // activated reports only the user's own choice, so ShowDrive can set the selector without
    // being called again.
    connect(driveSelector_, &QComboBox::activated, this,
            [this](int index) { ShowDrive(driveSelector_->itemData(index).toChar().toLatin1()); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pathEdit_);
    layout->addWidget(folderTree_, 1);
    layout->addWidget(driveSelector_);
    layout->addWidget(buttons);
}

// Drive C is listed as c: but stored as C, the form ShowDrive looks up; DriveOf therefore returns
// upper case.
void TDirectoryDialog::FillDriveSelector() {
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (Platform::RootExists(DriveRootText(letter)))
            driveSelector_->addItem(QString("%1:").arg(QChar(letter).toLower()), QChar(letter));
}

// The tree is opened here and not in the constructor, because the starting folder is set in
// between.
void TDirectoryDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (Platform::FolderExists(startingFolder_))
        OpenAt(Platform::AbsolutePath(startingFolder_));
    else
        OpenAt(Platform::CurrentFolder());
}

void TDirectoryDialog::OpenAt(const std::string& folder) {
    // Without a usable root the first listed drive is shown; with no drive at all the tree and
    // edit stay as they are.
    if (folder.empty() || !Platform::RootExists(folder)) {
        if (driveSelector_->count() > 0) ShowDrive(driveSelector_->itemData(0).toChar().toLatin1());
        return;
    }
    // Comes before the selection, because it clears the current entry and writes the drive root
    // into the edit. Selecting the folder then replaces that text; if the model does not find the
    // folder, the root stays.
    ShowDrive(DriveOf(folder));
    const QModelIndex index = folders_->index(Platform::HostPathText(folder));
    if (!index.isValid()) return;
    folderTree_->setCurrentIndex(index);
    folderTree_->scrollTo(index);
}

void TDirectoryDialog::ShowDrive(char letter) {
    // Drive and root change before the tree does, since FolderSelected reads both.
    drive_ = letter;
    driveRoot_ = Platform::HostPathText(DriveRootText(letter));
    driveSelector_->setCurrentIndex(driveSelector_->findData(QChar(letter)));
    const QModelIndex root = folders_->setRootPath(driveRoot_);
    folderTree_->setRootIndex(root);
    // Clearing the current entry makes the next choice count as a change; FolderSelected ignores
    // the invalid index this sends.
    folderTree_->setCurrentIndex(QModelIndex());
    pathEdit_->setText(QString::fromStdString(DriveRootText(letter)));
}

void TDirectoryDialog::FolderSelected(const QModelIndex& index) {
    if (!index.isValid()) return;
    const QString relative = QDir(driveRoot_).relativeFilePath(folders_->filePath(index));
    std::string path = DriveRootText(drive_);
    // On drive D the entry Work/Logs becomes D:\Work\Logs. The root itself gives a single dot and
    // stays D:\. The replace is for hosts whose native separator is a slash.
    if (relative != ".") path += QDir::toNativeSeparators(relative).replace('/', '\\').toStdString();
    pathEdit_->setText(QString::fromStdString(path));
}

// Accepting, rejecting and closing all end here. The results are stored before the base call,
// which hides the dialog and emits its signals.
void TDirectoryDialog::done(int result) {
    accepted_ = result == QDialog::Accepted;
    chosenFolder_ = accepted_ ? pathEdit_->text().toStdString() : startingFolder_;
    QDialog::done(result);
}

std::string InvokeDirectoryDialog(const std::string& startingFolder, const std::string& caption, bool& accepted) {
    TDirectoryDialog dialog;
    dialog.setWindowTitle(QString::fromStdString(caption));
    dialog.SetStartingFolder(startingFolder);
    dialog.exec();
    accepted = dialog.Accepted();
    return dialog.ChosenFolder();
}

// For callers that need not tell a cancel from an OK on the starting folder, as both return the
// same text.
std::string InvokeDirectoryDialog(const std::string& startingFolder, const std::string& caption) {
    bool accepted = false;
    return InvokeDirectoryDialog(startingFolder, caption, accepted);
}

}  // namespace Gui
