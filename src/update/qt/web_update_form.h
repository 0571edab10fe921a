#pragma once
// Update::TWebUpdateForm: the window in which the user sees whether a newer
// Corvane is offered, reads what changed since the installed version, and
// starts or cancels the update. The decisions are WebUpdateFormController's;
// this window turns clicks and download events into calls on it and redraws
// itself in ShowState. Finding, downloading and verifying are TWebUpdate's,
// set up from the application settings (update/update_location.h).
//
// Closing the window cancels a download that is still going. Once the
// verified setup program has started, the window closes and then asks the
// application to quit, because the setup program cannot replace a running
// program. On Linux the window cannot be closed while the package installer
// runs, and closes once the package is installed. The update manager hears
// of the check's end and of the window's closing through
// UpdateWindow::Observer, always from the event loop.

#include <QDialog>
#include <QStringList>
#include <functional>
#include <string>

#include "update/update_window.h"
#include "update/web_update_form_controller.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QWidget;

namespace Gui {
class ProgressBarMediator;
class TLogViewFrame;
}  // namespace Gui

namespace Update {

class TWebUpdate;

class TWebUpdateForm : public QDialog, public WebUpdateFormView, public Update::UpdateWindow {
    Q_OBJECT

public:
    TWebUpdateForm(QWidget* owner, const std::string& productName, Update::UpdateWindow::Observer& observer);
    ~TWebUpdateForm() override;

    TWebUpdate& WebUpdate() const { return *webUpdate_; }
    const WebUpdateFormController& Controller() const { return controller_; }
    // What closes the application after the setup program has started
    // (default: closing every top-level window, which lets the main window ask
    // to save its project).
    void SetCloseApplication(std::function<void()> closeApplication);

    // Update::UpdateWindow
    void CheckForNewVersion() override;
    void ShowModal() override;

    // WebUpdateFormView
    void ShowState() override;
    void ResetProgress() override;
    void SetProgress(int percent) override;
    void FinishProgress() override;
    void StartUpdateRun() override;
    void CancelUpdateRun() override;
    void InstallUpdate() override;
    void ShowWhatsNew(const std::vector<std::string>& lines) override;

protected:
    // Every way of closing the dialog (Close, the close box, Escape) ends here.
    void done(int result) override;

private:
    void BuildStatusPanel(QWidget* statusPanel);
    QWidget* BuildWhatsNewPanel();
    void ConfigureWebUpdate(const std::string& productName);
    void ConnectWebUpdate();

    void PerformUpdateButtonClick();
    void CancelButtonClick();
    void CloseButtonClick();
    void FormClose();
    void WebUpdateChecked(bool newerVersion, const QString& version, const QStringList& whatsNew);
    void WebUpdateFailed(const QString& text, int errorCode, int statusCode);
    void WebUpdateSetupStarted();
    void WebUpdateInstalled();
    // Tells the observer once the event loop is back, unless this window has gone by then.
    void TellObserver(std::function<void(Update::UpdateWindow::Observer&)> tell);

    Update::UpdateWindow::Observer& observer_;
    WebUpdateFormController controller_;
    TWebUpdate* webUpdate_;
    QLabel* productName_ = nullptr;
    QLabel* currentVersion_ = nullptr;
    QLabel* newVersionStatus_ = nullptr;
    QLabel* newVersion_ = nullptr;
    QPushButton* performUpdateButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QLabel* downloadNote_ = nullptr;
    Gui::TLogViewFrame* whatsNew_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    Gui::ProgressBarMediator* progress_ = nullptr;
    std::function<void()> closeApplication_;
    bool checking_ = false;
    bool shown_ = false;
    bool setupStarted_ = false;
};

}  // namespace Update
