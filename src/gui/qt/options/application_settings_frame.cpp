/*
 * Builds the application page of the options and moves settings into and out of its widgets. The
 * constructor lays the page out and then fills it; from there on the widgets hold the values, and
 * GetApplicationSettings reads them back. The browse button only changes the text of the path
 * field, so a chosen folder counts no more than a typed one until the settings are read.
 */
#include "gui/qt/options/application_settings_frame.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/options/settings_form_controller.h"
#include "gui/qt/dialogs/file_dialogs.h"

namespace Gui {
namespace {

constexpr int FrameMargin = 20;

}  // namespace

TApplicationSettingsFrame::TApplicationSettingsFrame(QWidget* owner, const App::ApplicationSettings& settings,
                                                     QWidget* panel)
    : QWidget(panel),
      owner_(owner),
      updateCheckFrequency_(new QComboBox),
      databasesLabel_(new QLabel(tr("Databases Folder:"))),
      databasesPath_(new QLineEdit),
      browseDatabasesFolder_(new QToolButton) {
    // The layout comes first for two reasons: the frequency index can be selected only once the
    // list has its items, and the widgets, created without a parent, would open as windows of
    // their own if made visible before a layout has placed them in the frame.
    BuildLayout();
    databasesPath_->setText(QString::fromStdString(settings.DatabasesFolder));
    updateCheckFrequency_->setCurrentIndex(settings.UpdateCheckFrequency);
    databasesLabel_->setVisible(settings.ShowDatabasesFolder);
    databasesPath_->setVisible(settings.ShowDatabasesFolder);
    browseDatabasesFolder_->setVisible(settings.ShowDatabasesFolder);
}

void TApplicationSettingsFrame::BuildLayout() {
    // The position of an item in this array is the number kept in UpdateCheckFrequency, so
    // reordering the items changes what stored settings mean.
    for (const char* item : UpdateCheckFrequencyItems) updateCheckFrequency_->addItem(item);
    browseDatabasesFolder_->setText("...");
    connect(browseDatabasesFolder_, &QToolButton::clicked, this, &TApplicationSettingsFrame::BrowseDatabasesFolder);

    auto* group = new QGroupBox(tr("Application Options"));
    auto* rows = new QGridLayout(group);
    rows->addWidget(new QLabel(tr("Check for Updates:")), 0, 0);
    rows->addWidget(updateCheckFrequency_, 0, 1, Qt::AlignLeft);
    rows->addWidget(databasesLabel_, 1, 0);
    rows->addWidget(databasesPath_, 1, 1);
    rows->addWidget(browseDatabasesFolder_, 1, 2);
    // Spare width goes to the path field; the frequency list, aligned left in the same column,
    // keeps its own size.
    rows->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(FrameMargin, FrameMargin, FrameMargin, FrameMargin);
    layout->addWidget(group);
}

App::ApplicationSettings TApplicationSettingsFrame::GetApplicationSettings() const {
    App::ApplicationSettings settings;
    // The field is filled even while its row is hidden, so a hidden folder comes back as it was
    // given.
    settings.DatabasesFolder = databasesPath_->text().toStdString();
    settings.ShowDatabasesFolder = true;
    settings.UpdateCheckFrequency = updateCheckFrequency_->currentIndex();
    return settings;
}

void TApplicationSettingsFrame::BrowseDatabasesFolder() {
    QFileDialog dialog(owner_);
    PrepareFolderDialog(dialog, "Select Databases Folder", databasesPath_->text().toStdString());
    // Cancelling the dialog leaves the path as it was.
    if (dialog.exec() == QDialog::Accepted) databasesPath_->setText(QString::fromStdString(ChosenPath(dialog)));
}

}  // namespace Gui
