/*
 * Runs one update check at a time, with window_ as the mark that a check is running. A due
 * scheduled check or the user's request leads to Check, which creates the window and starts its
 * query. The window answers through CheckFinished, where Report decides whether it is shown or
 * dropped. A shown window is held until WindowClosed.
 */
#include "update/web_update_manager.h"

#include "app/message_boxes.h"
#include "update/update_schedule.h"

namespace Update {

WebUpdateManager::WebUpdateManager(std::string productName, Clock clock)
    : productName_(std::move(productName)), clock_(std::move(clock)) {}

WebUpdateManager::~WebUpdateManager() = default;

void WebUpdateManager::CheckScheduled(int32_t frequency, Utils::DateTime& lastCheck) {
    // Read once, so that the due test and the stored lastCheck use the same instant.
    const Utils::DateTime now = clock_();
    if (IsUpdateCheckDue(frequency, WholeDaysBetween(lastCheck, now))) Check(CheckKind::Scheduled);
    lastCheck = now;
}

void WebUpdateManager::CheckNow() {
    if (Running()) return ReportToUser();
    Check(CheckKind::Manual);
}

// Changes only the kind: Report reads it when the result arrives, so a silent scheduled check
// still ends with a message.
void WebUpdateManager::ReportToUser() { runningKind_ = CheckKind::Manual; }

// The window is made only for a check that runs: the scheduled check comes
// soon after every start and is seldom due.
void WebUpdateManager::Check(CheckKind kind) {
    if (Running()) return;
    UpdateWindowFactory* factory = InstalledUpdateWindowFactory();
    if (!factory) return;
    // Set before the query starts, so that a result is judged by the kind of this check.
    runningKind_ = kind;
    window_ = factory->CreateUpdateWindow(productName_, *this);
    window_->CheckForNewVersion();
}

void WebUpdateManager::CheckFinished(const UpdateCheckResult& result) {
    if (Report(result))
        window_->ShowModal();
    else
        window_.reset();
}

void WebUpdateManager::WindowClosed() { window_.reset(); }

bool WebUpdateManager::Report(const UpdateCheckResult& result) const {
    const bool manual = runningKind_ == CheckKind::Manual;
    switch (result.Outcome) {
        // Asked for scheduled checks too; the other outcomes stay silent unless the check is
        // manual.
        case UpdateCheckOutcome::NewVersion:
            return App::ShowInformation("There is a new version available, would you like to see what's new?",
                                        App::mbYesNo) == App::idYes;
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
    }
    return false;
}

}  // namespace Update
