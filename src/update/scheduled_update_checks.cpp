// The settings are read before the check and written after it, each time
// through settings opened for that moment only: the check lets the event loop
// run while it waits for the server, and a settings object held open across it
// would overwrite what the Options dialog saved meanwhile.

#include "update/scheduled_update_checks.h"

#include "app/settings.h"
#include "update/web_update_manager.h"
#include "utils/version.h"

namespace Update {

void ScheduledUpdateChecks::RunScheduled() {
    int32_t frequency = App::DefaultUpdateCheckFrequency;
    Utils::DateTime lastCheck{};
    {
        const App::Settings settings;
        frequency = settings.UpdateCheckFrequency();
        lastCheck = settings.LastUpdateCheck();
    }
    WebUpdateManager(Utils::ProductName()).CheckScheduled(frequency, lastCheck);
    // Only the time is the check's own: the frequency may have been changed
    // in the Options dialog while the check waited for the server.
    App::Settings().SetLastUpdateCheck(lastCheck);
}

void ScheduledUpdateChecks::RunNow() {
    WebUpdateManager(Utils::ProductName()).CheckNow();
    App::Settings().SetLastUpdateCheck(Utils::Now());
}

}  // namespace Update
