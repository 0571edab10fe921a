/*
 * Asks each question with a dialog that lives on the stack for one call. Both file choosers let
 * Prepare set the title, filters and starting folder, add their own accept and file mode, and end
 * in ChosenFile, which runs the dialog. Windows paths become host paths on the way in, and the
 * chosen host path becomes a Windows path on the way out.
 */
#include "gui/qt/log_view/log_view_dialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <filesystem>

#include "platform/drive_map.h"
#include "platform/file_system.h"
#include "platform/path_text.h"

namespace Gui {
namespace {

// Converts through UTF-16, as WindowsPath does, so that names outside ASCII do not depend on the
// host's narrow encoding. Empty when the path has no host counterpart.
QString HostText(const std::string& windowsPath) {
    const std::optional<std::filesystem::path> host = Platform::ToHostPath(windowsPath);
    return host ? QString::fromStdU16String(host->u16string()) : QString();
}

std::string WindowsPath(const QString& hostPath) {
    return Platform::FromHostPath(std::filesystem::path(hostPath.toStdU16String()));
}

// A dialog opens in the file's folder, or in the path itself when that is a
// folder; with neither it opens where the platform chooses.
std::string StartFolder(const std::string& path) {
    // Tested first, so that a path naming a folder opens in that folder and not in its parent.
    if (Platform::FolderExists(path)) return path;
    const std::string folder = Platform::ExtractFileDir(path);
    return Platform::FolderExists(folder) ? folder : std::string();
}

// "*.*" would hide files without an extension outside Windows.
QStringList NameFilters(const std::vector<FileFilter>& filters) {
    QStringList names;
    for (const FileFilter& filter : filters) {
        // Only a pattern that is exactly "*.*" is replaced. A filter named "Logs" with the pattern
        // "*.log" becomes "Logs (*.log)", the form Qt reads the pattern from.
        const std::string pattern = filter.pattern == "*.*" ? "*" : filter.pattern;
        names << QString::fromStdString(filter.name + " (" + pattern + ")");
    }
    return names;
}

void Prepare(QFileDialog& dialog, const FileDialogRequest& request) {
    dialog.setWindowTitle(QString::fromStdString(request.title));
    const QStringList filters = NameFilters(request.filters);
    dialog.setNameFilters(filters);
    // An index past the last filter is ignored: with three filters 0 to 2 select one, and 3 leaves
    // the dialog's own choice.
    if (request.selectedFilter < static_cast<std::size_t>(filters.size()))
        dialog.selectNameFilter(filters[static_cast<qsizetype>(request.selectedFilter)]);
    const std::string folder = StartFolder(request.path);
    if (!folder.empty()) dialog.setDirectory(HostText(folder));
}

// Empty when the user cancels. The list is tested as well, because constFirst needs an element.
std::optional<std::string> ChosenFile(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return WindowsPath(dialog.selectedFiles().constFirst());
}

}  // namespace

CheckBoxAnswer TLogViewDialogs::AskWithCheckBox(const CheckBoxPrompt& prompt) {
    QDialog dialog(parent_);
    dialog.setWindowTitle(QString::fromStdString(prompt.caption));
    auto* value = new QLineEdit(QString::fromStdString(prompt.value));
    value->setObjectName("value");
    auto* label = new QLabel(QString::fromStdString(prompt.prompt));
    label->setBuddy(value);
    auto* ticked = new QCheckBox(QString::fromStdString(prompt.checkBoxCaption));
    ticked->setObjectName("ticked");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(value);
    layout->addWidget(ticked);
    layout->addWidget(buttons);
    value->setFocus();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The text and the tick are filled in after a cancel too, so the caller has to look at
    // accepted. They are read while the dialog, which owns the widgets, still exists.
    return {accepted, value->text().trimmed().toStdString(), ticked->isChecked()};
}

std::optional<std::string> TLogViewDialogs::ChooseFileToOpen(const FileDialogRequest& request) {
    QFileDialog dialog(parent_);
    Prepare(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return ChosenFile(dialog);
}

std::optional<std::string> TLogViewDialogs::ChooseFileToSave(const FileDialogRequest& request) {
    QFileDialog dialog(parent_);
    Prepare(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name is proposed only when the path is not itself a folder, whose last part would
    // otherwise be offered as a file name. This follows Prepare, so the name goes with the folder
    // set there.
    if (!Platform::FolderExists(request.path)) dialog.selectFile(QString::fromStdString(Platform::ExtractFileName(request.path)));
    return ChosenFile(dialog);
}

}  // namespace Gui
