#pragma once
// Gui::ProgramStatesRefresh keeps the program states that the project tree
// shows in step with the main window's project without holding up the
// window: a refresh takes the project and the settings as they are now and
// computes the states on a thread of its own, since each file that is there
// is previewed by its writer on a copy, which takes longer than a keystroke
// may. One computation runs at a time; a refresh asked for meanwhile starts
// when it ends, from the project as it is then, and the result computed for
// the older project is dropped: a late result never replaces a newer one.
//
// What the states are is App::ComputeProgramStates; how they are drawn is
// the view's, which gives the two hooks: post, which runs a function on the
// view's thread later (called from the computing thread), and show, which
// draws a result (called on the view's thread, through post).

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "app/generation/program_states.h"

namespace Gui {

class MainFormController;

class ProgramStatesRefresh {
public:
    using Post = std::function<void(std::function<void()>)>;
    using Show = std::function<void(const std::vector<App::ProgramState>&)>;

    ProgramStatesRefresh(const MainFormController& controller, Post post, Show show);
    // Waits for a computation that is still running; its result is not shown.
    ~ProgramStatesRefresh();
    ProgramStatesRefresh(const ProgramStatesRefresh&) = delete;
    ProgramStatesRefresh& operator=(const ProgramStatesRefresh&) = delete;

    // The project or a file may have changed: the states are computed again.
    void Refresh();
    // A computation is running or waiting to run.
    bool IsBusy() const { return running_.valid(); }

private:
    void Start();
    // On the view's thread, when the computation of request has ended.
    void Finished(std::uint64_t request, std::vector<App::ProgramState> states);

    const MainFormController& controller_;
    Post post_;
    Show show_;
    App::ProjectManager manager_;
    std::uint64_t requested_ = 0;  // refreshes asked for so far
    std::future<void> running_;
    // Finished calls posted after this object is gone do nothing.
    std::shared_ptr<ProgramStatesRefresh*> alive_;
};

}  // namespace Gui
