#pragma once
// TMainForm, the main window: the launch panel, the project tree, the options
// grid with one page at a time, "Create Project Files" and the status line.
// It owns its controller and keeps no project data: every user action becomes
// a call on the controller, after which the window redraws itself from
// GetProjectParms in one place, ShowOptionValues. The controller never calls
// the window. It listens to the recent-projects and help menus.
//
// The application creates the window, then pairs it with its controller
// (CreateMainFormController) before showing it. As it is first shown it
// restores its layout, position, size, maximised state and recent projects
// from the settings; when destroyed it destroys its controller and then
// writes them back. The position kept is that of the whole window, frame
// included; the size that inside the frame.
//
// The program states beside the tree follow every redraw, Create Project
// Files, a restore, the Options dialog and the window's return to the front
// (a file or a program may have changed meanwhile); they are computed off
// this thread (ProgramStatesRefresh).

#include <QMainWindow>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <string>

#include "gui/main_window/main_form_view.h"
#include "gui/menus/help_menu_mediator.h"
#include "gui/menus/recent_menu_mediator.h"
#include "gui/qt/dialogs/shared_open_dialog.h"

class QAction;
class QFileDialog;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace Gui {

class LaunchPanel;
class MainFormController;
class OptionGridModel;
class OptionGridView;
class ProgramStatesRefresh;
class ProjectTree;
class QtMenuItem;

class TMainForm : public QMainWindow,
                  public MainFormView,
                  public RecentMenuMediator::Observer,
                  public HelpMenuMediator::Observer {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 1025;
    static constexpr int DesignHeight = 599;
    static constexpr int OptionsPanelHeight = 352;
    static constexpr int SlimMargin = 15;
    static constexpr std::size_t RecentProjectsShown = 10;
    static constexpr int StartupDelay = 1000;  // ms before the scheduled update check

    TMainForm();
    ~TMainForm() override;

    // Takes ownership of controller.
    void SetController(MainFormController* controller) override;
    // The first showing restores the layout, position and recent projects first.
    void setVisible(bool visible) override;
    // Shows the window and returns when it has closed. The application shows
    // the main window itself; this is for a caller that wants to wait for it.
    void ShowView() override;

    // Project page, with the tree's root selected.
    void RefreshView();
    void RebuildOptionRows();
    // The one place that draws the project: the ticks, the values of the
    // current page and the status line.
    void ShowOptionValues();
    // Hands the values of the current page to the controller (nothing while
    // the page's program is not ticked).
    void CommitOptionPage();
    void ApplyOptionEdit();
    void SetLayout(bool slim);
    void UpdateStatusText();
    void ShowModified();
    // After the project's file changed (opened, saved): the recent list and the marker.
    void ProjectFileChanged();

    void OnRecentProjectSelected(const std::string& path) override;
    void OnOnlineServices() override;
    void OnAbout() override;
    void OnCheckForUpdates() override;

    // What a person sees and uses, for the view tests.
    int CurrentPage() const { return currentPage_; }
    bool IsSlimView() const { return slimView_; }
    ProjectTree* TreeView() const { return treeView_; }
    OptionGridView* OptionsGrid() const { return optionsGrid_; }
    OptionGridModel* OptionsGridModel() const { return optionsModel_; }
    LaunchPanel* LaunchButtons() const { return launchPanel_; }
    QPushButton* CreateProjectButton() const { return createProjectButton_; }
    QLabel* StatusText() const { return statusText_; }
    QLabel* WebsiteLabel() const { return websiteLabel_; }
    QMenu* RecentProjectsMenu() const { return recentProjectsMenu_; }
    QMenu* HelpMenu() const { return helpMenu_; }
    QAction* NewProjectAction() const { return newProjectAction_; }
    QAction* OpenProjectAction() const { return openProjectAction_; }
    QAction* SaveProjectAction() const { return saveProjectAction_; }
    QAction* ExitAction() const { return exitAction_; }
    QAction* OpenProjectFolderAction() const { return openProjectFolderAction_; }
    QAction* RestoreProjectFilesAction() const { return restoreProjectFilesAction_; }
    QAction* ImportProjectAction() const { return importProjectAction_; }
    const RecentMenuMediator& RecentMenu() const { return *recentMenu_; }
    // Null until the window has its controller.
    ProgramStatesRefresh* ProgramStates() const { return programStates_.get(); }
    QTimer& StartupTimer() { return startupTimer_; }

signals:
    void closed();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMenus();
    void BuildLaunchMenuActions();
    QWidget* BuildMainPanel();
    QWidget* BuildOptionsPanel();
    QWidget* BuildLowerPanel();
    void ConnectControls();
    void ShowCaption(const std::string& caption);
    // True when the window is to be maximised once shown.
    bool RestoreFromSettings();
    void SaveToSettings() const;
    void RememberNormalGeometry();

    // Enters what an open grid editor holds before a command reads the project.
    void FinishCellEdit();
    void PageSelected(int page);
    void ProgramTicked(int page, bool ticked);
    void CreateProjectFiles();
    void NewProject();
    void OpenProject();
    void SaveProject();
    void ImportCompanionProject();
    void DropDownOpened(int32_t programType);
    void LaunchMenuChosen(void (MainFormController::*command)(int32_t));
    void StartupTimerElapsed();
    void RefreshProgramStates();

    std::unique_ptr<MainFormController> controller_;
    // Declared after the controller, whose project it reads: gone before it.
    std::unique_ptr<ProgramStatesRefresh> programStates_;
    bool updating_ = false;
    std::string statusPrefix_;
    int fullWidth_ = 0;
    bool slimView_ = false;
    int currentPage_ = 0;
    int32_t dropDownProgram_ = 0;
    bool restored_ = false;
    // The last place and size out of the maximised state: the frame's corner
    // (a maximised window's frame may be thinner) and the size inside it.
    QPoint normalCorner_;
    QSize normalSize_;
    QTimer startupTimer_;

    SharedOpenDialog openDialog_;
    OptionGridModel* optionsModel_;
    ProjectTree* treeView_;
    OptionGridView* optionsGrid_;
    LaunchPanel* launchPanel_ = nullptr;
    QWidget* mainPanel_ = nullptr;
    QPushButton* createProjectButton_ = nullptr;
    QLabel* websiteLabel_ = nullptr;
    QLabel* statusText_;

    QMenu* recentProjectsMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* newProjectAction_ = nullptr;
    QAction* openProjectAction_ = nullptr;
    QAction* saveProjectAction_ = nullptr;
    QAction* openProjectFolderAction_ = nullptr;
    QAction* restoreProjectFilesAction_ = nullptr;
    QAction* importProjectAction_ = nullptr;
    QAction* optionsAction_ = nullptr;
    QAction* viewUserManualAction_ = nullptr;
    QAction* viewReleaseNotesAction_ = nullptr;
    QAction* openInstallationFolderAction_ = nullptr;

    std::unique_ptr<QtMenuItem> recentMenuItem_;
    std::unique_ptr<QtMenuItem> helpMenuItem_;
    std::unique_ptr<RecentMenuMediator> recentMenu_;
    std::unique_ptr<HelpMenuMediator> helpMenuMediator_;
};

}  // namespace Gui
