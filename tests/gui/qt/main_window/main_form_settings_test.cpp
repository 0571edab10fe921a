// What the main window keeps between runs: position, size, maximised state,
// slim view and the recent projects, written when it is destroyed and restored when it is first shown.
// The desktop test runs these under a window manager as well, where the
// window has a frame that is put on it after it shows.

#include <QPushButton>
#include <QScreen>

#include "app/project/project_manager.h"
#include "gui/qt/main_window/launch_panel.h"
#include "main_form_window.h"

namespace {

using Testing::MainWindowTest;

// Each test here runs one or more lives of the main window: Open() starts one and form.reset()
// destroys it, which is the moment the settings are written. A fresh App::Settings made between
// two lives reads what was stored, and the next Open() shows what is restored from it. The tests
// that skip the first life write the settings by hand, before a window exists. Geometry is read
// through helpers that wait for the window manager, and places are counted from the corner of the
// work area, so a task bar at the top or left does not matter.
class MainWindowSettings : public MainWindowTest {
protected:
    static QRect WorkArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static QPoint WorkAreaCorner() { return WorkArea().topLeft(); }

    // A window manager frames and moves the window in its own time.
    QPoint FrameCornerOnceSettled(const QPoint& expected) const {
        (void)QTest::qWaitFor([&] { return form->frameGeometry().topLeft() == expected; }, 2000);
        // The result of the wait is dropped and the real corner returned, so after a timeout the
        // caller's comparison prints where the window ended up.
        return form->frameGeometry().topLeft();
    }
    QSize SizeOnceSettled(const QSize& expected) const {
        (void)QTest::qWaitFor([&] { return form->size() == expected; }, 2000);
        return form->size();
    }
    bool MaximisedOnceSettled(bool expected) const {
        (void)QTest::qWaitFor([&] { return form->isMaximized() == expected; }, 2000);
        return form->isMaximized();
    }
};

TEST_F(MainWindowSettings, PositionSlimViewAndRecentProjectsAreKeptBetweenRuns) {
    Open();
    form->move(60, 40);
    const int fullWidth = form->width();
    QTest::mouseClick(form->LaunchButtons()->LayoutButton(), Qt::LeftButton);
    form->SaveProjectAction()->trigger();
    const std::vector<std::string> recent = form->RecentMenu().GetRecentList();
    // Destroying the window is what writes the settings, so they can be read only after this.
    form.reset();
    {
        const App::Settings settings;
        EXPECT_EQ(settings.MainWindowPosition().Left, 60);
        EXPECT_EQ(settings.MainWindowPosition().Top, 40);
        EXPECT_TRUE(settings.SlimView());
        // The window was slim when it was destroyed, so its own width then must not be what is
        // stored.
        EXPECT_EQ(settings.MainWindowSize().Width, fullWidth) << "the width the options come back at";
        EXPECT_EQ(settings.RecentProjects(), recent);
    }
    Open();
    EXPECT_TRUE(form->IsSlimView());
    EXPECT_EQ(form->pos(), QPoint(60, 40));
    EXPECT_EQ(form->RecentMenu().GetRecentList(), recent);
    // The second life began slim; switching back shows that the full width came from the settings.
    QTest::mouseClick(form->LaunchButtons()->LayoutButton(), Qt::LeftButton);
    EXPECT_EQ(form->width(), fullWidth);
}

TEST_F(MainWindowSettings, SizeAndMaximisedStateAreKeptOverRestarts) {
    const QPoint put = WorkAreaCorner() + QPoint(50, 30);
    const QSize size(1100, 640);
    Open();
    form->move(put);
    form->resize(size);
    // Fatal, because if the window never takes this size and place at first, the comparisons after
    // the restarts mean nothing.
    ASSERT_EQ(SizeOnceSettled(size), size);
    ASSERT_EQ(FrameCornerOnceSettled(put), put);
    // Several starts make a small drift add up: a frame 30 pixels high counted once per run would
    // put the window 180 pixels off after six.
    for (int start = 1; start <= 6; ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        form.reset();
        Open();
        EXPECT_EQ(SizeOnceSettled(size), size);
        EXPECT_EQ(FrameCornerOnceSettled(put), put);
        EXPECT_FALSE(form->isMaximized());
    }

    form->showMaximized();
    ASSERT_TRUE(MaximisedOnceSettled(true));
    form.reset();
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(testing::Message() << "maximised start " << start);
        // Made anew in each round, after the window before it was destroyed, so the second round
        // checks what a window that itself started maximised has written.
        const App::Settings settings;
        EXPECT_TRUE(settings.MainWindowSize().Maximised);
        EXPECT_EQ(QSize(settings.MainWindowSize().Width, settings.MainWindowSize().Height), size);
        // Qt's offscreen platform moves a maximised window's normal place by
        // its made-up frame; the desktop test runs this under a window manager.
        if (QGuiApplication::platformName() != "offscreen") {
            EXPECT_EQ(QPoint(settings.MainWindowPosition().Left, settings.MainWindowPosition().Top), put)
                << "the place it returns to";
        }
        Open();
        EXPECT_TRUE(MaximisedOnceSettled(true));
        // The second window stays open, because it is the one taken back to normal below.
        if (start == 1) form.reset();
    }
    form->showNormal();
    ASSERT_FALSE(MaximisedOnceSettled(false));
    EXPECT_EQ(SizeOnceSettled(size), size) << "back to the size it had before it was maximised";
}

