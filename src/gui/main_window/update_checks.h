#pragma once
// The main window starts update checks but does not know how they are done:
// the update layer sits above the windows' controllers, so the program
// installs its checks here at start-up. Without any, nothing is checked.
// A check runs on while the event loop goes on; the main window's controller
// holds it, and destroying it stops it and closes its window.

#include <memory>

namespace Gui {

class UpdateCheck {
public:
    // Stops the check or its download, closes its window, shows nothing more.
    virtual ~UpdateCheck() = default;
    // True until the check has reported and its window has closed.
    virtual bool Running() const = 0;
    // The user asked for a check while this one runs: this one reports as the
    // user's check would, even when it finds nothing.
    virtual void ReportToUser() = 0;
};

class UpdateChecks {
public:
    virtual ~UpdateChecks() = default;
    // Each starts a check and returns it, or nullptr when none started.
    // The check a second after start, when the schedule says one is due.
    virtual std::unique_ptr<UpdateCheck> RunScheduled() = 0;
    // Help / Check For Updates.
    virtual std::unique_ptr<UpdateCheck> RunNow() = 0;
};

// The checks stay owned by the caller; nullptr removes them.
void SetUpdateChecks(UpdateChecks* checks);
UpdateChecks* InstalledUpdateChecks();

}  // namespace Gui
