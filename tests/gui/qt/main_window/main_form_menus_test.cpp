// The main window's menus: recent projects, the help menu, the launch
// buttons' drop-down menu and the standard shortcuts.

#include <QLabel>
#include <filesystem>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "app/project/project_manager.h"
#include "gui/main_window/update_checks.h"
#include "gui/qt/main_window/launch_panel.h"
#include "main_form_window.h"
#include "platform/file_system.h"
#include "support/fake_handlers.h"
#include "support/scripted_form_factory.h"

namespace {

using Testing::MainWindowTest;
using Strings = std::vector<std::string>;

// The tests open the main window on a sandbox and work its menus, checking item texts, enabled
// states and the messages that commands leave behind. Projects saved by the helper below give the
// recent list real files, and their paths double as the captions of the submenu's items. Settings
// have to be written before Open, which reads them. Commands that would start a program or open a
// file mostly run against a sandbox that lacks it, so the error text shows what was attempted.
std::string SavedProject(const std::string& name) {
    App::ProjectParms project;
    project.Details = {name, 0, "D:\\" + name};
    return App::ProjectManager().SaveProject(project).path;
}

class MainWindowMenus : public MainWindowTest {
protected:
    // Matches the whole caption, which is the project's full path. A miss is recorded as a failure
    // without ending the test, and null is returned.
    QAction* RecentSubItem(const std::string& caption) const {
        for (QAction* action : form->RecentProjectsMenu()->actions())
            if (action->text().toStdString() == caption) return action;
        ADD_FAILURE() << "no recent project " << caption;
        return nullptr;
    }

    // The texts of the visible items of a launch button's drop-down menu,
    // which the callback may use before it closes.
    Strings DropDownItems(int32_t programType, const std::function<void(QMenu*)>& use = {}) {
        Strings items;
        // Queued first because showMenu() returns only when the menu has closed; the timer fires
        // inside the menu's own event loop. For the same reason the local list can be captured by
        // reference. Without the close() at the end the test would hang.
        QTimer::singleShot(0, [&items, use] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (const QAction* action : menu->actions())
                if (action->isVisible()) items.push_back(action->text().toStdString());
            if (use) use(menu);
            menu->close();
        });
        form->LaunchButtons()->LaunchButton(programType)->showMenu();
        return items;
    }
};

TEST_F(MainWindowMenus, RecentProjectsComeFromTheSettingsBehindTheCurrentProject) {
    const std::string a = SavedProject("A"), b = SavedProject("B"), current = SavedProject("Current");
    {
        App::Settings settings;
        // The current project is stored last, yet the submenu shows only a and b, in their stored
        // order.
        settings.SetRecentProjects({a, b, current});
        settings.SetCurrentProject(current);
    }
    Open();
    EXPECT_TRUE(form->RecentProjectsMenu()->menuAction()->isEnabled());
    EXPECT_EQ(RecentSubItems(), (Strings{a, b}));
}

// The default project of a first start has no file until it is saved, and
// the project that is open is never offered.
TEST_F(MainWindowMenus, OnlyFilesReallySavedAreListedAndTheOpenOneIsNotOffered) {
    Open();
    EXPECT_TRUE(form->RecentMenu().GetRecentList().empty());
    EXPECT_FALSE(form->RecentProjectsMenu()->menuAction()->isEnabled());

    TypeIntoCell(0, "North");
    form->SaveProjectAction()->trigger();
    const std::string north = App::ProjectManager().ProjectFilePath("North");
    // The list and the submenu differ here: the list holds the open project's file, while the
    // submenu leaves it out and so stays empty and disabled.
    EXPECT_EQ(form->RecentMenu().GetRecentList(), Strings{north});
    EXPECT_TRUE(RecentSubItems().empty());
    EXPECT_FALSE(form->RecentProjectsMenu()->menuAction()->isEnabled());

    form->NewProjectAction()->trigger();
    EXPECT_EQ(RecentSubItems(), Strings{north}) << "once another project is open";
    const QAction* offered = RecentSubItem(north);
    ASSERT_NE(offered, nullptr);
    EXPECT_TRUE(offered->isEnabled());
}

