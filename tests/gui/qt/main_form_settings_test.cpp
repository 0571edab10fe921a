// What the main window keeps between runs: position, slim view and the recent
// projects, written when it is destroyed and restored when it is first shown.

#include <QPushButton>
#include <QScreen>

#include "app/project_manager.h"
#include "gui/qt/launch_panel.h"
#include "main_form_window.h"

namespace {

using Testing::MainWindowTest;

// The tests drive the main window through its controls and compare it with App::Settings, the
// store that a window and the next one share. One test closes a window and opens a second, one
// plants a position before opening, and one builds a window without showing it.
class MainWindowSettings : public MainWindowTest {
protected:
    QPoint WorkAreaCorner() const { return QGuiApplication::primaryScreen()->availableGeometry().topLeft(); }
};

TEST_F(MainWindowSettings, PositionSlimViewAndRecentProjectsAreKeptBetweenRuns) {
    Open();
    form->move(60, 40);
    QTest::mouseClick(form->LaunchButtons()->LayoutButton(), Qt::LeftButton);
    form->SaveProjectAction()->trigger();
    // Copied out now, because the next line destroys the form and its recent menu with it.
    const std::vector<std::string> recent = form->RecentMenu().GetRecentList();
    form.reset();
    {
        const App::Settings settings;
        EXPECT_EQ(settings.MainWindowPosition().Left, 60);
        EXPECT_EQ(settings.MainWindowPosition().Top, 40);
        EXPECT_TRUE(settings.SlimView());
        EXPECT_EQ(settings.RecentProjects(), recent);
    }
    Open();
    EXPECT_TRUE(form->IsSlimView());
    EXPECT_EQ(form->pos(), QPoint(60, 40));
    EXPECT_EQ(form->RecentMenu().GetRecentList(), recent);
}

TEST_F(MainWindowSettings, APositionOnAMonitorThatIsGoneFallsBackToTheWorkAreasCorner) {
    {
        App::Settings settings;
        // A top of 5000 lies below the screen, so the window ends up in the corner instead.
        settings.SetMainWindowPosition(100, 5000);
        settings.SetSlimView(false);
    }
    Open();
    EXPECT_EQ(form->pos(), WorkAreaCorner());
    EXPECT_EQ(form->windowTitle(), "Quillfen - Corvane - 1.25") << "the stored layout is set";
}

TEST_F(MainWindowSettings, AWindowThatNeverShowedLeavesTheSettingsAlone) {
    App::Settings().SetRecentProjects({"D:\\Kept.prj"});
    {
        // The inner block destroys the window before the settings are read, so anything its
        // destruction wrote would show up below.
        Gui::TMainForm window;
        Gui::CreateMainFormController(window);
    }
    const App::Settings settings;
    EXPECT_FALSE(settings.HasMainWindowSettings());
    EXPECT_EQ(settings.RecentProjects(), std::vector<std::string>{"D:\\Kept.prj"});
}

}  // namespace
