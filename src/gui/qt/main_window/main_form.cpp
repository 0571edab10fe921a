#include "gui/qt/main_window/main_form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <clocale>
#include <vector>

#include "app/companions/companion_programs.h"
#include "app/settings/settings.h"
#include "gui/dialogs/desktop_open.h"
#include "gui/main_window/main_form_controller.h"
#include "gui/main_window/main_form_layout.h"
#include "gui/main_window/program_states_refresh.h"
#include "gui/options/option_pages.h"
#include "gui/qt/dialogs/file_dialogs.h"
#include "gui/qt/main_window/launch_panel.h"
#include "gui/qt/main_window/project_tree.h"
#include "gui/qt/main_window/window_caption.h"
#include "gui/qt/menus/qt_menu_item.h"
#include "gui/qt/options/option_grid_model.h"
#include "gui/qt/options/option_grid_view.h"
#include "gui/qt/window_placement.h"
#include "utils/application.h"
#include "utils/product_links.h"

namespace Gui {
namespace {

constexpr qreal HeadingScale = 2.0;

QString DownloadLinkText() {
    return QString("All products can be downloaded from the <a href=\"%1\">Quillfen website</a>")
        .arg(QString(Utils::ProductDownloadPage).toHtmlEscaped());
}

QFont HeadingFont(QFont font) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * HeadingScale);
    else
        font.setPixelSize(qRound(font.pixelSize() * HeadingScale));
    font.setBold(true);
    font.setItalic(true);
    return font;
}

}  // namespace

TMainForm::TMainForm()
    : statusPrefix_(LayoutTextsOf(false).StatusPrefix),
      openDialog_(this),
      optionsModel_(new OptionGridModel(this)),
      treeView_(new ProjectTree),
      optionsGrid_(new OptionGridView(optionsModel_, &openDialog_)),
      statusText_(new QLabel) {
    setObjectName("MainForm");
    ShowCaption(LayoutTextsOf(false).Caption);
    // Every real number Corvane writes relies on "." as the decimal separator,
    // whatever the user's locale says.
    std::setlocale(LC_NUMERIC, "C");

    BuildMenus();
    BuildLaunchMenuActions();
    launchPanel_ = new LaunchPanel({viewUserManualAction_, viewReleaseNotesAction_, openInstallationFolderAction_});
    launchPanel_->LayoutButton()->setText(QString::fromStdString(LayoutTextsOf(false).LayoutButton));
    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(launchPanel_);
    layout->addWidget(BuildMainPanel(), 1);
    setCentralWidget(central);

    // Long project names must not keep the slim view wide.
    statusText_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(statusText_, 1);

    resize(DesignWidth, DesignHeight + menuBar()->sizeHint().height());
    PlaceOnWorkArea(this, 0, 0);
    fullWidth_ = width();

    recentMenuItem_ = std::make_unique<QtMenuItem>(recentProjectsMenu_);
    helpMenuItem_ = std::make_unique<QtMenuItem>(helpMenu_);
    recentMenu_ = std::make_unique<RecentMenuMediator>(*recentMenuItem_, *this, RecentProjectsShown);
    helpMenuMediator_ = std::make_unique<HelpMenuMediator>("Corvane", *helpMenuItem_, this, HelpMenuMediator::Items{});
    ConnectControls();

    startupTimer_.setInterval(StartupDelay);
    connect(&startupTimer_, &QTimer::timeout, this, &TMainForm::StartupTimerElapsed);
    startupTimer_.start();
}

TMainForm::~TMainForm() {
    programStates_.reset();
    controller_.reset();
    // A window that never showed has not read the settings; writing would wipe them.
    if (restored_) SaveToSettings();
}