TEST_F(MainWindowSettings, AnOlderFileWithOnlyThePositionOpensAtTheDesignedSize) {
    Open();
    // Taken before this test has stored a size, so it is the size the window has by design.
    const QSize designed = form->size();
    form.reset();
    {
        App::Settings settings;
        // The first window wrote its size when it was destroyed; erasing the section and setting
        // the position again leaves a position with no size beside it.
        settings.EraseSection("MAIN WINDOW");
        settings.SetMainWindowPosition(WorkAreaCorner().y() + 20, WorkAreaCorner().x() + 10);
    }
    Open();
    EXPECT_EQ(SizeOnceSettled(designed), designed);
    EXPECT_FALSE(form->isMaximized());
}

TEST_F(MainWindowSettings, TenRestartsLeaveTheWindowWhereItWasPut) {
    const QPoint put = WorkAreaCorner() + QPoint(123, 77);
    Open();
    form->move(put);
    ASSERT_EQ(FrameCornerOnceSettled(put), put);
    for (int start = 1; start <= 10; ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        form.reset();
        // Checked before the next window opens, so a failure tells whether the place went wrong in
        // writing or in restoring.
        const App::WindowPosition stored = App::Settings().MainWindowPosition();
        EXPECT_EQ(QPoint(stored.Left, stored.Top), put);
        Open();
        EXPECT_EQ(FrameCornerOnceSettled(put), put);
    }
}

TEST_F(MainWindowSettings, APositionOnAMonitorThatIsGoneFallsBackToTheWorkAreasCornerTitleBarShowing) {
    {
        App::Settings settings;
        // The top comes first, as in the call with y before x above: top 100, left 5000, far to
        // the right of the work area.
        settings.SetMainWindowPosition(100, 5000);
        settings.SetMainWindowSize({.Height = 500, .Width = 900});
        settings.SetSlimView(false);
    }
    Open();
    EXPECT_EQ(FrameCornerOnceSettled(WorkAreaCorner()), WorkAreaCorner());
    EXPECT_NE(form->size(), QSize(900, 500)) << "the designed size comes back with the designed place";
    // frameGeometry() counts the title bar and geometry() does not, so this looks at the area
    // inside the frame.
    EXPECT_GE(form->geometry().top(), WorkArea().top()) << "the client area is below the title bar";
    EXPECT_EQ(Testing::ShownTitle(*form), "Quillfen - Corvane - " CORVANE_TEST_VERSION) << "the stored layout is set";
}

TEST_F(MainWindowSettings, AWindowThatNeverShowedLeavesTheSettingsAlone) {
    App::Settings().SetRecentProjects({"D:\\Kept.prj"});
    {
        // Destroyed at the end of this block without being shown, so the stored values were never
        // restored into it, and writing its own would lose the recent project.
        Gui::TMainForm window;
        Gui::CreateMainFormController(window);
    }
    const App::Settings settings;
    EXPECT_FALSE(settings.HasMainWindowSettings());
    EXPECT_EQ(settings.RecentProjects(), std::vector<std::string>{"D:\\Kept.prj"});
}

}  // namespace
