#pragma once
// Update::WebUpdateManager decides when to look for a newer version of the
// program, asks the user whether to see it and shows the update window. One
// manager serves one check: create it, start CheckScheduled or CheckNow, and
// keep it while Running; ending it earlier stops the check and closes its
// window without a word. Finding the version, downloading and running the
// setup program are the update window's (see update_window.h); reading and
// writing the schedule's settings is the caller's.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "gui/main_window/update_checks.h"
#include "update/update_window.h"
#include "utils/date_time.h"

namespace Update {

class WebUpdateManager : public Gui::UpdateCheck, private UpdateWindow::Observer {
public:
    using Clock = std::function<Utils::DateTime()>;

    // The update window comes from the installed factory when a check runs
    // (no check runs without one).
    explicit WebUpdateManager(std::string productName, Clock clock = Utils::Now);
    ~WebUpdateManager() override;
    WebUpdateManager(const WebUpdateManager&) = delete;
    WebUpdateManager& operator=(const WebUpdateManager&) = delete;

    // Starts a check when frequency (see update_schedule.h) says one is due
    // since lastCheck, to be silent unless a newer version is found; then
    // sets lastCheck to now, whether or not a check started.
    void CheckScheduled(int32_t frequency, Utils::DateTime& lastCheck);

    // The user's check: says so when there is no newer version or when the
    // build cannot check at all, and why when the server could not be asked.
    // Asked while this manager's check runs, it makes that check report as
    // the user's instead of starting a second one.
    void CheckNow();

    // Gui::UpdateCheck
    bool Running() const override { return window_ != nullptr; }
    void ReportToUser() override;

private:
    enum class CheckKind { Scheduled, Manual };

    void Check(CheckKind kind);
    // UpdateWindow::Observer
    void CheckFinished(const UpdateCheckResult& result) override;
    void WindowClosed() override;
    // True when the user wants to see the window.
    bool Report(const UpdateCheckResult& result) const;

    std::string productName_;
    Clock clock_;
    std::unique_ptr<UpdateWindow> window_;
    CheckKind runningKind_ = CheckKind::Scheduled;
};

}  // namespace Update
