#pragma once
// The main window starts update checks but does not know how they are done:
// the update layer sits above the windows' controllers, so the program
// installs its checks here at start-up. Without any, nothing is checked.

namespace Gui {

class UpdateChecks {
public:
    virtual ~UpdateChecks() = default;
    // The check a second after start, when the schedule says one is due.
    virtual void RunScheduled() = 0;
    // Help / Check For Updates.
    virtual void RunNow() = 0;
};

// The checks stay owned by the caller; nullptr removes them.
void SetUpdateChecks(UpdateChecks* checks);
UpdateChecks* InstalledUpdateChecks();

}  // namespace Gui