TEST_F(MainWindowMenus, AListedFileThatHasGoneIsGreyedWhenTheProjectMenuOpens) {
    const std::string kept = SavedProject("Kept"), gone = SavedProject("Gone");
    App::Settings().SetRecentProjects({kept, gone});
    Open();
    ASSERT_NE(RecentSubItem(gone), nullptr);
    ASSERT_TRUE(RecentSubItem(gone)->isEnabled());
    // Removed only after the window has built its menu with the item enabled, so the greying below
    // must come from a fresh look at the disk.
    std::filesystem::remove(sandbox.Host(gone));
    QMenu* project = nullptr;
    // The submenu's action is held by the menu it sits in, which is how the Project menu is found
    // without an accessor for it.
    for (QObject* holder : form->RecentProjectsMenu()->menuAction()->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder)) project = menu;
    ASSERT_NE(project, nullptr);
    // Emitting the signal runs the refresh without popping up a menu that would have to be closed
    // again.
    emit project->aboutToShow();
    EXPECT_EQ(RecentSubItems(), (Strings{kept, gone}));
    ASSERT_NE(RecentSubItem(kept), nullptr);
    ASSERT_NE(RecentSubItem(gone), nullptr);
    EXPECT_TRUE(RecentSubItem(kept)->isEnabled());
    EXPECT_FALSE(RecentSubItem(gone)->isEnabled());
}

TEST_F(MainWindowMenus, ALongRecentListIsCutToTenShownProjects) {
    Strings paths;
    for (int i = 0; i < 15; ++i) paths.push_back("D:\\Old\\p" + std::to_string(i) + ".prj");
    App::Settings().SetRecentProjects(paths);
    Open();
    // Of the fifteen stored paths eleven are kept and p0 to p9 are shown. The extra place lets ten
    // still be offered when the open project takes one of them.
    EXPECT_EQ(form->RecentMenu().GetRecentList().size(), 11u);
    EXPECT_EQ(RecentSubItems(), Strings(paths.begin(), paths.begin() + 10));
    for (const QAction* item : form->RecentProjectsMenu()->actions())
        EXPECT_FALSE(item->isEnabled()) << "none of them exists";
}

TEST_F(MainWindowMenus, ARecentProjectOpensWithoutAQuestionAndTheOldOneMovesDown) {
    const std::string other = SavedProject("Other"), current = SavedProject("Current");
    {
        App::Settings settings;
        settings.SetRecentProjects({current, other});
        settings.SetCurrentProject(current);
    }
    Open();
    // Leaves an unsaved change, so the empty message list below shows that switching projects does
    // not ask about it.
    TypeIntoCell(0, "Unsaved name");
    SelectPage(App::ptTessaly);
    RecentSubItem(other)->trigger();
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(form->CurrentPage(), 0);
    EXPECT_EQ(Value(0), "Other");
    EXPECT_EQ(form->RecentMenu().GetRecentList().front(), other);
    // The opened project moves to the front of the list and out of the submenu, which now offers
    // the one it replaced.
    EXPECT_EQ(RecentSubItems(), Strings{current});
}

TEST_F(MainWindowMenus, TheHelpMenuOffersReleaseNotesUpdatesAndAbout) {
    // Stands in for the real forms, so About leaves a record to inspect; it has to exist before
    // the item is triggered.
    Testing::ScriptedFormFactory forms;
    Open();
    Strings items;
    for (const QAction* action : form->HelpMenu()->actions())
        items.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    EXPECT_EQ(items, (Strings{"Release Notes", "-", "Check For Updates", "About"}));

    // The separator counts as an action, so the indices are 0 for the release notes, 2 for the
    // update check and 3 for About.
    form->HelpMenu()->actions().at(3)->trigger();
    // Switches to the slim view between the two About boxes, so each layout is recorded once.
    QTest::mouseClick(form->LaunchButtons()->LayoutButton(), Qt::LeftButton);
    form->HelpMenu()->actions().at(3)->trigger();
    ASSERT_EQ(forms.AboutBoxes().size(), 2u);
    EXPECT_EQ(forms.AboutBoxes()[0].Caption, "Quillfen - Corvane - " CORVANE_TEST_VERSION) << "the caption, without the marker";
    EXPECT_EQ(forms.AboutBoxes()[1].Caption, "") << "from the slim view";

    form->HelpMenu()->actions().at(0)->trigger();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Unable to find file:\n\nC:\\Corvane\\Corvane_Release.pdf");
}

// The fixture is itself the update checker: it registers before a test body can open the window
// and notes which kind of check was asked for. Returning null means that no check is started. The
// destructor must unregister it, or the global pointer would outlive the fixture and reach into
// later tests.
class MainWindowUpdateChecks : public MainWindowMenus, public Gui::UpdateChecks {
protected:
    MainWindowUpdateChecks() { Gui::SetUpdateChecks(this); }
    ~MainWindowUpdateChecks() override { Gui::SetUpdateChecks(nullptr); }

