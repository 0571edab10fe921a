#include "update/web_update_manager.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/scripted_presenter.h"
#include "update/scripted_update_windows.h"
#include "update/update_schedule.h"

namespace {

using namespace std::chrono;
using Update::UpdateCheckOutcome;

const Utils::DateTime Now = local_days{2024y / March / 10} + 9h + 30min;

Update::WebUpdateManager Manager() {
    return Update::WebUpdateManager("Corvane", [] { return Now; });
}

class WebUpdateManagerTest : public ::testing::Test {
protected:
    Testing::ScriptedUpdateWindows windows;
    Testing::ScriptedPresenter messages;
};

struct ScheduleCase {
    int32_t frequency;
    hours sinceLastCheck;
    bool checks;
};

class CheckScheduled : public WebUpdateManagerTest, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(CheckScheduled, ChecksAndMakesTheWindowOnlyWhenMoreThanThePeriodHasPassedAndAlwaysRecordsNow) {
    const ScheduleCase& c = GetParam();
    Utils::DateTime lastCheck = Now - c.sinceLastCheck;
    Manager().CheckScheduled(c.frequency, lastCheck);
    const std::vector<std::string> made{"created Corvane", "checked", "destroyed"};
    EXPECT_EQ(windows.Log(), c.checks ? made : std::vector<std::string>{});
    EXPECT_EQ(lastCheck, Now);
}

INSTANTIATE_TEST_SUITE_P(
    Frequencies, CheckScheduled,
    ::testing::Values(ScheduleCase{0, 0h, true},                   // "Always"
                      ScheduleCase{1, 36h, false},                 // "Every Day" needs two whole days
                      ScheduleCase{1, 47h, false}, ScheduleCase{1, 48h, true},
                      ScheduleCase{2, 8 * 24h - 1h, false},        // "Every Week"
                      ScheduleCase{2, 8 * 24h, true},
                      ScheduleCase{3, 31 * 24h - 1h, false},       // "Every Month"
                      ScheduleCase{3, 31 * 24h, true},
                      ScheduleCase{4, 10000 * 24h, false},         // "Never"
                      ScheduleCase{5, 10000 * 24h, false}, ScheduleCase{-1, 10000 * 24h, false}));

TEST(WholeDaysBetween, DropsTheFractionWhicheverTimeComesFirst) {
    EXPECT_EQ(Update::WholeDaysBetween(Now, Now - 36h), 1);
    EXPECT_EQ(Update::WholeDaysBetween(Now - 36h, Now), 1);
    EXPECT_EQ(Update::WholeDaysBetween(Now, Now + 48h), 2);
    EXPECT_EQ(Update::WholeDaysBetween(Now, Now + 47h + 59min + 59s), 1);
}

TEST_F(WebUpdateManagerTest, ALastCheckInTheFutureCountsTheDaysAsWell) {
    Utils::DateTime lastCheck = Now + 72h;
    Manager().CheckScheduled(1, lastCheck);
    EXPECT_EQ(windows.Checks(), 1);
    EXPECT_EQ(lastCheck, Now);
}

TEST_F(WebUpdateManagerTest, ANewerVersionIsOfferedAndTheWindowShownOnYes) {
    windows.AnswerCheck({UpdateCheckOutcome::NewVersion, {}});
    messages.Answer(App::idYes);
    Manager().CheckNow();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Information);
    EXPECT_EQ(messages.Messages()[0].text, "There is a new version available, would you like to see what's new?");
    EXPECT_EQ(messages.Messages()[0].buttons, App::mbYesNo);
    EXPECT_EQ(windows.Log(), (std::vector<std::string>{"created Corvane", "checked", "shown", "destroyed"}));
}

TEST_F(WebUpdateManagerTest, NoEndsTheCheckWithoutShowingTheWindow) {
    windows.AnswerCheck({UpdateCheckOutcome::NewVersion, {}});
    messages.Answer(App::idNo);
    Utils::DateTime lastCheck = Now;
    Manager().CheckScheduled(0, lastCheck);
    EXPECT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(windows.Showings(), 0);
}

TEST_F(WebUpdateManagerTest, NoNewerVersionIsReportedOnlyToTheUser) {
    Utils::DateTime lastCheck = Now;
    Manager().CheckScheduled(0, lastCheck);
    EXPECT_TRUE(messages.Messages().empty());

    Manager().CheckNow();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Information);
    EXPECT_EQ(messages.Messages()[0].text, "There are no updates available at the moment.");
    EXPECT_EQ(messages.Messages()[0].buttons, App::mbOK);
    EXPECT_EQ(windows.Checks(), 2);
}

TEST_F(WebUpdateManagerTest, AFailedCheckIsAnErrorForTheUserAndSilentOnSchedule) {
    windows.AnswerCheck({UpdateCheckOutcome::Failed, "Host www.quillfen.example not found"});
    Utils::DateTime lastCheck = Now;
    Manager().CheckScheduled(0, lastCheck);
    EXPECT_TRUE(messages.Messages().empty());

    windows.AnswerCheck({UpdateCheckOutcome::Failed, "Host www.quillfen.example not found"});
    Manager().CheckNow();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Error);
    EXPECT_EQ(messages.Messages()[0].text, "Unable to check for updates:\n\nHost www.quillfen.example not found");
}

TEST_F(WebUpdateManagerTest, ABuildWithoutKeysTellsTheUserAndIsSilentOnSchedule) {
    windows.AnswerCheck({UpdateCheckOutcome::NotConfigured, {}});
    Utils::DateTime lastCheck = Now;
    Manager().CheckScheduled(0, lastCheck);
    EXPECT_TRUE(messages.Messages().empty());

    windows.AnswerCheck({UpdateCheckOutcome::NotConfigured, {}});
    Manager().CheckNow();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Information);
    EXPECT_EQ(messages.Messages()[0].text, "Updates are not configured for this build.");
    EXPECT_EQ(messages.Messages()[0].buttons, App::mbOK);
    EXPECT_EQ(windows.Showings(), 0);
}

TEST_F(WebUpdateManagerTest, ACheckStoppedByTheClosingProgramShowsNothingAtAll) {
    windows.AnswerCheck({UpdateCheckOutcome::Stopped, {}});
    Manager().CheckNow();
    windows.AnswerCheck({UpdateCheckOutcome::Stopped, {}});
    Utils::DateTime lastCheck = Now;
    Manager().CheckScheduled(0, lastCheck);
    EXPECT_EQ(windows.Checks(), 2);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(windows.Showings(), 0);
}

TEST_F(WebUpdateManagerTest, TheUsersCheckDuringAScheduledOneMakesThatOneReportToTheUser) {
    windows.DuringCheck([] { Update::WebUpdateManager("Corvane").CheckNow(); });
    Utils::DateTime lastCheck = Now;
    Manager().CheckScheduled(0, lastCheck);
    EXPECT_EQ(windows.Checks(), 1);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "There are no updates available at the moment.");
}

TEST(WebUpdateManager, WithoutAWindowFactoryNothingIsCheckedOrShown) {
    Testing::ScriptedPresenter messages;
    Update::WebUpdateManager manager = Manager();
    manager.CheckNow();
    Utils::DateTime lastCheck = Now - 100 * 24h;
    manager.CheckScheduled(0, lastCheck);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(lastCheck, Now);
}

}  // namespace
