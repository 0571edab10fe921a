/*
 * Tests when the main form controller starts an update check, what it records in the settings and
 * what the user is told. The fixture installs the real schedule logic for the controller to use
 * and puts scripted update windows in place of real ones, so a check stays open until a test calls
 * FinishCheck. A test stores a frequency and a last time, calls the controller, then compares the
 * number of checks, the recorded time and the messages.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "app/settings/settings.h"
#include "gui/main_window/main_form_controller.h"
#include "support/installation_fixture.h"
#include "update/scheduled_update_checks.h"
#include "update/scripted_update_windows.h"

namespace {

using namespace std::chrono;

class MainFormUpdatesTest : public Testing::InstallationTest {
protected:
    // The checks are installed by address, so the destructor uninstalls them in its body, which
    // runs before the member itself is destroyed.
    MainFormUpdatesTest() { Gui::SetUpdateChecks(&checks); }
    ~MainFormUpdatesTest() override { Gui::SetUpdateChecks(nullptr); }

    static void StoreSchedule(int32_t frequency, std::optional<minutes> sinceLastCheck) {
        App::Settings settings;
        settings.SetUpdateCheckFrequency(frequency);
        // Without a time the stored one is left as it is, so a test that has deleted the key still
        // has none afterwards.
        if (sinceLastCheck) settings.SetLastUpdateCheck(Utils::Now() - *sinceLastCheck);
    }
    static bool HasLastUpdateCheck() { return App::Settings().KeyExists("APPLICATION", "LastUpdateCheck"); }
    static seconds SinceLastUpdateCheck() { return Utils::Now() - App::Settings().LastUpdateCheck(); }

    Update::ScheduledUpdateChecks checks;
    Testing::ScriptedUpdateWindows windows;
};

TEST_F(MainFormUpdatesTest, AFirstStartChecksOnlyWithAlwaysAndRecordsTheEvaluation) {
    Gui::MainFormController controller;
    ASSERT_FALSE(HasLastUpdateCheck());
    controller.RunScheduledUpdateCheck();
    EXPECT_EQ(windows.Checks(), 0) << "the default, every month, counts a missing time as now";
    EXPECT_TRUE(HasLastUpdateCheck());
    EXPECT_FALSE(App::Settings().KeyExists("APPLICATION", "UpdateCheckFrequency")) << "not the check's to write";

    // The first evaluation has just recorded a time, so the key is removed to get back to a first
    // start. Frequency 0 is due even when the missing time counts as now.
    App::Settings().DeleteKey("APPLICATION", "LastUpdateCheck");
    StoreSchedule(0, std::nullopt);
    controller.RunScheduledUpdateCheck();
    EXPECT_EQ(windows.Checks(), 1);
    EXPECT_TRUE(windows.FinishCheck());
    EXPECT_TRUE(messages.Messages().empty()) << "a scheduled check that finds nothing stays silent";
}

TEST_F(MainFormUpdatesTest, EveryDayWaitsForTwoWholeDaysSinceTheLastEvaluation) {
    Gui::MainFormController controller;
    // 36 hours hold one whole day, which is not enough; 48 hours and a minute hold two. The first
    // evaluation overwrites the stored time, so the second case has to store its own.
    StoreSchedule(1, 36h);
    controller.RunScheduledUpdateCheck();
    EXPECT_EQ(windows.Checks(), 0);
    EXPECT_LT(SinceLastUpdateCheck(), 1min) << "every evaluation is recorded";

    StoreSchedule(1, 48h + 1min);
    controller.RunScheduledUpdateCheck();
    EXPECT_EQ(windows.Checks(), 1);
    EXPECT_LT(SinceLastUpdateCheck(), 1min);
    EXPECT_EQ(App::Settings().UpdateCheckFrequency(), 1);
}

TEST_F(MainFormUpdatesTest, TheUsersCheckRunsWhateverTheScheduleAndRecordsTheTime) {
    Gui::MainFormController controller;
    StoreSchedule(4, 1h);
    controller.CheckForUpdates();
    EXPECT_EQ(windows.Checks(), 1);
    EXPECT_LT(SinceLastUpdateCheck(), 1min);
    EXPECT_TRUE(windows.FinishCheck());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "There are no updates available at the moment.");

    controller.CheckForUpdates();
    EXPECT_EQ(windows.Checks(), 2) << "a check that has ended is followed by a new one";
}

TEST_F(MainFormUpdatesTest, TheUsersCheckWhileTheScheduledOneRunsMakesThatOneReportToTheUser) {
    Gui::MainFormController controller;
    StoreSchedule(0, 1h);
    controller.RunScheduledUpdateCheck();
    controller.CheckForUpdates();
    // This second scheduled request neither starts another check nor makes the running one silent
    // again.
    controller.RunScheduledUpdateCheck();
    EXPECT_EQ(windows.Checks(), 1);
    EXPECT_TRUE(windows.FinishCheck());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "There are no updates available at the moment.");
}

TEST_F(MainFormUpdatesTest, SettingsSavedWhileTheCheckRunsAreKept) {
    Gui::MainFormController controller;
    StoreSchedule(0, 1h);
    controller.RunScheduledUpdateCheck();
    // The user accepts the Options dialog while the check waits for the server.
    App::Settings().SetDefaultProjectPath("D:\\Surveys");
    // Fails if the check saves a copy of the settings it took when it started.
    EXPECT_TRUE(windows.FinishCheck());
    EXPECT_EQ(App::Settings().DefaultProjectPath(), "D:\\Surveys");
}

// As when the main window closes during the check: its controller goes.
TEST_F(MainFormUpdatesTest, TheCheckEndsWithTheController) {
    {
        Gui::MainFormController controller;
        controller.CheckForUpdates();
        EXPECT_TRUE(windows.WindowExists());
    }
    EXPECT_FALSE(windows.WindowExists());
    EXPECT_FALSE(windows.FinishCheck());
    EXPECT_TRUE(messages.Messages().empty());
}

}  // namespace
