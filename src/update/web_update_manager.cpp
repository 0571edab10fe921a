#include "update/web_update_manager.h"

#include "app/message_boxes.h"
#include "update/update_schedule.h"

namespace Update {
namespace {

// The check waits for the server with the event loop running, so the user can
// ask for another check meanwhile.
WebUpdateManager* checkInProgress = nullptr;

}  // namespace

WebUpdateManager::WebUpdateManager(std::string productName, Clock clock)
    : productName_(std::move(productName)), clock_(std::move(clock)) {}

WebUpdateManager::~WebUpdateManager() = default;

void WebUpdateManager::CheckScheduled(int32_t frequency, Utils::DateTime& lastCheck) {
    const Utils::DateTime now = clock_();
    if (IsUpdateCheckDue(frequency, WholeDaysBetween(lastCheck, now))) Check(CheckKind::Scheduled);
    lastCheck = now;
}

void WebUpdateManager::CheckNow() {
    if (checkInProgress) {
        checkInProgress->runningKind_ = CheckKind::Manual;
        return;
    }
    Check(CheckKind::Manual);
}

// The window is made only for a check that runs: the scheduled check comes
// soon after every start and is seldom due.
void WebUpdateManager::Check(CheckKind kind) {
    if (checkInProgress) return;
    if (UpdateWindowFactory* factory = InstalledUpdateWindowFactory(); factory && !window_)
        window_ = factory->CreateUpdateWindow(productName_);
    if (!window_) return;
    runningKind_ = kind;
    checkInProgress = this;
    const UpdateCheckResult result = window_->CheckForNewVersion();
    checkInProgress = nullptr;
    Report(result);
}

void WebUpdateManager::Report(const UpdateCheckResult& result) const {
    const bool manual = runningKind_ == CheckKind::Manual;
    switch (result.Outcome) {
        case UpdateCheckOutcome::NewVersion:
            if (App::ShowInformation("There is a new version available, would you like to see what's new?",
                                     App::mbYesNo) == App::idYes)
                window_->ShowModal();
            break;
        case UpdateCheckOutcome::NoNewVersion:
            if (manual) App::ShowInformation("There are no updates available at the moment.", App::mbOK);
            break;
        case UpdateCheckOutcome::Failed:
            // Saying "no updates" here would report a failure as success.
            if (manual) App::ShowError("Unable to check for updates:\n\n" + result.Problem, App::mbOK);
            break;
        case UpdateCheckOutcome::NotConfigured:
            if (manual) App::ShowInformation("Updates are not configured for this build.", App::mbOK);
            break;
        case UpdateCheckOutcome::Stopped:
            // A message now would stand alone on the screen and hold the
            // closing program open until answered.
            break;
    }
}

}  // namespace Update
