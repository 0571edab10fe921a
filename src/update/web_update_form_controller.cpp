/*
 * Keeps the state of the update window and turns clicks and component events into state changes
 * and calls to the view. Each change goes into the member fields first, then Redraw lets the view
 * read them back. A run starts in PerformUpdateButtonClick, may pass to installing in
 * WebUpdateDownloaded, and finishes through EndRun, whichever way it ends. A view may be absent,
 * so calls to it are guarded.
 */
#include "update/web_update_form_controller.h"

#include "app/message_boxes.h"
#include "update/package_install.h"
#include "update/whats_new.h"
#include "utils/text.h"
#include "utils/version.h"
#include "utils/version_info.h"

namespace Update {

WebUpdateFormController::WebUpdateFormController(std::string productName)
    : productName_(std::move(productName)), currentVersion_(Utils::RunningVersion()) {}

void WebUpdateFormController::OnViewAttached() { Redraw(); }

void WebUpdateFormController::ShowCheckResult(bool newVersionAvailable, const std::string& newVersionInfo) {
    newVersionAvailable_ = newVersionAvailable;
    newVersionInfo_ = newVersionInfo;
    // Drops the note of an earlier check. ShowNoDownloadForThisSystem must therefore be called
    // after this method, or its address would be lost.
    readMoreAddress_.clear();
    updateEnabled_ = newVersionAvailable;
    Redraw();
}

void WebUpdateFormController::ShowNoDownloadForThisSystem(const std::string& readMoreAddress) {
    readMoreAddress_ = readMoreAddress;
    updateEnabled_ = false;
    Redraw();
}

// UpdateShown is derived from this text, so the note and the Update button never appear together.
std::string WebUpdateFormController::DownloadNote() const {
    if (!newVersionAvailable_ || readMoreAddress_.empty()) return {};
    return "Version " + NewVersion() + " is available, but not yet as a Debian package for Linux. Read about it at " +
           readMoreAddress_ + ".";
}

std::string WebUpdateFormController::NewVersionStatus() const {
    return newVersionAvailable_ ? "A new version is available:" : "No new version is available";
}

std::string WebUpdateFormController::NewVersion() const {
    return newVersionAvailable_ ? Utils::ShortVersion(newVersionInfo_) : std::string();
}

void WebUpdateFormController::PerformUpdateButtonClick() {
    if (!UpdateShown()) return;
    EnableButtonsFor(RunPhase::Running);
    updateRunning_ = true;
    // The running state is set and drawn before the view starts the run, so an event arriving
    // during that call would already find it.
    Redraw();
    if (!View()) return;
    View()->ResetProgress();
    View()->StartUpdateRun();
}

void WebUpdateFormController::CancelButtonClick() {
    // The flag is already cleared while installing, so a late click cannot interrupt the
    // installer.
    if (!updateRunning_) return;
    if (View()) View()->CancelUpdateRun();
    EndRun();
}

void WebUpdateFormController::WebUpdateFileProgress(const std::string& fileName, int64_t size, int64_t position) {
    if (fileName.find("setup") == std::string::npos && !fileName.ends_with(".deb")) return;
    // Multiplying first keeps the integer division useful: 12053376 of 48213504 bytes gives 25,
    // while position / size would stay 0 until the end.
    const int64_t percent = size > 0 ? position * 100 / size : 0;
    if (View()) View()->SetProgress(static_cast<int>(percent));
    statusText_ = "Downloading file: " + Utils::FileNameOf(fileName);
    Redraw();
}

void WebUpdateFormController::WebUpdateFailed(const std::string& statusText, int errorCode, int statusCode) {
    // Other status codes end the run without a message.
    if (statusCode == 1 || statusCode == 2 || statusCode == 255)
        App::ShowError(statusText + ", error code " + std::to_string(errorCode), App::mbOK);
    EndRun();
}

// Clearing the running flag makes CancelButtonClick do nothing from here on, and all buttons stay
// disabled until EndRun. The bar is finished before the installation begins.
void WebUpdateFormController::WebUpdateDownloaded() {
    EnableButtonsFor(RunPhase::Installing);
    updateRunning_ = false;
    installing_ = true;
    statusText_.clear();
    Redraw();
    if (!View()) return;
    View()->FinishProgress();
    View()->InstallUpdate();
}

void WebUpdateFormController::WebUpdateDownloadedWhatsNew(const std::vector<std::string>& lines) {
    // Lines that arrive during a download are dropped, not kept for later.
    if (!updateRunning_ && View()) View()->ShowWhatsNew(Update::FilterWhatsNew(lines, Utils::RunningVersion()));
}

void WebUpdateFormController::WebUpdateInstallStarted(const std::string& fileName) {
    statusText_ = "Installing " + fileName + "...";
    Redraw();
}

void WebUpdateFormController::WebUpdateSetupStarted() { EndRun(); }

void WebUpdateFormController::WebUpdateInstalled() {
    // Ends the run first, so the window is no longer marked as installing when the message is
    // shown.
    EndRun();
    App::ShowInformation(productName_ + " " + NewVersion() + " is installed. It starts the next time you start " +
                             productName_ + ".",
                         App::mbOK);
}

void WebUpdateFormController::WebUpdatePackageReady(const std::string& packagePath, const std::string& openProblem) {
    EndRun();
    // Cuts the file name off: "/tmp/u/corvane.deb" gives "/tmp/u".
    const std::string folder = packagePath.substr(0, packagePath.find_last_of('/'));
    const std::string where = openProblem.empty()
                                  ? "The verified package is in the folder that has been opened, " + folder + "."
                                  : "The verified package is in " + folder + ". The folder could not be opened: " +
                                        openProblem;
    App::ShowInformation(where + "\n\nInstall it as an administrator with:\n\n" + ManualInstallCommand(packagePath),
                         App::mbOK);
}

void WebUpdateFormController::EnableButtonsFor(RunPhase phase) {
    const bool running = phase == RunPhase::Running;
    const bool ended = phase == RunPhase::Ended;
    // Update is enabled again after every run, so a failed or cancelled one can be repeated.
    updateEnabled_ = ended;
    cancelEnabled_ = running;
    closeEnabled_ = ended;
}

// Whether it was downloading or installing.
void WebUpdateFormController::EndRun() {
    // The state is reset before Redraw, so the view reads idle values. Calling this when no run is
    // active also leaves the window idle.
    EnableButtonsFor(RunPhase::Ended);
    statusText_.clear();
    updateRunning_ = false;
    installing_ = false;
    Redraw();
    if (View()) View()->FinishProgress();
}

void WebUpdateFormController::Redraw() const {
    // Without a view the state is still kept, and OnViewAttached draws it later.
    if (View()) View()->ShowState();
}

}  // namespace Update
