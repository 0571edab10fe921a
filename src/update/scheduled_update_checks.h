#pragma once
// The update checks of the desktop program's main window, on the schedule
// kept in the application settings.

#include "gui/update_checks.h"

namespace Update {

class ScheduledUpdateChecks : public Gui::UpdateChecks {
public:
    void RunScheduled() override;
    void RunNow() override;
};

}  // namespace Update