void TMainForm::BuildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    exitAction_ = file->addAction(tr("Exit"));
    exitAction_->setShortcuts(QKeySequence::Quit);

    QMenu* project = menuBar()->addMenu(tr("&Project"));
    // A recent project file may have gone since the list was last shown.
    connect(project, &QMenu::aboutToShow, this, [this] { recentMenu_->RefreshMenu(); });
    newProjectAction_ = project->addAction(tr("New Project"));
    newProjectAction_->setShortcuts(QKeySequence::New);
    openProjectAction_ = project->addAction(tr("Open Project"));
    openProjectAction_->setShortcuts(QKeySequence::Open);
    saveProjectAction_ = project->addAction(tr("Save Project"));
    saveProjectAction_->setShortcuts(QKeySequence::Save);
    recentProjectsMenu_ = project->addMenu(tr("Recent Projects"));
    recentProjectsMenu_->setEnabled(false);
    project->addSeparator();
    openProjectFolderAction_ = project->addAction(tr("Open Project Folder"));
    restoreProjectFilesAction_ = project->addAction(tr("Restore Previous Project Files"));
    importProjectAction_ = project->addAction(tr("Import From Companion Project..."));

    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    optionsAction_ = tools->addAction(tr("Options"));

    helpMenu_ = menuBar()->addMenu(tr("&Help"));
}

void TMainForm::BuildLaunchMenuActions() {
    viewUserManualAction_ = new QAction(tr("View User Manual"), this);
    viewReleaseNotesAction_ = new QAction(tr("View Release Notes"), this);
    openInstallationFolderAction_ = new QAction(tr("Open Installation Folder"), this);
}

QWidget* TMainForm::BuildMainPanel() {
    mainPanel_ = new QWidget;
    auto* heading = new QLabel(tr("Quillfen Corvane"));
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(HeadingFont(heading->font()));
    auto* layout = new QVBoxLayout(mainPanel_);
    layout->addWidget(heading, 1);
    layout->addWidget(BuildOptionsPanel());
    layout->addWidget(BuildLowerPanel(), 1);
    return mainPanel_;
}

QWidget* TMainForm::BuildOptionsPanel() {
    auto* panel = new QWidget;
    panel->setFixedHeight(OptionsPanelHeight);
    treeView_->setObjectName("TreeView");
    optionsGrid_->setObjectName("OptionsGrid");
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(treeView_);
    layout->addWidget(optionsGrid_, 1);
    return panel;
}

QWidget* TMainForm::BuildLowerPanel() {
    auto* panel = new QWidget;
    createProjectButton_ = new QPushButton(tr("Create Project Files"));
    createProjectButton_->setObjectName("CreateProjectButton");
    websiteLabel_ = new QLabel(DownloadLinkText());
    websiteLabel_->setObjectName("WebsiteLabel");
    websiteLabel_->setTextFormat(Qt::RichText);
    websiteLabel_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    auto* layout = new QVBoxLayout(panel);
    layout->addStretch();
    layout->addWidget(createProjectButton_, 0, Qt::AlignCenter);
    layout->addWidget(websiteLabel_, 0, Qt::AlignCenter);
    layout->addStretch();
    return panel;
}

void TMainForm::ConnectControls() {
    connect(treeView_, &ProjectTree::pageSelected, this, &TMainForm::PageSelected);
    connect(treeView_, &ProjectTree::programTicked, this, &TMainForm::ProgramTicked);
    connect(optionsModel_, &OptionGridModel::cellEdited, this, &TMainForm::ApplyOptionEdit);
    connect(createProjectButton_, &QPushButton::clicked, this, &TMainForm::CreateProjectFiles);
    connect(websiteLabel_, &QLabel::linkActivated, this,
            [](const QString& address) { OpenWithDesktop(address.toStdString()); });

    connect(exitAction_, &QAction::triggered, this, &QWidget::close);
    connect(newProjectAction_, &QAction::triggered, this, &TMainForm::NewProject);
    connect(openProjectAction_, &QAction::triggered, this, &TMainForm::OpenProject);
    connect(saveProjectAction_, &QAction::triggered, this, &TMainForm::SaveProject);
    connect(openProjectFolderAction_, &QAction::triggered, this, [this] { controller_->OpenProjectFolder(); });
    connect(restoreProjectFilesAction_, &QAction::triggered, this, [this] {
        controller_->RestorePreviousProjectFiles(0);
        RefreshProgramStates();
    });
    connect(importProjectAction_, &QAction::triggered, this, &TMainForm::ImportCompanionProject);
    connect(optionsAction_, &QAction::triggered, this, [this] {
        controller_->ShowOptions();
        RefreshProgramStates();  // the programs' folders may have changed
    });

    connect(launchPanel_, &LaunchPanel::launchClicked, this, [this](int32_t programType) {
        FinishCellEdit();
        controller_->LaunchProgram(programType);
        ShowModified();  // starting asks to save first
    });
    connect(launchPanel_, &LaunchPanel::dropDownOpened, this, &TMainForm::DropDownOpened);
    connect(launchPanel_->LayoutButton(), &QPushButton::clicked, this, [this] { SetLayout(!slimView_); });
    connect(viewUserManualAction_, &QAction::triggered, this,
            [this] { LaunchMenuChosen(&MainFormController::ViewUserManual); });
    connect(viewReleaseNotesAction_, &QAction::triggered, this,
            [this] { LaunchMenuChosen(&MainFormController::ViewReleaseNotes); });
    connect(openInstallationFolderAction_, &QAction::triggered, this,
            [this] { LaunchMenuChosen(&MainFormController::OpenInstallationFolder); });
}

