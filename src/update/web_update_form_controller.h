#pragma once
// Update::WebUpdateFormController: the rules and state of the update window, for
// any toolkit. The window forwards its button clicks and its update
// component's events here and redraws from the controller in one place
// (WebUpdateFormView::ShowState); it keeps the progress bar, the log view and
// the component, which the controller drives through the view.
//
// States: idle (Update enabled only after a newer version was found, Cancel
// disabled, Close enabled) -> running after Update (Update and Close disabled,
// Cancel enabled) -> idle when the component reports the end of the run. On
// Linux the run goes on into installing the package (every button disabled:
// the system's package installer cannot be stopped halfway) -> idle again.
// A newer version that publishes nothing for this system offers no Update at
// all, and says where to read about it instead.

#include <cstdint>
#include <string>
#include <vector>

#include "gui/controller_base.h"

namespace Update {

class WebUpdateFormView {
public:
    virtual ~WebUpdateFormView() = default;
    // Labels, buttons and status bar from the controller.
    virtual void ShowState() = 0;
    virtual void ResetProgress() = 0;
    virtual void SetProgress(int percent) = 0;
    // 100 %, then back to 0 a little later.
    virtual void FinishProgress() = 0;
    // Starts the component's update run.
    virtual void StartUpdateRun() = 0;
    // Replaces the What's New text with lines, caret at the start.
    virtual void ShowWhatsNew(const std::vector<std::string>& lines) = 0;
};

class WebUpdateFormController : public Gui::ControllerBase<WebUpdateFormView> {
public:
    // Shows productName, the running version and "no newer version".
    explicit WebUpdateFormController(std::string productName);

    // After each check: newVersionInfo is the version the server offers.
    void ShowCheckResult(bool newVersionAvailable, const std::string& newVersionInfo);
    // After a check that found a newer version without a download for this
    // system; readMoreAddress is where the maker tells about it.
    void ShowNoDownloadForThisSystem(const std::string& readMoreAddress);

    // The window's buttons.
    void PerformUpdateButtonClick();
    // Only while a run is in progress; the run stops at its next cancel query.
    void CancelButtonClick();

    // The component's events during a run.
    // Only files whose name contains "setup", or a Debian package (".deb",
    // Linux's setup program), move the bar; size 0 shows 0 %.
    void WebUpdateFileProgress(const std::string& fileName, int64_t size, int64_t position);
    // True when the run is to stop.
    bool WebUpdateProgressCancel();
    // Status codes 1, 2 and 255 are errors and are shown; others are not.
    void WebUpdateStatus(const std::string& statusText, int errorCode, int statusCode);
    void WebUpdateThreadUpdateDone();
    // Fills the What's New view unless a run is in progress; the result is always 1.
    int WebUpdateDownloadedWhatsNew(const std::vector<std::string>& lines);
    // The verified package went to the system's package installer.
    void WebUpdateInstallStarted(const std::string& fileName);
    // The installer has ended; installed is false when it failed (the failure
    // has been reported through WebUpdateStatus) and true when the new
    // version is in place, which the user is told.
    void WebUpdateInstallDone(bool installed);
    // Without a package installer: the verified package at packagePath waits
    // for the user, in a folder that was opened for them unless openProblem
    // says why it could not be; the user is told how to install it.
    void WebUpdatePackageReady(const std::string& packagePath, const std::string& openProblem);

    const std::string& ProductName() const { return productName_; }
    const std::string& CurrentVersion() const { return currentVersion_; }
    // "A new version is available:" or "No new version is available".
    std::string NewVersionStatus() const;
    // The offered version as major.minor ("2.05"); empty without a newer version.
    std::string NewVersion() const;
    const std::string& StatusText() const { return statusText_; }
    // Why there is no Update button; empty when there is one.
    std::string DownloadNote() const;
    bool UpdateShown() const { return DownloadNote().empty(); }
    bool UpdateEnabled() const { return updateEnabled_; }
    bool CancelEnabled() const { return cancelEnabled_; }
    bool CloseEnabled() const { return closeEnabled_; }

    bool NewVersionAvailable() const { return newVersionAvailable_; }
    bool CancelRequested() const { return cancelRequested_; }
    bool UpdateRunning() const { return updateRunning_; }
    // The window stays open while the package installer runs.
    bool Installing() const { return installing_; }

protected:
    void OnViewAttached() override;

private:
    // An update run leaves only Cancel usable while it runs, nothing while
    // its package is installed, and Update and Close once it has ended.
    enum class RunPhase { Running, Installing, Ended };
    void EnableButtonsFor(RunPhase phase);
    void Redraw() const;

    std::string productName_;
    std::string currentVersion_;
    std::string newVersionInfo_;
    std::string statusText_;
    std::string readMoreAddress_;  // set when the newer version has no download here
    bool newVersionAvailable_ = false;
    bool cancelRequested_ = false;
    bool updateRunning_ = false;
    bool installing_ = false;
    bool updateEnabled_ = false;
    bool cancelEnabled_ = false;
    bool closeEnabled_ = true;
};

}  // namespace Update
