/*
 * Builds a modal options dialog from stacked panels and moves values between its widgets and a
 * controller. ShowView adds the application page and runs the dialog; the show event then fills
 * the folder fields from the controller. On OK, done commits any open cell editor, gathers the
 * widgets' contents with Entries and closes only if the controller accepts them. ProgramFolderRows
 * ties each grid row to a member of ProgramFolders, both when filling and when reading back.
 * SetController must come before ShowView, since the controller is used without a null check.
 */
#include "gui/qt/options/settings_form.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/dialogs/desktop_open.h"
#include "gui/qt/options/application_settings_frame.h"
#include "gui/qt/options/path_cell_delegate.h"
#include "gui/qt/options/single_line_validator.h"
#include "gui/qt/window_placement.h"
#include "utils/product_links.h"

namespace Gui {
namespace {

constexpr int DesignWidth = 718;
constexpr int DesignHeight = 568;
constexpr int ApplicationSettingsPanelHeight = 131;
constexpr int ProgramColumnWidth = 150;
constexpr int ProgramColumn = 0;
constexpr int FolderColumn = 1;

// The address is escaped because it goes into an HTML attribute, where a bare quote would end it;
// an ampersand becomes &amp;.
QString DownloadLinkText() {
    return QString("All products can be downloaded from the <a href=\"%1\">Quillfen website</a>")
        .arg(QString(Utils::ProductDownloadPage).toHtmlEscaped());
}

}  // namespace

// The input widgets are created first, without a parent, because the Build methods use them;
// adding them to the panels' layouts gives them their owner.
TSettingsForm::TSettingsForm()
    : defaultProjectFolder_(new QLineEdit),
      optionsGrid_(new QTableWidget(static_cast<int>(ProgramFolderRows.size()), 2)),
      okButton_(new QPushButton(tr("OK"))),
      cancelButton_(new QPushButton(tr("Cancel"))) {
    defaultProjectFolder_->setValidator(new SingleLineValidator(defaultProjectFolder_));
    setWindowTitle(tr("Options"));
    // CustomizeWindowHint drops the default title bar buttons, so only those named here are asked
    // for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BuildApplicationSettingsPanel());
    layout->addWidget(BuildProjectOptionsPanel());
    layout->addWidget(BuildProgramOptionsPanel());
    layout->addStretch();
    layout->addWidget(BuildButtonsPanel());
    // As high as what it shows, so that no blank band opens between the parts.
    resize(DesignWidth, std::min(DesignHeight, sizeHint().height()));
}

// The panel stays empty until ShowView puts the frame into it. Its fixed height lets the size
// computed in the constructor already allow for that frame.
QWidget* TSettingsForm::BuildApplicationSettingsPanel() {
    applicationSettingsPanel_ = new QWidget;
    applicationSettingsPanel_->setFixedHeight(ApplicationSettingsPanelHeight);
    auto* layout = new QVBoxLayout(applicationSettingsPanel_);
    layout->setContentsMargins(0, 0, 0, 0);
    return applicationSettingsPanel_;
}

QWidget* TSettingsForm::BuildProjectOptionsPanel() {
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel(tr("Default Project Folder:")));
    layout->addWidget(defaultProjectFolder_);
    return panel;
}

QWidget* TSettingsForm::BuildProgramOptionsPanel() {
    auto* panel = new QWidget;
    auto* link = new QLabel(DownloadLinkText());
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // A QLabel does not open links by itself unless told to; it only reports the click, which is
    // handled here.
    connect(link, &QLabel::linkActivated, this,
            [](const QString& address) { OpenWithDesktop(address.toStdString()); });
    BuildOptionsGrid();

    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel(tr("Program Folders:")));
    layout->addWidget(optionsGrid_);
    layout->addWidget(link);
    return panel;
}

