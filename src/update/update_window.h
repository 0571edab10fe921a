#pragma once
// The update window as the update manager sees it. The core cannot create
// windows, so it asks the process's UpdateWindowFactory for one: the desktop
// program installs a factory that makes the Qt window with its network
// component, tests install one that scripts the check and the user. Without a
// factory (the command line program) no check is made and nothing is shown.

#include <memory>
#include <string>

namespace Update {

// NotConfigured: the build trusts no maker's key (see update_signature.h), so
// no update could ever be verified and the server is not asked. Stopped: the
// program began to close while the check waited; nothing more may be shown.
enum class UpdateCheckOutcome { NewVersion, NoNewVersion, Failed, NotConfigured, Stopped };

struct UpdateCheckResult {
    UpdateCheckOutcome Outcome = UpdateCheckOutcome::NoNewVersion;
    // Why the check failed, for the user; empty unless Failed.
    std::string Problem;
};

class UpdateWindow {
public:
    virtual ~UpdateWindow() = default;
    // Asks the maker's server whether a newer version is published, keeps the
    // answer and shows it in the version labels. Must not block the event loop.
    virtual UpdateCheckResult CheckForNewVersion() = 0;
    // Shows the window modally; returns when it has closed.
    virtual void ShowModal() = 0;
};

class UpdateWindowFactory {
public:
    virtual ~UpdateWindowFactory() = default;
    // A new, hidden update window for productName.
    virtual std::unique_ptr<UpdateWindow> CreateUpdateWindow(const std::string& productName) = 0;
};

// The factory stays owned by the caller; nullptr removes it.
void SetUpdateWindowFactory(UpdateWindowFactory* factory);
// nullptr when none is installed.
UpdateWindowFactory* InstalledUpdateWindowFactory();

}  // namespace Update
