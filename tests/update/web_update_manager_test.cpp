/*
 * Runs Update::WebUpdateManager against a scripted window and scripted message boxes, with its
 * clock held still, so that no server or screen is needed. A test sets the answers first, starts a
 * check with CheckNow or CheckScheduled, and then calls FinishCheck, which lets the window deliver
 * its outcome to the manager. What the manager did is read from the window log, the list of
 * messages and Running(). The two ways to start a check differ mainly in what is reported:
 * outcomes that offer nothing new are told to the user after CheckNow and pass silently on
 * schedule.
 */
#include "update/web_update_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "support/scripted_presenter.h"
#include "update/scripted_update_windows.h"
#include "update/update_schedule.h"

namespace {

using namespace std::chrono;
using Update::UpdateCheckOutcome;

// The manager gets this same value each time it asks for the time, so the tests can compare the
// recorded last check with it exactly.
const Utils::DateTime Now = local_days{2024y / March / 10} + 9h + 30min;

// The name given here is the one the log repeats in "created Corvane".
std::unique_ptr<Update::WebUpdateManager> Manager() {
    return std::make_unique<Update::WebUpdateManager>("Corvane", [] { return Now; });
}

// The manager is handed neither of the scripted objects. As fixture members they outlive each
// manager a test body makes, so the end of a manager can still be logged as "destroyed".
class WebUpdateManagerTest : public ::testing::Test {
protected:
    // Starts the scheduled check ("Always") and lets its window answer.
    void CheckScheduledAndFinish(Update::WebUpdateManager& manager) {
        // No time at all has passed since this last check, and frequency 0 still checks. The
        // updated value is dropped, as callers of this helper look only at the outcome.
        Utils::DateTime lastCheck = Now;
        manager.CheckScheduled(0, lastCheck);
        // FinishCheck returns false when no check is waiting, so this also proves that the
        // schedule started one.
        EXPECT_TRUE(windows.FinishCheck());
    }

    Testing::ScriptedUpdateWindows windows;
    Testing::ScriptedPresenter messages;
};

// frequency is the number of the user's choice, 0 to 4 for the named ones; numbers outside that
// range, such as 5 and -1, must behave like "Never".
struct ScheduleCase {
    int32_t frequency;
    hours sinceLastCheck;
    bool checks;
};

class CheckScheduled : public WebUpdateManagerTest, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(CheckScheduled, ChecksAndMakesTheWindowOnlyWhenMoreThanThePeriodHasPassedAndAlwaysRecordsNow) {
    const ScheduleCase& c = GetParam();
    Utils::DateTime lastCheck = Now - c.sinceLastCheck;
    const auto manager = Manager();
    manager->CheckScheduled(c.frequency, lastCheck);
    // Looked at before the window answers, and in the cases without a check too: the time is
    // recorded by the call itself and does not depend on an outcome.
    EXPECT_EQ(lastCheck, Now);
    EXPECT_EQ(manager->Running(), c.checks);
    EXPECT_EQ(windows.FinishCheck(), c.checks);
    EXPECT_FALSE(manager->Running());
    // No answer was scripted, so the check finds nothing newer; on schedule the window then goes
    // without ever being "shown".
    const std::vector<std::string> made{"created Corvane", "checked", "destroyed"};
    EXPECT_EQ(windows.Log(), c.checks ? made : std::vector<std::string>{});
}

// Elapsed time is cut to whole days, which must exceed the period. For "Every Day" 47h is 1 day
// and 1 > 1 fails, while 48h is 2 days and checks. A week needs 8 whole days and a month, counted
// as 30 days, needs 31; one hour less gives 7 and 30 and no check.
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

// The result is a distance without a sign, cut and not rounded: 36h is 1.5 days and gives 1 in
// both directions, and one second short of 48h still gives 1.
TEST(WholeDaysBetween, DropsTheFractionWhicheverTimeComesFirst) {
    EXPECT_EQ(Update::WholeDaysBetween(Now, Now - 36h), 1);
    EXPECT_EQ(Update::WholeDaysBetween(Now - 36h, Now), 1);
    EXPECT_EQ(Update::WholeDaysBetween(Now, Now + 48h), 2);
    EXPECT_EQ(Update::WholeDaysBetween(Now, Now + 47h + 59min + 59s), 1);
}

// 72h ahead is a distance of 3 whole days, more than the 1 of "Every Day". A clock that was once
// set wrong therefore cannot hold checks back until that date comes, and the stored time is
// brought back to Now.
TEST_F(WebUpdateManagerTest, ALastCheckInTheFutureCountsTheDaysAsWell) {
    Utils::DateTime lastCheck = Now + 72h;
    // This manager lives only until the end of the statement, so the check is started but never
    // answered; Checks() still counts it.
    Manager()->CheckScheduled(1, lastCheck);
    EXPECT_EQ(windows.Checks(), 1);
    EXPECT_EQ(lastCheck, Now);
}

TEST_F(WebUpdateManagerTest, ANewerVersionIsOfferedAndTheWindowShownOnYesUntilItCloses) {
    windows.AnswerCheck({UpdateCheckOutcome::NewVersion, {}});
    // Has to be set before FinishCheck, because the question is asked and answered inside that
    // call.
    messages.Answer(App::idYes);
    const auto manager = Manager();
    manager->CheckNow();
    EXPECT_TRUE(messages.Messages().empty()) << "nothing is asked before the server has answered";
    ASSERT_TRUE(windows.FinishCheck());
    // An ASSERT and not an EXPECT, since the lines below index the first message and must not run
    // on an empty list.
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Information);
    EXPECT_EQ(messages.Messages()[0].text, "There is a new version available, would you like to see what's new?");
    EXPECT_EQ(messages.Messages()[0].buttons, App::mbYesNo);
    // There is one "created" only: the window that made the check is the one shown, not a second
    // one.
    EXPECT_EQ(windows.Log(), (std::vector<std::string>{"created Corvane", "checked", "shown"}));
    EXPECT_TRUE(manager->Running()) << "while the window shows";

