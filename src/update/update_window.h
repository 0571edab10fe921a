#pragma once
// The update window as the update manager sees it. The core cannot create
// windows, so it asks the process's UpdateWindowFactory for one: the desktop
// program installs a factory that makes the Qt window with its network
// component, tests install one that scripts the check and the user. Without a
// factory (the command line program) no check is made and nothing is shown.
//
// Nothing here waits: CheckForNewVersion and ShowModal return at once, and
// the window tells its Observer how the check ended and when it has closed.

#include <memory>
#include <string>

namespace Update {

// NotConfigured: the build trusts no maker's key (see update_signature.h), so
// no update could ever be verified and the server is not asked.
enum class UpdateCheckOutcome { NewVersion, NoNewVersion, Failed, NotConfigured };

struct UpdateCheckResult {
    UpdateCheckOutcome Outcome = UpdateCheckOutcome::NoNewVersion;
    // Why the check failed, for the user; empty unless Failed.
    std::string Problem;
};

class UpdateWindow {
public:
    // Every call comes from the event loop, never from inside a call of the
    // observer's own, so the observer may destroy the window in it.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void CheckFinished(const UpdateCheckResult& result) = 0;
        // After ShowModal, once the window has closed.
        virtual void WindowClosed() = 0;
    };

    // Stops the window's check or download (deleting what was downloaded) and
    // tells its observer nothing more.
    virtual ~UpdateWindow() = default;
    // Starts asking the maker's server whether a newer version is published;
    // the answer goes to the version labels and to Observer::CheckFinished.
    virtual void CheckForNewVersion() = 0;
    // Shows the window, modal to the main window.
    virtual void ShowModal() = 0;
};

class UpdateWindowFactory {
public:
    virtual ~UpdateWindowFactory() = default;
    // A new, hidden update window for productName that reports to observer,
    // which outlives it.
    virtual std::unique_ptr<UpdateWindow> CreateUpdateWindow(const std::string& productName,
                                                             UpdateWindow::Observer& observer) = 0;
};

// The factory stays owned by the caller; nullptr removes it.
void SetUpdateWindowFactory(UpdateWindowFactory* factory);
// nullptr when none is installed.
UpdateWindowFactory* InstalledUpdateWindowFactory();

}  // namespace Update
