/*
 * Tests the mediator that fills a Help menu and acts on its items. Online services, updates and
 * about go to an observer, which may be null, while the manual and the release notes are opened as
 * files by the mediator itself. Failures in opening those files are read from the scripted
 * presenter. The options decide whether the online services and manual items appear.
 */
#include "gui/menus/help_menu_mediator.h"

#include <gtest/gtest.h>

#include "gui/fake_menu_item.h"
#include "support/fake_handlers.h"
#include "support/sandbox.h"
#include "support/scripted_presenter.h"

namespace {

using Captions = std::vector<std::string>;

// Notes the calls in the order they arrive, so a test can tell both which item was routed where
// and in what sequence.
class RecordingListener : public Gui::HelpMenuMediator::Observer {
public:
    void OnOnlineServices() override { calls.push_back("online services"); }
    void OnAbout() override { calls.push_back("about"); }
    void OnCheckForUpdates() override { calls.push_back("check for updates"); }
    std::vector<std::string> calls;
};

TEST(HelpMenu, TheMainWindowsMenuHasReleaseNotesUpdatesAndAbout) {
    Testing::FakeMenuItem menu;
    // This item is missing from the captions afterwards, which shows that the mediator empties the
    // menu before filling it.
    menu.AddSubItem("left from before", [] {});
    RecordingListener listener;
    Gui::HelpMenuMediator mediator("Corvane", menu, &listener, {});
    EXPECT_EQ(menu.Captions(), (Captions{"Release Notes", "-", "Check For Updates", "About"}));
}

TEST(HelpMenu, AllItemsInTheirOrder) {
    Testing::FakeMenuItem menu;
    RecordingListener listener;
    // Online Services brings a separator of its own, so the full menu has two, while the manual
    // joins the group of the release notes.
    Gui::HelpMenuMediator mediator("Corvane", menu, &listener, {.OnlineServices = true, .Manual = true});
    EXPECT_EQ(menu.Captions(),
              (Captions{"Manual", "Release Notes", "-", "Online Services", "-", "Check For Updates", "About"}));
}

TEST(HelpMenu, ItemsCallTheListener) {
    Testing::FakeMenuItem menu;
    RecordingListener listener;
    Gui::HelpMenuMediator mediator("Corvane", menu, &listener, {.OnlineServices = true, .Manual = false});
    menu.Choose("About");
    menu.Choose("Check For Updates");
    menu.Choose("Online Services");
    EXPECT_EQ(listener.calls, (Captions{"about", "check for updates", "online services"}));
}

TEST(HelpMenu, WithoutAListenerTheItemsDoNothing) {
    Testing::FakeMenuItem menu;
    Gui::HelpMenuMediator mediator("Corvane", menu, nullptr, {.OnlineServices = true, .Manual = false});
    menu.Choose("About");
    menu.Choose("Check For Updates");
    menu.Choose("Online Services");
    // Release Notes, Online Services, Check For Updates and About plus two separators: a null
    // listener does not shorten the menu.
    EXPECT_EQ(menu.Captions().size(), 6u);
}

class HelpMenuFiles : public ::testing::Test {
protected:
    Testing::Sandbox sandbox;
    Testing::ScriptedPresenter messages;
    Testing::FakeMenuItem menu;
    // Declared last because it is built from the menu and fills it at once.
    Gui::HelpMenuMediator mediator{"Corvane", menu, nullptr, {.OnlineServices = false, .Manual = true}};
};

TEST_F(HelpMenuFiles, AMissingFileIsReportedWithItsFullPath) {
    const struct {
        std::string item;
        std::string path;
    } cases[] = {
        {"Release Notes", "C:\\Corvane\\Corvane_Release.pdf"},
        {"Manual", "C:\\Corvane\\Manual\\Corvane_Manual.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        menu.Choose(c.item);
        ASSERT_FALSE(messages.Messages().empty());
        // Messages pile up over the two turns, hence the last one is examined. If the second item
        // reported nothing, the first item's text would still be last and the comparison of paths
        // would fail.
        EXPECT_EQ(messages.Messages().back().kind, App::MessageKind::Error);
        EXPECT_EQ(messages.Messages().back().text, "Unable to find file:\n\n" + c.path);
        EXPECT_EQ(messages.Messages().back().buttons, App::mbOK);
    }
}

#ifndef _WIN32
TEST_F(HelpMenuFiles, AnExistingFileIsOpenedWithItsProgram) {
    Testing::FakeHandlers handlers(sandbox);
    sandbox.WriteFile("C:\\Corvane\\Corvane_Release.pdf", "%PDF");
    menu.Choose("Release Notes");
    const auto record = handlers.WaitForRecord("xdg-open");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->ends_with("[" + sandbox.Host("C:\\Corvane\\Corvane_Release.pdf").string() + "]\n")) << *record;
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(HelpMenuFiles, AFileTheDesktopCannotOpenIsReported) {
    Testing::FakeHandlers handlers(sandbox);
    // The document exists but its opener does not, so the error is about opening and not about
    // finding.
    handlers.Remove("xdg-open");
    sandbox.WriteFile("C:\\Corvane\\Corvane_Release.pdf", "%PDF");
    menu.Choose("Release Notes");
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Error);
    EXPECT_TRUE(messages.Messages()[0].text.starts_with("Unable to open:\n\n    C:\\Corvane\\Corvane_Release.pdf\n\n"))
        << messages.Messages()[0].text;
}
#endif

}  // namespace