    ASSERT_TRUE(windows.CloseWindow());
    EXPECT_EQ(windows.Log().back(), "destroyed");
    EXPECT_FALSE(manager->Running());
}

// The question is asked after a scheduled check as well; only the outcomes without a new version
// are silent there. On No the window is destroyed at once, so Running() drops without a
// CloseWindow.
TEST_F(WebUpdateManagerTest, NoEndsTheCheckWithoutShowingTheWindow) {
    windows.AnswerCheck({UpdateCheckOutcome::NewVersion, {}});
    messages.Answer(App::idNo);
    const auto manager = Manager();
    CheckScheduledAndFinish(*manager);
    EXPECT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(windows.Showings(), 0);
    EXPECT_FALSE(manager->Running());
    EXPECT_FALSE(windows.WindowExists());
}

TEST_F(WebUpdateManagerTest, NoNewerVersionIsReportedOnlyToTheUser) {
    CheckScheduledAndFinish(*Manager());
    EXPECT_TRUE(messages.Messages().empty());

    const auto manager = Manager();
    manager->CheckNow();
    ASSERT_TRUE(windows.FinishCheck());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Information);
    EXPECT_EQ(messages.Messages()[0].text, "There are no updates available at the moment.");
    EXPECT_EQ(messages.Messages()[0].buttons, App::mbOK);
    // Counts the silent scheduled check of the first manager together with the user's own.
    EXPECT_EQ(windows.Checks(), 2);
    EXPECT_FALSE(manager->Running());
}

TEST_F(WebUpdateManagerTest, AFailedCheckIsAnErrorForTheUserAndSilentOnSchedule) {
    windows.AnswerCheck({UpdateCheckOutcome::Failed, "Host www.quillfen.example not found"});
    CheckScheduledAndFinish(*Manager());
    EXPECT_TRUE(messages.Messages().empty());

    windows.AnswerCheck({UpdateCheckOutcome::Failed, "Host www.quillfen.example not found"});
    const auto manager = Manager();
    manager->CheckNow();
    ASSERT_TRUE(windows.FinishCheck());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Error);
    // The window's own error text follows the fixed sentence after an empty line.
    EXPECT_EQ(messages.Messages()[0].text, "Unable to check for updates:\n\nHost www.quillfen.example not found");
}

// This outcome is kept apart from a failed check: the user gets an Information message with its
// own text, not an Error.
TEST_F(WebUpdateManagerTest, ABuildWithoutKeysTellsTheUserAndIsSilentOnSchedule) {
    windows.AnswerCheck({UpdateCheckOutcome::NotConfigured, {}});
    CheckScheduledAndFinish(*Manager());
    EXPECT_TRUE(messages.Messages().empty());

    windows.AnswerCheck({UpdateCheckOutcome::NotConfigured, {}});
    const auto manager = Manager();
    manager->CheckNow();
    ASSERT_TRUE(windows.FinishCheck());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Information);
    EXPECT_EQ(messages.Messages()[0].text, "Updates are not configured for this build.");
    EXPECT_EQ(messages.Messages()[0].buttons, App::mbOK);
    EXPECT_EQ(windows.Showings(), 0);
}

// As when the program closes while the server is asked, or while the window shows.
TEST_F(WebUpdateManagerTest, EndingTheManagerEndsItsCheckOrWindowAndNothingIsShown) {
    auto manager = Manager();
    manager->CheckNow();
    manager.reset();
    EXPECT_EQ(windows.Log(), (std::vector<std::string>{"created Corvane", "checked", "destroyed"}));
    // The waiting check went with the window, so there is nothing left to answer and no late
    // outcome can reach the manager that has ended.
    EXPECT_FALSE(windows.FinishCheck());

    windows.AnswerCheck({UpdateCheckOutcome::NewVersion, {}});
    messages.Answer(App::idYes);
    manager = Manager();
    manager->CheckNow();
    ASSERT_TRUE(windows.FinishCheck());
    // At this point Yes has been answered and the window is showing, so this covers ending the
    // manager in its second stage.
    manager.reset();
    EXPECT_EQ(windows.Log().back(), "destroyed");
    EXPECT_EQ(messages.Messages().size(), 1u) << "only the question, before";
}

// The second request joins the check already under way: Checks() stays at 1, but the outcome is
// now reported. Without CheckNow the same outcome would give no message.
TEST_F(WebUpdateManagerTest, TheUsersCheckDuringAScheduledOneMakesThatOneReportToTheUser) {
    const auto manager = Manager();
    Utils::DateTime lastCheck = Now;
    manager->CheckScheduled(0, lastCheck);
    manager->CheckNow();
    ASSERT_TRUE(windows.FinishCheck());
    EXPECT_EQ(windows.Checks(), 1);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "There are no updates available at the moment.");
}

// Uses TEST and not the fixture, so no ScriptedUpdateWindows exists here. Both calls must then
// return quietly with nothing running, and the schedule still records Now.
TEST(WebUpdateManager, WithoutAWindowFactoryNothingIsCheckedOrShown) {
    Testing::ScriptedPresenter messages;
    const auto manager = Manager();
    manager->CheckNow();
    EXPECT_FALSE(manager->Running());
    Utils::DateTime lastCheck = Now - 100 * 24h;
    manager->CheckScheduled(0, lastCheck);
    EXPECT_FALSE(manager->Running());
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(lastCheck, Now);
}

}  // namespace
