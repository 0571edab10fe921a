#include <gtest/gtest.h>

#include <chrono>

#include "app/settings.h"
#include "gui/main_form_controller.h"
#include "gui/main_form_fixture.h"
#include "update/scheduled_update_checks.h"
#include "update/scripted_update_windows.h"

namespace {

using namespace std::chrono;

class MainFormUpdatesTest : public Testing::MainFormTest {
protected:
    MainFormUpdatesTest() { Gui::SetUpdateChecks(&checks); }
    ~MainFormUpdatesTest() override { Gui::SetUpdateChecks(nullptr); }

    static void StoreSchedule(int32_t frequency, std::optional<minutes> sinceLastCheck) {
        App::Settings settings;
        settings.SetUpdateCheckFrequency(frequency);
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

    App::Settings().DeleteKey("APPLICATION", "LastUpdateCheck");
    StoreSchedule(0, std::nullopt);
    controller.RunScheduledUpdateCheck();
    EXPECT_EQ(windows.Checks(), 1);
    EXPECT_TRUE(messages.Messages().empty()) << "a scheduled check that finds nothing stays silent";
}

TEST_F(MainFormUpdatesTest, EveryDayWaitsForTwoWholeDaysSinceTheLastEvaluation) {
    Gui::MainFormController controller;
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
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "There are no updates available at the moment.");
    EXPECT_LT(SinceLastUpdateCheck(), 1min);
}

TEST_F(MainFormUpdatesTest, SettingsSavedWhileTheCheckWaitsAreKept) {
    Gui::MainFormController controller;
    StoreSchedule(0, 1h);
    // The user accepts the Options dialog while the check waits for the server.
    windows.DuringCheck([] { App::Settings().SetDefaultProjectPath("D:\\Surveys"); });
    controller.RunScheduledUpdateCheck();
    EXPECT_EQ(windows.Checks(), 1);
    EXPECT_EQ(App::Settings().DefaultProjectPath(), "D:\\Surveys");
}

}  // namespace
