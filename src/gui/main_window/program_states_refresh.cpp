/*
 * Runs one computation at a time and numbers the requests to tell a current result from an
 * outdated one. Refresh counts up and starts work only when none runs; the thread posts Finished,
 * which shows the result or starts again.
 */
#include "gui/main_window/program_states_refresh.h"

#include <utility>

#include "app/settings/settings.h"
#include "gui/main_window/main_form_controller.h"

namespace Gui {

ProgramStatesRefresh::ProgramStatesRefresh(const MainFormController& controller, Post post, Show show)
    : controller_(controller),
      post_(std::move(post)),
      show_(std::move(show)),
      alive_(std::make_shared<ProgramStatesRefresh*>(this)) {}

ProgramStatesRefresh::~ProgramStatesRefresh() {
    alive_.reset();
    if (running_.valid()) running_.wait();
}

void ProgramStatesRefresh::Refresh() {
    // Counting even while busy is what outdates the running request: with 1 running, two more
    // calls make requested_ 3, so Finished(1) drops its states and starts once, as request 3.
    ++requested_;
    if (!running_.valid()) Start();
}

// The query is taken here, on the view's thread: the controller's project and
// the settings are read nowhere else.
void ProgramStatesRefresh::Start() {
    const std::uint64_t request = requested_;
    App::ProgramStateQuery query = App::TakeProgramStateQuery(controller_.GetProjectParms(), App::Settings());
    const std::weak_ptr<ProgramStatesRefresh*> alive = alive_;
    running_ = std::async(std::launch::async, [manager = manager_, query = std::move(query), post = post_, alive,
                                               request] {
        std::vector<App::ProgramState> states = App::ComputeProgramStates(manager, query);
        post([alive, request, states = std::move(states)]() mutable {
            if (const std::shared_ptr<ProgramStatesRefresh*> self = alive.lock())
                (*self)->Finished(request, std::move(states));
        });
    });
}

void ProgramStatesRefresh::Finished(std::uint64_t request, std::vector<App::ProgramState> states) {
    // get() also empties running_, without which Refresh would never start another computation.
    running_.get();
    if (request == requested_)
        show_(states);
    else
        Start();
}

}  // namespace Gui