void TMainForm::SetController(MainFormController* controller) {
    programStates_.reset();
    controller_.reset(controller);
    if (!controller_) return;
    controller_->SetSaveListener([this] { ProjectFileChanged(); });
    programStates_ = std::make_unique<ProgramStatesRefresh>(
        *controller_, [this](std::function<void()> finished) {
            QMetaObject::invokeMethod(this, std::move(finished), Qt::QueuedConnection);
        },
        [this](const std::vector<App::ProgramState>& states) { treeView_->ShowProgramStates(states); });
}

void TMainForm::RefreshProgramStates() {
    if (programStates_) programStates_->Refresh();
}

// The marker goes as soon as a save succeeds, also when it opens a longer
// command; only a file that was really opened or saved enters the recent list.
void TMainForm::ProjectFileChanged() {
    const std::string& file = controller_->GetOpenProjectFile();
    recentMenu_->AddRecent(file);
    recentMenu_->SetOpenProject(file);
    ShowModified();
}

void TMainForm::ShowView() {
    QEventLoop loop;
    connect(this, &TMainForm::closed, &loop, &QEventLoop::quit);
    show();
    loop.exec();
}

// --- Drawing the project ----------------------------------------------------

void TMainForm::RefreshView() {
    {
        const QSignalBlocker quiet(treeView_);
        treeView_->SelectPage(ProjectPage);
    }
    currentPage_ = ProjectPage;
    RebuildOptionRows();
    ShowOptionValues();
}

void TMainForm::RebuildOptionRows() {
    updating_ = true;
    if (IsPageInUse(controller_->GetProjectParms(), currentPage_))
        optionsModel_->SetRows(OptionRows(currentPage_));
    else
        optionsModel_->ShowNotInUse();
    updating_ = false;
}

void TMainForm::ShowOptionValues() {
    updating_ = true;
    const App::ProjectParms project = controller_->GetProjectParms();
    for (int page = 1; page < OptionPageCount; ++page) treeView_->SetTicked(page, IsPageInUse(project, page));
    if (IsPageInUse(project, currentPage_))
        optionsModel_->SetCells(PageCells(project, currentPage_));
    else
        optionsModel_->ShowNotInUse();
    updating_ = false;
    UpdateStatusText();
    ShowModified();
    RefreshProgramStates();
}

void TMainForm::CommitOptionPage() { CommitPageCells(*controller_, currentPage_, optionsModel_->Cells()); }

void TMainForm::ApplyOptionEdit() {
    if (updating_) return;
    CommitOptionPage();
    ShowOptionValues();
}

// The title's marker follows the project: set by a change, cleared by a save.
void TMainForm::ShowModified() { setWindowModified(controller_->IsModified()); }

// The slim view's empty caption has no room for the marker.
void TMainForm::ShowCaption(const std::string& caption) {
    SetWindowCaption(*this, caption.empty() ? QString() : QString::fromStdString(caption) + "[*]");
}