    std::unique_ptr<Gui::UpdateCheck> RunScheduled() override {
        runs.push_back("scheduled");
        return nullptr;
    }
    std::unique_ptr<Gui::UpdateCheck> RunNow() override {
        runs.push_back("now");
        return nullptr;
    }

    Strings runs;
};

TEST_F(MainWindowUpdateChecks, CheckForUpdatesChecksAtOnce) {
    Open();
    // Stopped before the notes are cleared, so that a scheduled check cannot add an entry
    // afterwards.
    form->StartupTimer().stop();
    runs.clear();  // a slow start may have let the scheduled check run already
    form->HelpMenu()->actions().at(2)->trigger();
    EXPECT_EQ(runs, Strings{"now"});
}

TEST_F(MainWindowUpdateChecks, TheScheduledUpdateCheckRunsOnceAboutASecondAfterStart) {
    Open();
    EXPECT_EQ(form->StartupTimer().interval(), 1000);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !runs.empty(); }, 5000));
    EXPECT_FALSE(form->StartupTimer().isActive());
    // Longer than the interval of 1000 ms, so a timer that repeated would have added a second
    // entry by now.
    QTest::qWait(1200);
    EXPECT_EQ(runs, Strings{"scheduled"});
}

TEST_F(MainWindowMenus, HollinsDropDownHasNoUserManual) {
    Open();
    EXPECT_EQ(DropDownItems(App::ptHollin), (Strings{"View Release Notes", "Open Installation Folder"}));
    EXPECT_EQ(DropDownItems(App::ptKestrin),
              (Strings{"View User Manual", "View Release Notes", "Open Installation Folder"}));
}

TEST_F(MainWindowMenus, TheDropDownActsOnTheProgramWhoseArrowWasPressed) {
    Open();
    // Index 2 is the installation folder item, counted over all actions, hidden ones included.
    // Lumbra's folder does not exist in the sandbox, so the message names the folder that was
    // tried.
    DropDownItems(App::ptLumbra, [](QMenu* menu) { menu->actions().at(2)->trigger(); });
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Unable to find folder:\n\n" + ProgramFolder(App::ptLumbra));
}

TEST_F(MainWindowMenus, ALaunchButtonStartsItsProgramAndSaysSoInItsToolTip) {
    Open();
    QToolButton* hollin = form->LaunchButtons()->LaunchButton(App::ptHollin);
    EXPECT_EQ(hollin->text(), "Hollin");
    EXPECT_EQ(hollin->toolTip(), "Start Hollin");
    // Only the wording for Tessaly mentions the project; Hollin's button promises just to start
    // the program.
    EXPECT_EQ(form->LaunchButtons()->LaunchButton(App::ptTessaly)->toolTip(), "Start Tessaly with this project");
    hollin->click();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.Messages()[0].text.starts_with("Unable to find Hollin at:")) << messages.Messages()[0].text;
}

TEST_F(MainWindowMenus, ProjectCommandsHaveTheStandardShortcuts) {
    Open();
    EXPECT_EQ(form->NewProjectAction()->shortcut(), QKeySequence(QKeySequence::New));
    EXPECT_EQ(form->OpenProjectAction()->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(form->SaveProjectAction()->shortcut(), QKeySequence(QKeySequence::Save));
    // Compared as a whole list, because a platform may bind several key sequences to Quit, or
    // none.
    EXPECT_EQ(form->ExitAction()->shortcuts(), QKeySequence::keyBindings(QKeySequence::Quit));
}

#ifndef _WIN32  // the desktop's handler is a stand-in that can be taken away on POSIX only
TEST_F(MainWindowMenus, TheWebsiteLinkAndOpenProjectFolderReportWhatTheDesktopCannotOpen) {
    const Testing::FakeHandlers handlers(sandbox);
    // With the opener gone, both commands below must fail and report it.
    handlers.Remove("xdg-open");
    // The folder has to exist, so that the message is about the desktop and not about a missing
    // folder.
    Platform::CreateFolders("D:\\Survey");
    Open();
    TypeIntoCell(2, "D:\\Survey");

    // The signal is emitted directly, which saves finding the link's place inside the label.
    emit form->WebsiteLabel()->linkActivated("https://www.quillfen.example/downloads");
    form->OpenProjectFolderAction()->trigger();
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_TRUE(messages.Messages()[0].text.starts_with("Unable to open:\n\n    https://www.quillfen.example/downloads\n\n"));
    EXPECT_TRUE(messages.Messages()[1].text.starts_with("Unable to open:\n\n    D:\\Survey\n\n"));
    for (const auto& message : messages.Messages()) EXPECT_EQ(message.kind, App::MessageKind::Error);
}
#endif

}  // namespace
