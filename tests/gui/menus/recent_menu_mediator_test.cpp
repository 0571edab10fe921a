/*
 * Tests the mediator that keeps the list of recent projects and shows it as a submenu. The list
 * and the menu differ on purpose: the list holds the open project too, the menu leaves it out, and
 * a file that has gone stays in both but is greyed. Setting the list, adding to it or changing the
 * open project rebuilds the menu, while choosing an item reaches the listener with its path.
 */
#include "gui/menus/recent_menu_mediator.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "gui/fake_menu_item.h"
#include "support/sandbox.h"

namespace {

using Paths = std::vector<std::string>;

class RecordingListener : public Gui::RecentMenuMediator::Observer {
public:
    void OnRecentProjectSelected(const std::string& path) override { opened.push_back(path); }
    Paths opened;
};

class RecentMenu : public ::testing::Test {
protected:
    // Project files that exist, so that the menu offers them.
    Paths Saved(const Paths& paths) const {
        for (const std::string& path : paths) sandbox.WriteFile(path, "[PROJECT]\n");
        return paths;
    }

    Testing::Sandbox sandbox;
    Testing::FakeMenuItem menu;
    RecordingListener listener;
    // Ten is the number of items offered. The list keeps one more, so that ten remain once the
    // open project is left out.
    Gui::RecentMenuMediator mediator{menu, listener, 10};
};

// Gives p0, p1 and so on. The files are not created; tests that need them on disk pass the result
// through Saved.
Paths NumberedPaths(int count) {
    Paths paths;
    for (int i = 0; i < count; ++i) paths.push_back("C:\\Projects\\p" + std::to_string(i) + ".prj");
    return paths;
}

TEST_F(RecentMenu, MenuIsLeftAloneUntilAListIsSet) {
    // The constructor alone must not touch the menu, so the count of clears is still zero.
    EXPECT_EQ(menu.clears, 0);
    EXPECT_TRUE(mediator.GetRecentList().empty());
}

TEST_F(RecentMenu, OnlyTheOpenProjectOrNothingDisablesTheMenu) {
    mediator.SetOpenProject("C:\\a.prj");
    mediator.SetRecentList(Saved({"C:\\a.prj"}));
    EXPECT_FALSE(menu.enabled);
    EXPECT_TRUE(menu.Captions().empty());
    mediator.SetRecentList({});
    EXPECT_FALSE(menu.enabled);
}

// Of p0 to p14 the list keeps p0 to p10. With p0 open, the menu offers p1 to p10.
TEST_F(RecentMenu, FifteenPathsKeepElevenAndOfferTenWithoutTheOpenProject) {
    const Paths paths = Saved(NumberedPaths(15));
    mediator.SetOpenProject(paths[0]);
    mediator.SetRecentList(paths);
    EXPECT_EQ(mediator.GetRecentList(), Paths(paths.begin(), paths.begin() + 11));
    EXPECT_TRUE(menu.enabled);
    EXPECT_EQ(menu.Captions(), Paths(paths.begin() + 1, paths.begin() + 11));
}

// The open project is left out wherever it stands; with no project file open
// (a new project) every listed one is offered, the first too.
TEST_F(RecentMenu, TheOpenProjectIsLeftOutWhereverItStands) {
    const Paths paths = Saved({"C:\\a.prj", "C:\\b.prj", "C:\\c.prj"});
    mediator.SetRecentList(paths);
    mediator.SetOpenProject("C:\\b.prj");
    EXPECT_EQ(menu.Captions(), (Paths{"C:\\a.prj", "C:\\c.prj"}));
    mediator.SetOpenProject("");
    EXPECT_EQ(menu.Captions(), paths);
}

TEST_F(RecentMenu, AFileThatHasGoneIsShownGreyedOnceTheMenuLooksAgain) {
    const Paths paths = Saved({"C:\\open.prj", "C:\\kept.prj", "C:\\gone.prj"});
    mediator.SetOpenProject(paths[0]);
    mediator.SetRecentList(paths);
    EXPECT_TRUE(menu.disabled.empty());
    std::filesystem::remove(sandbox.Host("C:\\gone.prj"));
    // Deleting a file does not change a menu already built; its existence is looked up again only
    // when the menu is rebuilt.
    mediator.RefreshMenu();
    EXPECT_EQ(menu.Captions(), (Paths{"C:\\kept.prj", "C:\\gone.prj"}));
    EXPECT_EQ(menu.disabled, Paths{"C:\\gone.prj"});
    EXPECT_TRUE(menu.enabled);
}

// "c:\\A.prj" stays beside "C:\\a.prj" although Windows would take both for one file, because the
// texts differ.
TEST_F(RecentMenu, RepeatedPathsKeepTheirFirstPlaceAndCompareAsExactText) {
    mediator.SetRecentList({"C:\\a.prj", "C:\\b.prj", "C:\\a.prj", "c:\\A.prj", "C:\\b.prj"});
    EXPECT_EQ(mediator.GetRecentList(), (Paths{"C:\\a.prj", "C:\\b.prj", "c:\\A.prj"}));
}

TEST_F(RecentMenu, RepeatsDoNotCountTowardsTheCap) {
    Paths paths = NumberedPaths(12);
    // The list given is p0, p0, p1 up to p11, so paths[11] is p10. Had the repeat used up a place,
    // the eleventh kept entry would have been p9.
    paths.insert(paths.begin() + 1, paths[0]);
    mediator.SetRecentList(paths);
    EXPECT_EQ(mediator.GetRecentList().size(), 11u);
    EXPECT_EQ(mediator.GetRecentList().back(), paths[11]);
}

TEST_F(RecentMenu, AddingAListedPathMovesItToTheFrontWithoutGrowing) {
    mediator.SetRecentList(Saved({"C:\\a.prj", "C:\\b.prj", "C:\\c.prj"}));
    mediator.SetOpenProject("C:\\c.prj");
    mediator.AddRecent("C:\\c.prj");
    EXPECT_EQ(mediator.GetRecentList(), (Paths{"C:\\c.prj", "C:\\a.prj", "C:\\b.prj"}));
    EXPECT_EQ(menu.Captions(), (Paths{"C:\\a.prj", "C:\\b.prj"}));
}

TEST_F(RecentMenu, AddingToAFullListDropsTheOldest) {
    mediator.SetRecentList(NumberedPaths(11));
    mediator.AddRecent("C:\\new.prj");
    EXPECT_EQ(mediator.GetRecentList().size(), 11u);
    EXPECT_EQ(mediator.GetRecentList().front(), "C:\\new.prj");
    // The full list was p0 to p10. The new path takes the front, p10 falls off the end and p9
    // becomes the last.
    EXPECT_EQ(mediator.GetRecentList().back(), NumberedPaths(11)[9]);
}

TEST_F(RecentMenu, AddingAnEmptyPathChangesNothingNotEvenTheMenu) {
    mediator.SetRecentList({"C:\\a.prj", "C:\\b.prj"});
    // The count of clears reveals a rebuild even when the menu would look the same afterwards.
    const int clears = menu.clears;
    mediator.AddRecent("");
    EXPECT_EQ(menu.clears, clears);
    EXPECT_EQ(mediator.GetRecentList(), (Paths{"C:\\a.prj", "C:\\b.prj"}));
}

TEST_F(RecentMenu, ChoosingASubItemOpensItAndShowsThePreviousProjectFirst) {
    mediator.SetRecentList(Saved({"C:\\current.prj", "C:\\b.prj", "C:\\c.prj"}));
    mediator.SetOpenProject("C:\\current.prj");
    menu.Choose("C:\\c.prj");
    // The test plays the part of the listener's owner here: after the choice it reports the chosen
    // project as open, which takes it out of the menu and leaves the previous project on top.
    mediator.SetOpenProject("C:\\c.prj");
    EXPECT_EQ(listener.opened, Paths{"C:\\c.prj"});
    EXPECT_EQ(mediator.GetRecentList(), (Paths{"C:\\c.prj", "C:\\current.prj", "C:\\b.prj"}));
    EXPECT_EQ(menu.Captions(), (Paths{"C:\\current.prj", "C:\\b.prj"}));
}

TEST_F(RecentMenu, AnIndexBeyondTheListDoesNothing) {
    mediator.SetRecentList({"C:\\a.prj", "C:\\b.prj"});
    // Index 2 is the first one past a list of two, and index 0 is already past an empty one.
    mediator.SelectRecent(2);
    Gui::RecentMenuMediator empty{menu, listener, 10};
    empty.SelectRecent(0);
    EXPECT_TRUE(listener.opened.empty());
    EXPECT_EQ(mediator.GetRecentList(), (Paths{"C:\\a.prj", "C:\\b.prj"}));
}

}  // namespace
