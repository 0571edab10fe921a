// The settings are open only for the moment they are read or written: a
// settings object held open while the check runs would overwrite what the
// Options dialog saves meanwhile.

#include "update/scheduled_update_checks.h"

#include "app/settings/settings.h"
#include "update/web_update_manager.h"
#include "utils/version.h"

namespace Update {
namespace {

std::unique_ptr<Gui::UpdateCheck> Started(std::unique_ptr<WebUpdateManager> manager) {
    if (!manager->Running()) return nullptr;
    return manager;
}

}  // namespace

std::unique_ptr<Gui::UpdateCheck> ScheduledUpdateChecks::RunScheduled() {
    int32_t frequency = App::DefaultUpdateCheckFrequency;
    Utils::DateTime lastCheck{};
    {
        const App::Settings settings;
        frequency = settings.UpdateCheckFrequency();
        lastCheck = settings.LastUpdateCheck();
    }
    auto manager = std::make_unique<WebUpdateManager>(Utils::ProductName());
    manager->CheckScheduled(frequency, lastCheck);
    // Only the time is the check's own.
    App::Settings().SetLastUpdateCheck(lastCheck);
    return Started(std::move(manager));
}

std::unique_ptr<Gui::UpdateCheck> ScheduledUpdateChecks::RunNow() {
    auto manager = std::make_unique<WebUpdateManager>(Utils::ProductName());
    manager->CheckNow();
    App::Settings().SetLastUpdateCheck(Utils::Now());
    return Started(std::move(manager));
}

}  // namespace Update
