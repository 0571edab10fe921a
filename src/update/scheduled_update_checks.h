#pragma once
// The update checks of the desktop program's main window, on the schedule
// kept in the application settings; each records the time of its evaluation
// as it starts.

#include "gui/main_window/update_checks.h"

namespace Update {

class ScheduledUpdateChecks : public Gui::UpdateChecks {
public:
    std::unique_ptr<Gui::UpdateCheck> RunScheduled() override;
    std::unique_ptr<Gui::UpdateCheck> RunNow() override;
};

}  // namespace Update
