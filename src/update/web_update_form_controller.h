#pragma once
// Update::WebUpdateFormController: the rules and state of the update window, for
// any toolkit. The window forwards its button clicks and its update
// component's events here and redraws from the controller in one place
// (WebUpdateFormView::ShowState); it keeps the progress bar, the log view and
// the component, which the controller drives through the view.
//
// States: idle (Update enabled only after a newer version was found, Cancel
// disabled, Close enabled) -> running after Update (Update and Close disabled,
// Cancel enabled) -> idle when the download has failed or been cancelled, or
// installing once it is complete (every button disabled: the download is
// verified and then started or, on Linux, given to the system's package
// installer, which cannot be stopped halfway) -> idle again.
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
    // The component's steps: start downloading the newer version, stop the
    // download (deleting what came), install what was downloaded.
    virtual void StartUpdateRun() = 0;
    virtual void CancelUpdateRun() = 0;
    virtual void InstallUpdate() = 0;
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
    // Only while a download runs: stops it at once.
    void CancelButtonClick();

    // The component's events.
    // Only files whose name contains "setup", or a Debian package (".deb",
    // Linux's setup program), move the bar; size 0 shows 0 %.
    void WebUpdateFileProgress(const std::string& fileName, int64_t size, int64_t position);
    // The download or the installation failed: status codes 1, 2 and 255 are
    // errors and are shown; the run has ended.
    void WebUpdateFailed(const std::string& statusText, int errorCode, int statusCode);
    // The download is complete; its installation follows.
    void WebUpdateDownloaded();
    // The verified setup program has started (the window then closes).
    void WebUpdateSetupStarted();
    // Fills the What's New view unless a run is in progress.
    void WebUpdateDownloadedWhatsNew(const std::vector<std::string>& lines);
    // The verified package went to the system's package installer.
    void WebUpdateInstallStarted(const std::string& fileName);
    // The installer has put the new version in place, which the user is told.
    void WebUpdateInstalled();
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
    // A download runs.
    bool UpdateRunning() const { return updateRunning_; }
    // The window stays open while the download is verified and installed.
    bool Installing() const { return installing_; }

protected:
    void OnViewAttached() override;

private:
    // An update run leaves only Cancel usable while it downloads, nothing
    // while its download is installed, and Update and Close once it has ended.
    enum class RunPhase { Running, Installing, Ended };
    void EnableButtonsFor(RunPhase phase);
    void EndRun();
    void Redraw() const;

    std::string productName_;
    std::string currentVersion_;
    std::string newVersionInfo_;
    std::string statusText_;
    std::string readMoreAddress_;  // set when the newer version has no download here
    bool newVersionAvailable_ = false;
    bool updateRunning_ = false;
    bool installing_ = false;
    bool updateEnabled_ = false;
    bool cancelEnabled_ = false;
    bool closeEnabled_ = true;
};

}  // namespace Update
