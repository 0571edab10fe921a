// The program states computed away from the window's thread: each refresh
// shows the states of the project as it was asked for, and a result for an
// older project never shows over a newer one.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "gui/main_window/main_form_controller.h"
#include "gui/main_window/program_states_refresh.h"
#include "support/installation_fixture.h"

namespace {

using App::ProgramState;
using Kind = App::ProgramState::Kind;
using States = std::vector<ProgramState>;

// Stands in for the window's event queue: the computing thread posts, the
// test runs what was posted on its own thread when it chooses.
class PostedCalls {
public:
    // The function keeps a pointer to this object, so the queue has to outlive the refreshes that
    // post to it.
    Gui::ProgramStatesRefresh::Post Poster() {
        return [this](std::function<void()> call) {
            const std::lock_guard<std::mutex> hold(lock_);
            calls_.push_back(std::move(call));
            posted_.notify_all();
        };
    }

    // Waits for the next posted call and runs it: false when none comes.
    bool RunNext() {
        std::unique_lock<std::mutex> hold(lock_);
        // The condition covers a call that was posted before the wait began as well as a spurious
        // wake-up. The time limit turns a call that never comes into a failed test instead of a
        // hang.
        if (!posted_.wait_for(hold, std::chrono::seconds(30), [this] { return !calls_.empty(); })) return false;
        const std::function<void()> call = std::move(calls_.front());
        calls_.pop_front();
        // The lock is released before the call runs, since the call may set off another
        // computation whose post needs the same lock.
        hold.unlock();
        call();
        return true;
    }

private:
    std::mutex lock_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> calls_;
};

class StatesRefresh : public Testing::InstallationTest {
protected:
    // Starts with Draymor as the only ticked program, and installed. The loop relies on the
    // program types being consecutive numbers.
    StatesRefresh() {
        controller.SetProjectDetails({"North", 0, "D:\\North"});
        for (int32_t type = App::ptTessaly; type <= App::ptWenlow; ++type)
            controller.SetProgramUsed(type, type == App::ptDraymor);
        Install(App::ptDraymor);
    }

    Gui::ProgramStatesRefresh::Show Recorder() {
        return [this](const States& states) { shown.push_back(states); };
    }

    static std::vector<std::string> Texts(const States& states) {
        std::vector<std::string> texts;
        for (const ProgramState& state : states) texts.push_back(state.name + ": " + App::StateText(state));
        return texts;
    }

    Gui::MainFormController controller;
    PostedCalls posted;
    std::vector<States> shown;
};

using Strings = std::vector<std::string>;

TEST_F(StatesRefresh, ShowsTheStatesOfTheProjectAsItIsWhenAsked) {
    Gui::ProgramStatesRefresh refresh(controller, posted.Poster(), Recorder());
    refresh.Refresh();
    // Busy lasts until the posted call has run, not merely until the computation ends. As only
    // this thread runs posted calls, the check cannot race with the computing thread.
    EXPECT_TRUE(refresh.IsBusy());
    ASSERT_TRUE(posted.RunNext());
    EXPECT_FALSE(refresh.IsBusy());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Texts(shown[0]), (Strings{"Draymor: new file"}));

    // Writing the files turns Draymor from "new file" to "up to date"; Wenlow is ticked afterwards
    // without being installed.
    ASSERT_TRUE(controller.CreateProjectFiles());
    controller.SetProgramUsed(App::ptWenlow, true);
    refresh.Refresh();
    ASSERT_TRUE(posted.RunNext());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(Texts(shown[1]), (Strings{"Draymor: up to date", "Wenlow: program not found"}));
}

// Three requests lead to two computations. The first result is dropped as outdated, the request
// with only Tessaly added is passed over, and the second computation uses the project as last
// asked for.
TEST_F(StatesRefresh, ARefreshAskedDuringAnotherRunsAfterItAndTheOlderResultIsDropped) {
    Gui::ProgramStatesRefresh refresh(controller, posted.Poster(), Recorder());
    refresh.Refresh();
    controller.SetProgramUsed(App::ptTessaly, true);
    refresh.Refresh();
    controller.SetProgramUsed(App::ptKestrin, true);
    refresh.Refresh();

    ASSERT_TRUE(posted.RunNext());
    EXPECT_TRUE(shown.empty()) << "the first result is for a project that has changed since";
    EXPECT_TRUE(refresh.IsBusy()) << "the newest project's states are being computed";
    ASSERT_TRUE(posted.RunNext());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Texts(shown[0]), (Strings{"Tessaly: program not found", "Kestrin: program not found",
                                        "Draymor: new file"}));
    EXPECT_FALSE(refresh.IsBusy());
}

TEST_F(StatesRefresh, AResultThatArrivesAfterTheRefreshIsGoneIsNotShown) {
    {
        // The block destroys the refresh before its posted call is run, so that call must cope
        // without it and leave the recorder alone.
        Gui::ProgramStatesRefresh refresh(controller, posted.Poster(), Recorder());
        refresh.Refresh();
    }
    ASSERT_TRUE(posted.RunNext()) << "the computation ended before the refresh was gone";
    EXPECT_TRUE(shown.empty());
}

}  // namespace