void TMainForm::UpdateStatusText() {
    statusText_->setText(QString::fromStdString(statusPrefix_ + controller_->GetProjectName()));
}

// In the slim view only the launch panel shows; the normal view returns to the
// width the window had before.
void TMainForm::SetLayout(bool slim) {
    const LayoutTexts texts = LayoutTextsOf(slim);
    if (slim) fullWidth_ = width();
    mainPanel_->setVisible(!slim);
    centralWidget()->layout()->activate();
    layout()->activate();
    resize(slim ? launchPanel_->width() + SlimMargin : fullWidth_, height());
    slimView_ = slim;
    ShowCaption(texts.Caption);
    statusPrefix_ = texts.StatusPrefix;
    launchPanel_->LayoutButton()->setText(QString::fromStdString(texts.LayoutButton));
    UpdateStatusText();
}

// --- Commands ---------------------------------------------------------------

void TMainForm::FinishCellEdit() { optionsGrid_->CommitOpenEditor(); }

void TMainForm::PageSelected(int page) {
    currentPage_ = page;
    RebuildOptionRows();
    ShowOptionValues();
}

void TMainForm::ProgramTicked(int page, bool ticked) {
    controller_->SetProgramUsed(page, ticked);
    RebuildOptionRows();
    ShowOptionValues();
}

void TMainForm::CreateProjectFiles() {
    FinishCellEdit();
    ApplyOptionEdit();
    controller_->CreateProjectFiles();
    ShowModified();
    RefreshProgramStates();
}

void TMainForm::NewProject() {
    FinishCellEdit();
    controller_->NewProject();
    recentMenu_->SetOpenProject(controller_->GetOpenProjectFile());
    RefreshView();
}

void TMainForm::OpenProject() {
    FinishCellEdit();
    if (!controller_->QuerySaveChanges()) return;
    QFileDialog& dialog = openDialog_.Get();
    dialog.setWindowTitle(tr("Open Project"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("Corvane projects (*.prj)"), tr("All files (*)")});
    PrepareOpenDialog(dialog, Utils::ExecutableFolder() + App::ProjectSubFolder + App::ProjectFileExtension, "");
    if (dialog.exec() != QDialog::Accepted) return;
    const std::string path = ChosenPath(dialog);
    if (controller_->OpenProject(path)) ProjectFileChanged();
    RefreshView();
}

void TMainForm::SaveProject() {
    FinishCellEdit();
    controller_->SaveProject();
    ShowModified();
}

// One filter per program that can import, so that choosing a filter
// chooses the program: Orvello, Kestrin and Wenlow files share ".prj".
// Each filter starts in the folder where its program keeps its projects,
// the one of the page on show first.
void TMainForm::ImportCompanionProject() {
    FinishCellEdit();
    std::vector<int32_t> types;
    QStringList filters;
    for (const App::CompanionProgram* program : App::ProjectPrograms()) {
        if (!program->CanImport()) continue;
        types.push_back(program->type);
        filters << tr("%1 project files (*%2)").arg(program->name, program->fileExtension);
    }
    const auto shown = std::find(types.begin(), types.end(), currentPage_);
    const qsizetype first = shown == types.end() ? 0 : shown - types.begin();
    QFileDialog dialog(this, tr("Import From Companion Project"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters[first]);
    const auto startIn = [&](qsizetype index) {
        PrepareOpenDialog(dialog, controller_->CompanionProjectFolder(types[index]), "");
    };
    startIn(first);
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&](const QString& filter) { startIn(filters.indexOf(filter)); });
    if (dialog.exec() != QDialog::Accepted) return;
    const int32_t type = types[filters.indexOf(dialog.selectedNameFilter())];
    if (controller_->ImportCompanionProject(type, ChosenPath(dialog))) ShowOptionValues();
}

void TMainForm::DropDownOpened(int32_t programType) {
    dropDownProgram_ = programType;
    viewUserManualAction_->setVisible(App::IsProjectProgram(programType));
}