void TSettingsForm::BuildOptionsGrid() {
    optionsGrid_->horizontalHeader()->hide();
    optionsGrid_->verticalHeader()->hide();
    optionsGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    optionsGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    optionsGrid_->horizontalHeader()->setSectionResizeMode(ProgramColumn, QHeaderView::Fixed);
    optionsGrid_->horizontalHeader()->resizeSection(ProgramColumn, ProgramColumnWidth);
    optionsGrid_->horizontalHeader()->setSectionResizeMode(FolderColumn, QHeaderView::Stretch);
    // As in the main window's grid, a folder cell shows its browse button as
    // soon as it is current, with the first click.
    optionsGrid_->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    // One delegate, owned by the grid, serves the whole folder column. CommitOpenEditor relies on
    // finding it there.
    optionsGrid_->setItemDelegateForColumn(FolderColumn, new FolderCellDelegate(optionsGrid_));
    for (int row = 0; row < optionsGrid_->rowCount(); ++row) {
        auto* label = new QTableWidgetItem(ProgramFolderRows[row].Label);
        // Enabled alone means a label can be neither selected nor edited.
        label->setFlags(Qt::ItemIsEnabled);
        label->setBackground(palette().button());
        optionsGrid_->setItem(row, ProgramColumn, label);
        // Each folder cell needs an item, even an empty one: ShowProgramFolders and Entries use
        // item() without checking for null.
        optionsGrid_->setItem(row, FolderColumn, new QTableWidgetItem);
    }
    // Exactly the seven rows: no empty strip below the last.
    optionsGrid_->setFixedHeight(optionsGrid_->verticalHeader()->length() + 2 * optionsGrid_->frameWidth());
}

QWidget* TSettingsForm::BuildButtonsPanel() {
    auto* panel = new QWidget;
    okButton_->setDefault(true);
    // accept and reject both end in done, so the check of the entries sits there and not in the
    // buttons.
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QHBoxLayout(panel);
    layout->addStretch();
    layout->addWidget(okButton_);
    layout->addWidget(cancelButton_);
    return panel;
}

void TSettingsForm::SetController(SettingsFormController* controller) { controller_ = controller; }

void TSettingsForm::ShowView() {
    // The frame has to exist before exec, since Entries reads it on OK. exec returns only when the
    // dialog has closed.
    frame_ = new TApplicationSettingsFrame(this, controller_->GetApplicationSettings(), applicationSettingsPanel_);
    applicationSettingsPanel_->layout()->addWidget(frame_);
    CentreOnScreen(this);
    exec();
}

void TSettingsForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window coming back from being minimised keeps what the user entered.
    if (event->spontaneous()) return;
    // A show made by the program itself, as exec does, reloads the fields from the controller and
    // so replaces whatever they held.
    defaultProjectFolder_->setText(QString::fromStdString(controller_->GetDefaultProjectFolder()));
    ShowProgramFolders();
}

void TSettingsForm::ShowProgramFolders() {
    // Row n takes the member that ProgramFolderRows[n].Folder points to, so the grid's row order
    // must stay that of the table.
    const App::ProgramFolders folders = controller_->GetProgramFolders();
    for (int row = 0; row < optionsGrid_->rowCount(); ++row)
        optionsGrid_->item(row, FolderColumn)->setText(QString::fromStdString(folders.*ProgramFolderRows[row].Folder));
}

// A folder being typed when OK is pressed counts as entered.
void TSettingsForm::CommitOpenEditor() {
    // The grid listens to its column delegate, so emitting the delegate's signal makes it store
    // the editor's text in the item. The view's own commitData is protected and cannot be called
    // from here.
    if (QWidget* editor = optionsGrid_->indexWidget(optionsGrid_->currentIndex()))
        emit optionsGrid_->itemDelegateForColumn(FolderColumn)->commitData(editor);
}

// Reads the items, not an open editor, so CommitOpenEditor must run first.
OptionsEntries TSettingsForm::Entries() const {
    OptionsEntries entries;
    for (int row = 0; row < optionsGrid_->rowCount(); ++row)
        entries.ProgramFolders.*ProgramFolderRows[row].Folder = optionsGrid_->item(row, FolderColumn)->text().toStdString();
    entries.DefaultProjectFolder = defaultProjectFolder_->text().toStdString();
    entries.Application = frame_->GetApplicationSettings();
    return entries;
}

void TSettingsForm::done(int result) {
    if (result == QDialog::Accepted) {
        CommitOpenEditor();
        // Returning before QDialog::done keeps the dialog open with the user's entries intact. A
        // Cancel skips the commit and the controller altogether.
        if (!controller_->AcceptEntries(Entries())) return;
    }
    QDialog::done(result);
}

}  // namespace Gui
