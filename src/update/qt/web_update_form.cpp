/*
 * Lays out the update dialog and relays between the download component, the controller and the
 * observer. Signals from webUpdate_ become calls on controller_, and the controller acts back on
 * the window through the WebUpdateFormView methods, which redraw widgets or start, cancel and
 * install a run. Three flags carry the phase between calls: checking_ decides whether a failure
 * ends a check or a download, while shown_ and setupStarted_ decide what done() still has to
 * announce. Observer calls are queued through TellObserver, so the observer does not run inside
 * the call that caused them.
 */
#include "update/qt/web_update_form.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QPointer>
#include <QVBoxLayout>
#include <utility>

#include "app/ini/ini_settings.h"
#include "gui/qt/log_view/log_view_frame.h"
#include "gui/qt/progress_bar_mediator.h"
#include "gui/qt/window_placement.h"
#include "platform/qt/host_paths.h"
#include "platform/qt/qt_text.h"
#include "update/qt/web_update.h"
#include "update/update_location.h"
#include "utils/product_links.h"

namespace Update {
namespace {

// At the initial size the progress and status bars leave 569 - 17 - 19 = 533 pixels, and the
// status panel leaves 533 - 217 = 316 of those to the What's New panel. Its margins then leave an
// area of 899 - 2 * 54 = 791 by 316 - 20 = 296.
constexpr int ClientWidth = 899;
constexpr int ClientHeight = 569;
constexpr int StatusPanelHeight = 217;
constexpr int ProgressBarHeight = 17;
constexpr int StatusBarHeight = 19;
constexpr int ButtonWidth = 113;
constexpr int ButtonHeight = 36;
constexpr int WhatsNewSidePadding = 54;
constexpr int WhatsNewBottomPadding = 20;
const QSize LogoSize(300, 50);

// Sized in pixels, not points, so that text keeps its proportion to the fixed coordinates below
// whatever the screen's DPI setting.
QFont Font(const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The panel owns the label. No layout manages it, so it has to be sized here, after the font is
// set, because the size depends on the font.
QLabel* Label(QWidget* panel, const char* name, int left, int top, const QString& text = {}) {
    auto* label = new QLabel(text, panel);
    label->setObjectName(name);
    label->setFont(Font("Tahoma", 13));
    label->move(left, top);
    label->adjustSize();
    return label;
}

QPushButton* Button(QWidget* panel, const char* name, int left, int top, const QString& caption) {
    auto* button = new QPushButton(caption, panel);
    button->setObjectName(name);
    button->setGeometry(left, top, ButtonWidth, ButtonHeight);
    return button;
}

QLabel* Logo(QWidget* panel) {
    auto* logo = new QLabel(panel);
    logo->setObjectName("Logo");
    logo->setGeometry(QRect(QPoint(0, 0), LogoSize));
    logo->setAlignment(Qt::AlignCenter);
    const QPixmap image(":/corvane/icons/corvane-64.png");
    // A square image becomes 50 by 50 and is centred in the 300 by 50 box. If the resource cannot
    // be loaded the label simply stays empty.
    if (!image.isNull()) logo->setPixmap(image.scaled(LogoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return logo;
}

// These labels stand outside any layout, so without a new size a longer text would be cut off at
// the old width.
void ShowText(QLabel* label, const std::string& text) {
    label->setText(Platform::QtText(text));
    label->adjustSize();
}

}  // namespace

// The observer is kept by reference and used from queued calls, so it must outlive the window.
TWebUpdateForm::TWebUpdateForm(QWidget* owner, const std::string& productName,
                               Update::UpdateWindow::Observer& observer)
    : QDialog(owner),
      observer_(observer),
      controller_(productName),
      webUpdate_(new TWebUpdate(this)),
      closeApplication_([] { QApplication::closeAllWindows(); }) {
    setObjectName("WebUpdateForm");
    setWindowTitle("Quillfen Web Update");
    setFont(Font("Tahoma", 11));
    resize(ClientWidth, ClientHeight);

    auto* mainPanel = new QWidget;
    mainPanel->setObjectName("MainPanel");
    auto* statusPanel = new QWidget;
    statusPanel->setObjectName("StatusPanel");
    statusPanel->setFixedHeight(StatusPanelHeight);
    BuildStatusPanel(statusPanel);
    auto* mainLayout = new QVBoxLayout(mainPanel);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    mainLayout->addWidget(statusPanel);
    mainLayout->addWidget(BuildWhatsNewPanel(), 1);

    progressBar_ = new QProgressBar;
    progressBar_->setObjectName("ProgressBar");
    progressBar_->setFixedHeight(ProgressBarHeight);
    progressBar_->setTextVisible(false);
    statusBar_ = new QStatusBar;
    statusBar_->setObjectName("StatusBar");
    statusBar_->setFixedHeight(StatusBarHeight);
    statusBar_->setSizeGripEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mainPanel, 1);
    layout->addWidget(progressBar_);
    layout->addWidget(statusBar_);

    Gui::PlaceNearMainForm(this, 0, 0);
    ConfigureWebUpdate(productName);
    ConnectWebUpdate();
    progress_ = new Gui::ProgressBarMediator(progressBar_);
    progress_->setParent(this);
    // Comes last: the view methods dereference the widgets and progress_, which must exist before
    // the controller can call them.
    controller_.SetView(this);
}

// The component goes first, so that a run it stops cannot reach a window half gone.
TWebUpdateForm::~TWebUpdateForm() { delete webUpdate_; }

// Places everything by coordinates: labels at 54, values at 257, and buttons at 424, 576 and 728.
// A button is 113 wide, which leaves a gap of 39 between neighbours, so a wider button means
// moving the others.
void TWebUpdateForm::BuildStatusPanel(QWidget* statusPanel) {
    Logo(statusPanel);
    productName_ = new QLabel(statusPanel);
    productName_->setObjectName("ProductName");
    productName_->setFont(Font("Segoe UI", 21, true));
    productName_->setAlignment(Qt::AlignCenter);
    productName_->move(54, 65);
    Label(statusPanel, "CurrentVersionLabel", 54, 114, "Current Version:");
    currentVersion_ = Label(statusPanel, "CurrentVersion", 257, 114);
    newVersionStatus_ = Label(statusPanel, "NewVersionStatus", 54, 143);
    newVersion_ = Label(statusPanel, "NewVersion", 257, 143);
    Label(statusPanel, "WhatsNewLabel", 54, 188, "What's New:");
    performUpdateButton_ = Button(statusPanel, "PerformUpdateButton", 424, 114, "Update");
    cancelButton_ = Button(statusPanel, "CancelButton", 576, 114, "Cancel");
    closeButton_ = Button(statusPanel, "CloseButton", 728, 114, "Close");
    // Under the buttons, in place of Update, when there is nothing to update with.
    downloadNote_ = Label(statusPanel, "DownloadNote", 424, 114 + ButtonHeight + 10);
    downloadNote_->setWordWrap(true);
    // 728 + 113 - 424 = 417, from the left edge of Update to the right edge of Close. Word wrap
    // needs this fixed width to break the lines at.
    downloadNote_->setFixedWidth(728 + ButtonWidth - 424);
    downloadNote_->hide();
    connect(performUpdateButton_, &QPushButton::clicked, this, &TWebUpdateForm::PerformUpdateButtonClick);
    connect(cancelButton_, &QPushButton::clicked, this, &TWebUpdateForm::CancelButtonClick);
    connect(closeButton_, &QPushButton::clicked, this, &TWebUpdateForm::CloseButtonClick);
}

// The panel is returned without a parent; adding it to the main panel's layout gives it its owner.
QWidget* TWebUpdateForm::BuildWhatsNewPanel() {
    auto* panel = new QWidget;
    panel->setObjectName("WhatsNewPanel");
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(WhatsNewSidePadding, 0, WhatsNewSidePadding, WhatsNewBottomPadding);
    whatsNew_ = new Gui::TLogViewFrame("", "", panel);
    whatsNew_->SetWordWrap(true);
    return panel;
}

// Runs once, from the constructor, so a later change of the settings reaches the next window and
// not this one.
void TWebUpdateForm::ConfigureWebUpdate(const std::string& productName) {
    const App::IniSettings settings("", App::IniAccess::ReadOnly);
    const Update::UpdateLocation location = Update::ReadUpdateLocation(settings);
    webUpdate_->SetProductName(Platform::QtText(productName));
    webUpdate_->SetURL(Platform::QtText(Update::UpdateInformationAddress(location.Server, productName)));
    // With no certificate file configured, the component's own certificate setting is left
    // untouched.
    if (location.CaCertificateFile.empty()) return;
    // A file on a drive that does not exist is named as written, so that the check reports it.
    const QString hostPath = Platform::HostPathText(location.CaCertificateFile);
    webUpdate_->SetCaCertificateFile(hostPath.isEmpty() ? Platform::QtText(location.CaCertificateFile) : hostPath);
}

// Passing this as context ends the connections with the window. The lambdas convert Qt strings,
// since the controller takes std::string.
void TWebUpdateForm::ConnectWebUpdate() {
    connect(webUpdate_, &TWebUpdate::checked, this, &TWebUpdateForm::WebUpdateChecked);
    // Here fileName is the full Windows path, whereas installStarted passes the bare name. The
    // size is the published total and the position the bytes written so far.
    connect(webUpdate_, &TWebUpdate::progress, this, [this](const QString& fileName, qint64 size, qint64 position) {
        controller_.WebUpdateFileProgress(fileName.toStdString(), size, position);
    });
    connect(webUpdate_, &TWebUpdate::failed, this, &TWebUpdateForm::WebUpdateFailed);
    connect(webUpdate_, &TWebUpdate::downloaded, this, [this] { controller_.WebUpdateDownloaded(); });
    connect(webUpdate_, &TWebUpdate::setupStarted, this, &TWebUpdateForm::WebUpdateSetupStarted);
    connect(webUpdate_, &TWebUpdate::installStarted, this,
            [this](const QString& fileName) { controller_.WebUpdateInstallStarted(fileName.toStdString()); });
    connect(webUpdate_, &TWebUpdate::installed, this, &TWebUpdateForm::WebUpdateInstalled);
    connect(webUpdate_, &TWebUpdate::packageReady, this, [this](const QString& packagePath, const QString& openProblem) {
        controller_.WebUpdatePackageReady(packagePath.toStdString(), openProblem.toStdString());
    });
}

// An empty function turns the quitting off, because done() tests it before queuing it.
void TWebUpdateForm::SetCloseApplication(std::function<void()> closeApplication) {
    closeApplication_ = std::move(closeApplication);
}

// --- Update::UpdateWindow --------------------------------------------------------

void TWebUpdateForm::CheckForNewVersion() {
    if (!webUpdate_->HasTrustedKeys())
        return TellObserver([](auto& observer) { observer.CheckFinished({Update::UpdateCheckOutcome::NotConfigured, {}}); });
    // Set before the call, so that a failure reported from within check() already counts as the
    // check's.
    checking_ = true;
    webUpdate_->check();
}

void TWebUpdateForm::ShowModal() {
    // open() returns at once, so the caller learns of the end through WindowClosed. done() sends
    // that only if this flag is set.
    shown_ = true;
    open();
}

void TWebUpdateForm::TellObserver(std::function<void(Update::UpdateWindow::Observer&)> tell) {
    // Posted to the application object, not to the window, so the observer may delete the window
    // during the call. It also keeps the order with the quit request that done() posts to the same
    // object.
    QMetaObject::invokeMethod(
        qApp, [window = QPointer(this), tell = std::move(tell)] {
            if (window) tell(window->observer_);
        },
        Qt::QueuedConnection);
}

// --- WebUpdateFormView --------------------------------------------------------

void TWebUpdateForm::ShowState() {
    ShowText(productName_, controller_.ProductName());
    ShowText(currentVersion_, controller_.CurrentVersion());
    ShowText(newVersionStatus_, controller_.NewVersionStatus());
    ShowText(newVersion_, controller_.NewVersion());
    performUpdateButton_->setEnabled(controller_.UpdateEnabled());
    performUpdateButton_->setVisible(controller_.UpdateShown());
    ShowText(downloadNote_, controller_.DownloadNote());
    // Follows the same answer as the Update button, negated, so that one takes the other's place.
    downloadNote_->setVisible(!controller_.UpdateShown());
    cancelButton_->setEnabled(controller_.CancelEnabled());
    closeButton_->setEnabled(controller_.CloseEnabled());
    statusBar_->showMessage(Platform::QtText(controller_.StatusText()));
}

void TWebUpdateForm::ResetProgress() { progress_->Reset(); }

void TWebUpdateForm::SetProgress(int percent) { progress_->SetPosition(percent); }

void TWebUpdateForm::FinishProgress() { progress_->Finish(); }

// Does nothing while a run exists. Having nothing to download is reported later, through the
// failed signal.
void TWebUpdateForm::StartUpdateRun() { webUpdate_->download(); }

// This also drops a check in progress, but leaves a run alone once its package installer has been
// created.
void TWebUpdateForm::CancelUpdateRun() { webUpdate_->cancel(); }

// Ignored unless a finished download is waiting. The file is checked and started later, from the
// event loop.
void TWebUpdateForm::InstallUpdate() { webUpdate_->install(); }

void TWebUpdateForm::ShowWhatsNew(const std::vector<std::string>& lines) {
    whatsNew_->Clear();
    for (const std::string& line : lines) whatsNew_->AppendLine(line);
    // Comes after the appending, so that the reader starts at the first line even if the view has
    // scrolled.
    whatsNew_->GoToStart();
}

// --- Events -------------------------------------------------------------------

void TWebUpdateForm::done(int result) {
    // Refuses Escape and the close box alike while a package is being installed.
    if (controller_.Installing()) return;
    FormClose();
    QDialog::done(result);
    // Clearing the flag as it is read means a second done() reports nothing, and a window that was
    // not shown reports no closing.
    if (!std::exchange(shown_, false)) return;
    TellObserver([](auto& observer) { observer.WindowClosed(); });
    // After the manager has heard, so that the caller finishes with this
    // window before the main window goes.
    if (setupStarted_ && closeApplication_) QMetaObject::invokeMethod(qApp, closeApplication_, Qt::QueuedConnection);
}

void TWebUpdateForm::PerformUpdateButtonClick() { controller_.PerformUpdateButtonClick(); }

void TWebUpdateForm::CancelButtonClick() { controller_.CancelButtonClick(); }

void TWebUpdateForm::CloseButtonClick() { close(); }

// After the setup program has started the component has already dropped its run, so this cancel
// finds none to stop.
void TWebUpdateForm::FormClose() {
    // The close box stays available during a download: closing means the
    // user no longer wants the update.
    controller_.CancelButtonClick();
}

// The observer is told last and from the event loop, so the window is already filled in when it
// reacts.
void TWebUpdateForm::WebUpdateChecked(bool newerVersion, const QString& version, const QStringList& whatsNew) {
    checking_ = false;
    controller_.ShowCheckResult(newerVersion, version.toStdString());
    // A version can be newer and still have no download for this system; the user is then pointed
    // to the download page.
    if (newerVersion && !webUpdate_->NewVersionDownloadable())
        controller_.ShowNoDownloadForThisSystem(Utils::ProductDownloadPage);
    std::vector<std::string> lines;
    for (const QString& line : whatsNew) lines.push_back(line.toStdString());
    if (newerVersion) controller_.WebUpdateDownloadedWhatsNew(lines);
    const auto outcome = newerVersion ? Update::UpdateCheckOutcome::NewVersion : Update::UpdateCheckOutcome::NoNewVersion;
    TellObserver([outcome](auto& observer) { observer.CheckFinished({outcome, {}}); });
}

void TWebUpdateForm::WebUpdateFailed(const QString& text, int errorCode, int statusCode) {
    // Checks and downloads share one failed signal. A check's failure goes to the observer as text
    // alone, without its codes; a later one, such as a wrong size, goes to the controller for
    // display.
    if (std::exchange(checking_, false)) {
        return TellObserver([problem = text.toStdString()](auto& observer) {
            observer.CheckFinished({Update::UpdateCheckOutcome::Failed, problem});
        });
    }
    controller_.WebUpdateFailed(text.toStdString(), errorCode, statusCode);
}

void TWebUpdateForm::WebUpdateSetupStarted() {
    controller_.WebUpdateSetupStarted();
    // Must precede close(), because done() runs inside it and reads the flag to decide whether to
    // queue the quit.
    setupStarted_ = true;
    close();
}

void TWebUpdateForm::WebUpdateInstalled() {
    // The controller hears first: as long as its Installing() holds, done() would turn the close()
    // below away.
    controller_.WebUpdateInstalled();
    close();
}

}  // namespace Update