void TMainForm::LaunchMenuChosen(void (MainFormController::*command)(int32_t)) {
    if (dropDownProgram_ != 0) (controller_.get()->*command)(dropDownProgram_);
}

// Once, a second after the window was created; a window still without its
// controller then has nothing to check with.
void TMainForm::StartupTimerElapsed() {
    startupTimer_.stop();
    if (controller_) controller_->RunScheduledUpdateCheck();
}

// --- Menu listeners ---------------------------------------------------------

// Opening from the recent list asks nothing: unsaved changes are dropped.
void TMainForm::OnRecentProjectSelected(const std::string& path) {
    if (path.empty()) return;
    if (controller_->OpenProject(path)) recentMenu_->SetOpenProject(path);
    RefreshView();
}

// The main window's help menu has no online services item.
void TMainForm::OnOnlineServices() {}

void TMainForm::OnAbout() { controller_->ShowAbout(LayoutTextsOf(slimView_).Caption); }

void TMainForm::OnCheckForUpdates() { controller_->CheckForUpdates(); }

// --- Showing and closing ----------------------------------------------------

// The placement is restored before the window first shows: once shown, the
// window manager frames it later than Qt moves it, and a move in between
// would put the client area where the frame was saved, a title bar higher
// on every start.
//
// A window that was maximised is maximised only once shown: a window manager
// that maps a window maximised has no normal place to give it back later.
void TMainForm::setVisible(bool visible) {
    const bool maximise = visible && !restored_ && RestoreFromSettings();
    QMainWindow::setVisible(visible);
    if (maximise) setWindowState(windowState() | Qt::WindowMaximized);
}

// Size and position are set before the layout: the slim view keeps the stored
// width as the one to return to.
bool TMainForm::RestoreFromSettings() {
    restored_ = true;
    const App::Settings settings;
    const App::WindowSize size = settings.MainWindowSize();
    if (settings.HasMainWindowSettings()) {
        const window_parms_struct fallback = CaptureWindowPlacement(this);
        const App::WindowPosition position = settings.MainWindowPosition();
        move(position.Left, position.Top);
        if (size.Height > 0 && size.Width > 0) resize(size.Width, size.Height);
        ApplyWindowPlacement(this, CaptureWindowPlacement(this), fallback);
        RememberNormalGeometry();
        fullWidth_ = width();
        SetLayout(settings.SlimView());
    }
    RefreshView();
    recentMenu_->SetRecentList(settings.RecentProjects());
    ProjectFileChanged();
    return settings.HasMainWindowSettings() && size.Maximised;
}

// A maximised window keeps the place and size it returns to; the size is that
// inside the frame, which Qt knows before the window first shows.
void TMainForm::SaveToSettings() const {
    App::Settings settings;
    const bool normalState = !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    const QPoint corner = normalState ? frameGeometry().topLeft() : normalCorner_;
    const QSize size = normalState ? this->size() : normalSize_;
    settings.SetMainWindowPosition(corner.y(), corner.x());
    settings.SetMainWindowSize(
        {.Height = size.height(), .Width = slimView_ ? fullWidth_ : size.width(), .Maximised = isMaximized()});
    settings.SetSlimView(slimView_);
    settings.SetRecentProjects(recentMenu_->GetRecentList());
}

// A window manager that maximises a window tells of the new size before it
// tells of the new state, and Qt then takes the maximised size for the normal
// one: a size that fills the work area counts as maximised here.
void TMainForm::RememberNormalGeometry() {
    if ((windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) return;
    const QScreen* shown = screen();
    const QSize workArea = shown ? shown->availableGeometry().size() : QSize();
    const QSize outer = frameGeometry().size();
    if (outer.width() >= workArea.width() && outer.height() >= workArea.height()) return;
    normalCorner_ = frameGeometry().topLeft();
    normalSize_ = size();
}

void TMainForm::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    RememberNormalGeometry();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    RememberNormalGeometry();
}

// Back at the window, the user may have changed a file or a program's folder elsewhere.
void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) RefreshProgramStates();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    FinishCellEdit();
    if (controller_ && !controller_->QuerySaveChanges()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

}  // namespace Gui
