/*
 * Drives the update window's controller with no window behind it. The tests call the controller as
 * the buttons and the update run would, and RecordingView notes what it asks of the window in
 * return, while a scripted presenter collects the messages meant for the user. A run goes from a
 * check result through the Update button and progress reports to the end of the download, then to
 * installing and its outcome. The tests follow that order and leave it early by cancelling or
 * failing, checking the enabled buttons and the order of the view's calls at each stage.
 */
#include "update/web_update_form_controller.h"

#include <gtest/gtest.h>

#include "support/scripted_presenter.h"
#include "update/package_install.h"

namespace {

// Records what the controller asks of the window, and the buttons it showed last.
class RecordingView : public Update::WebUpdateFormView {
public:
    // Keeps a reference, so the controller must outlive the view. The view needs it because
    // ShowState carries no values: it asks the controller for the current state.
    explicit RecordingView(const Update::WebUpdateFormController& controller) : controller_(controller) {}

    void ShowState() override {
        // One character per button, in the order Update, Cancel, Close, with a dash for a disabled
        // one. "-C-" means that Cancel alone can be pressed, "---" that nothing can. ShowState is
        // not noted in calls, so the tests do not depend on how often the window is refreshed.
        buttons = std::string(controller_.UpdateEnabled() ? "U" : "-") + (controller_.CancelEnabled() ? "C" : "-") +
                  (controller_.CloseEnabled() ? "X" : "-");
        statusText = controller_.StatusText();
    }
    void ResetProgress() override { calls.push_back("reset"); }
    void SetProgress(int percent) override { calls.push_back("position " + std::to_string(percent)); }
    void FinishProgress() override { calls.push_back("finish"); }
    void StartUpdateRun() override { calls.push_back("run"); }
    void CancelUpdateRun() override { calls.push_back("cancel"); }
    void InstallUpdate() override { calls.push_back("install"); }
    // Replaces the earlier lines, so whatsNew tells what was shown last.
    void ShowWhatsNew(const std::vector<std::string>& lines) override { whatsNew = lines; }

    std::string buttons;
    std::string statusText;
    std::vector<std::string> calls;
    std::vector<std::string> whatsNew;

private:
    const Update::WebUpdateFormController& controller_;
};

class WebUpdateFormControllerTest : public ::testing::Test {
protected:
    // The members are complete before this body runs, so the controller gets a finished view.
    // Setting the view also shows the first state: the test of a new window finds its buttons
    // filled in without any further call.
    WebUpdateFormControllerTest() { controller.SetView(&view); }

    // Brings the controller into a running download by the same steps a user takes. Clearing the
    // calls drops "reset" and "run", so a test sees what follows the start; messages and status
    // text are left as they are.
    void StartRun() {
        controller.ShowCheckResult(true, "1.26");
        controller.PerformUpdateButtonClick();
        view.calls.clear();
    }

    // Declared before the view, which takes a reference to it. Members are built in this order and
    // destroyed in reverse, so the reference stays valid throughout.
    Update::WebUpdateFormController controller{"Corvane"};
    RecordingView view{controller};
    Testing::ScriptedPresenter messages;
};

TEST_F(WebUpdateFormControllerTest, ANewWindowShowsTheRunningVersionAndNoNewerOne) {
    EXPECT_EQ(controller.ProductName(), "Corvane");
    EXPECT_EQ(controller.CurrentVersion(), CORVANE_TEST_VERSION);
    EXPECT_EQ(controller.NewVersionStatus(), "No new version is available");
    EXPECT_EQ(controller.NewVersion(), "");
    EXPECT_EQ(view.buttons, "--X");
    EXPECT_FALSE(controller.NewVersionAvailable() || controller.UpdateRunning() || controller.Installing());
}

TEST_F(WebUpdateFormControllerTest, AFoundVersionShowsAsMajorDotTwoDigitMinor) {
    for (auto [offered, shown] : {std::pair{"1.3", "1.03"}, std::pair{"2.5.0.0", "2.05"}, std::pair{"1.26", "1.26"}}) {
        SCOPED_TRACE(offered);
        controller.ShowCheckResult(true, offered);
        EXPECT_EQ(controller.NewVersionStatus(), "A new version is available:");
        EXPECT_EQ(controller.NewVersion(), shown);
        EXPECT_EQ(view.buttons, "U-X");
    }
    // A later check that finds nothing newer withdraws the earlier offer, and the version passed
    // with it is not shown.
    controller.ShowCheckResult(false, "1.25");
    EXPECT_EQ(controller.NewVersionStatus(), "No new version is available");
    EXPECT_EQ(controller.NewVersion(), "");
    EXPECT_EQ(view.buttons, "--X");
}

TEST_F(WebUpdateFormControllerTest, UpdateRunsWithOnlyCancelEnabledUntilTheDownloadIsCompleteAndThenInstallsIt) {
    controller.ShowCheckResult(true, "1.26");
    controller.PerformUpdateButtonClick();
    EXPECT_EQ(view.buttons, "-C-");
    EXPECT_TRUE(controller.UpdateRunning());
    EXPECT_EQ(view.calls, (std::vector<std::string>{"reset", "run"}));

    // 50 of 200 bytes, hence the "position 25" expected below.
    controller.WebUpdateFileProgress("C:\\Temp\\corvane_setup.exe", 200, 50);
    // The end of the download closes the progress first and then asks for the installation. From
    // here the state is installing, no longer running, and it stays so until an outcome is
    // reported.
    controller.WebUpdateDownloaded();
    EXPECT_EQ(view.buttons, "---") << "nothing to press while the download is verified and started";
    EXPECT_EQ(view.statusText, "");
    EXPECT_FALSE(controller.UpdateRunning());
    EXPECT_TRUE(controller.Installing());
    EXPECT_EQ(view.calls, (std::vector<std::string>{"reset", "run", "position 25", "finish", "install"}));

    controller.WebUpdateSetupStarted();
    EXPECT_FALSE(controller.Installing()) << "the window may close";
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(WebUpdateFormControllerTest, CancelStopsTheDownloadAtOnceAndOnlyDuringIt) {
    controller.CancelButtonClick();
    EXPECT_TRUE(view.calls.empty()) << "Cancel outside a run does nothing";

    StartRun();
    controller.CancelButtonClick();
    // The run is told to stop before the bar is put away. The controller is back in its idle state
    // at once, without waiting for the run to answer.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"cancel", "finish"}));
    EXPECT_FALSE(controller.UpdateRunning());
    EXPECT_EQ(view.buttons, "U-X");
    EXPECT_EQ(view.statusText, "");
    EXPECT_TRUE(messages.Messages().empty()) << "a cancelled download is no failure";

    controller.PerformUpdateButtonClick();
    EXPECT_EQ(view.calls.back(), "run") << "a cancelled update can be started again";
}

TEST_F(WebUpdateFormControllerTest, AFailedDownloadIsShownAndEndsTheRun) {
    StartRun();
    // The second argument is the code that appears in the message; the third is the status, which
    // decides whether a message is shown at all.
    controller.WebUpdateFailed("Unable to download \"corvane_setup.exe\": Connection refused", 1, 1);
    EXPECT_EQ(view.buttons, "U-X");
    EXPECT_FALSE(controller.UpdateRunning());
    EXPECT_EQ(view.calls, (std::vector<std::string>{"finish"})) << "nothing installed";
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Unable to download \"corvane_setup.exe\": Connection refused, error code 1");
}

// Progress for the information file, or for a name like CorvaneSetup.exe, must leave both bar and
// status text untouched. For a setup file the percentage is cut off, not rounded: 200 of 300 is
// 66.67 and gives 66. The status text shows the name without its folder.
TEST_F(WebUpdateFormControllerTest, OnlySetupFilesMoveTheBarAndTheStatusBar) {
    StartRun();
    controller.WebUpdateFileProgress("C:\\Temp\\Corvane.inf", 100, 50);
    controller.WebUpdateFileProgress("C:\\Temp\\CorvaneSetup.exe", 100, 50);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(view.statusText, "");

    controller.WebUpdateFileProgress("C:\\Temp\\corvane_setup.exe", 300, 200);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"position 66"}));
    EXPECT_EQ(view.statusText, "Downloading file: corvane_setup.exe");
}

TEST_F(WebUpdateFormControllerTest, ADebianPackageMovesTheBarAsASetupProgramDoes) {
    StartRun();
    controller.WebUpdateFileProgress("/tmp/corvane-update-Ab12Cd/corvane_1.26_amd64.deb", 400, 100);
    // The partial file does not count as the package. Had it counted, 200 of 400 would have added
    // "position 50" and changed the status text.
    controller.WebUpdateFileProgress("/tmp/corvane-update-Ab12Cd/corvane_1.26_amd64.deb.part", 400, 200);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"position 25"}));
    EXPECT_EQ(view.statusText, "Downloading file: corvane_1.26_amd64.deb");
}

TEST_F(WebUpdateFormControllerTest, ANewerVersionWithoutADownloadHereOffersNoUpdateButSaysWhereToReadAboutIt) {
    EXPECT_EQ(controller.DownloadNote(), "");
    controller.ShowCheckResult(true, "1.3");
    EXPECT_TRUE(controller.UpdateShown());
    // Comes after the check result, whose version the note quotes as 1.03. It takes back the offer
    // to update but leaves the news that a newer version exists.
    controller.ShowNoDownloadForThisSystem("https://www.quillfen.example");
    EXPECT_FALSE(controller.UpdateShown());
    EXPECT_EQ(view.buttons, "--X");
    EXPECT_EQ(controller.NewVersionStatus(), "A new version is available:");
    EXPECT_EQ(controller.DownloadNote(), "Version 1.03 is available, but not yet as a Debian package for Linux. "
                                         "Read about it at https://www.quillfen.example.");
    // The click is refused by the controller itself, so a press that arrives although the button
    // is not offered still starts nothing.
    controller.PerformUpdateButtonClick();
    EXPECT_TRUE(view.calls.empty()) << "no run without a download";
    EXPECT_FALSE(controller.UpdateRunning());

    // The next check's answer replaces the note.
    controller.ShowCheckResult(true, "1.26");
    EXPECT_EQ(controller.DownloadNote(), "");
    EXPECT_TRUE(controller.UpdateShown());
    EXPECT_EQ(view.buttons, "U-X");
}

// Goes through both ends of an installation. Once the installer has started, Cancel has no effect
// and the buttons stay off; a failure and a success each bring back Update and Close and leave one
// message.
TEST_F(WebUpdateFormControllerTest, InstallingThePackageLeavesNoButtonUntilTheInstallerEnds) {
    StartRun();
    controller.WebUpdateDownloaded();
    controller.WebUpdateInstallStarted("corvane_1.26_amd64.deb");
    EXPECT_EQ(view.buttons, "---");
    EXPECT_EQ(view.statusText, "Installing corvane_1.26_amd64.deb...");
    EXPECT_TRUE(controller.Installing());
    view.calls.clear();
    controller.CancelButtonClick();
    EXPECT_TRUE(view.calls.empty()) << "the installer is not stopped halfway";

    controller.WebUpdateFailed("Unable to install \"corvane_1.26_amd64.deb\": refused", 7, 255);
    EXPECT_EQ(view.buttons, "U-X");
    EXPECT_EQ(view.statusText, "");
    EXPECT_FALSE(controller.Installing());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Error);

    // Enters the installing state a second time after the failure, without a new click, to reach
    // the successful outcome. The version in its message is the one offered in StartRun.
    controller.WebUpdateDownloaded();
    controller.WebUpdateInstallStarted("corvane_1.26_amd64.deb");
    controller.WebUpdateInstalled();
    EXPECT_FALSE(controller.Installing());
    EXPECT_EQ(view.buttons, "U-X");
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[1].kind, App::MessageKind::Information);
    EXPECT_EQ(messages.Messages()[1].text, "Corvane 1.26 is installed. It starts the next time you start Corvane.");
}

TEST_F(WebUpdateFormControllerTest, APackageLeftForTheUserComesWithTheCommandThatInstallsIt) {
    StartRun();
    controller.WebUpdateDownloaded();
    // An empty second argument means the folder was opened; otherwise it holds the reason why not,
    // which becomes part of the message. In both cases the installation counts as over and the
    // user gets the command.
    controller.WebUpdatePackageReady("/tmp/corvane-update-Ab12Cd/corvane_1.26_amd64.deb", "");
    EXPECT_FALSE(controller.Installing());
    EXPECT_EQ(view.buttons, "U-X");
    // The space in this path makes quotes necessary in the command. The path above has none and
    // appears without them.
    controller.WebUpdatePackageReady("/home/ann/my temp/corvane-update-Ab12Cd/corvane_1.26_amd64.deb",
                                     "xdg-open was not found on the PATH.");
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[0].text,
              "The verified package is in the folder that has been opened, /tmp/corvane-update-Ab12Cd.\n\n"
              "Install it as an administrator with:\n\n"
              "sudo apt-get install /tmp/corvane-update-Ab12Cd/corvane_1.26_amd64.deb");
    EXPECT_EQ(messages.Messages()[1].text,
              "The verified package is in /home/ann/my temp/corvane-update-Ab12Cd. The folder could not be opened: "
              "xdg-open was not found on the PATH.\n\n"
              "Install it as an administrator with:\n\n"
              "sudo apt-get install '/home/ann/my temp/corvane-update-Ab12Cd/corvane_1.26_amd64.deb'");
}

// The installer's arguments are a list, so the path stays one argument despite its space and
// apostrophe, and being absolute it starts with a slash and cannot pass for an option. The manual
// command is meant for a shell: single quotes keep $(id) from being run, and an apostrophe is
// written by closing the quotes, adding an escaped one and opening them again.
TEST(PackageInstall, TheInstallerGetsTheAbsolutePathAsOneArgumentAndTheManualCommandIsQuoted) {
    EXPECT_EQ(Update::PackageInstallArguments("/tmp/x/-y it's.deb"),
              (std::vector<std::string>{"/usr/bin/apt-get", "install", "--yes", "/tmp/x/-y it's.deb"}));
    EXPECT_EQ(Update::ManualInstallCommand("/tmp/x/it's $(id).deb"), "sudo apt-get install '/tmp/x/it'\\''s $(id).deb'");
    EXPECT_EQ(Update::ManualInstallCommand("/tmp/x/corvane_2.0_amd64.deb"), "sudo apt-get install /tmp/x/corvane_2.0_amd64.deb");
}

// A size of 0 gives no percentage to work out, so the bar stays at 0 even when 10 bytes have
// arrived. The status text still names the file.
TEST_F(WebUpdateFormControllerTest, AProgressReportWithSizeZeroShowsNoProgress) {
    StartRun();
    controller.WebUpdateFileProgress("C:\\Temp\\setup.exe", 0, 0);
    controller.WebUpdateFileProgress("C:\\Temp\\setup.exe", 0, 10);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"position 0", "position 0"}));
    EXPECT_EQ(view.statusText, "Downloading file: setup.exe");
}

// Six failures, but three messages: some statuses end the run silently. 1 and 255 are among those
// that speak up, as the tests above show. Each round can start a new run because the one before
// has ended.
TEST_F(WebUpdateFormControllerTest, ErrorStatusesAreShownWithTheirCode) {
    for (int status : {0, 3, 254, 1, 2, 255}) {
        StartRun();
        controller.WebUpdateFailed("Unable to download", 4, status);
        EXPECT_FALSE(controller.UpdateRunning()) << "status " << status << " ends the run all the same";
    }
    ASSERT_EQ(messages.Messages().size(), 3u);
    for (const auto& message : messages.Messages()) {
        EXPECT_EQ(message.kind, App::MessageKind::Error);
        EXPECT_EQ(message.text, "Unable to download, error code 4");
        EXPECT_EQ(message.buttons, App::mbOK);
    }
}

// The list is cut at the entry of the running version, so the user sees just what is newer. A text
// that arrives during a run is ignored: the 98.0 lines stay and 99.0 never appears.
TEST_F(WebUpdateFormControllerTest, WhatsNewIsFilteredAndLeftAloneDuringARun) {
    const std::vector<std::string> text{"Version: 98.0", "New.", "Version: " CORVANE_TEST_VERSION, "Old."};
    controller.WebUpdateDownloadedWhatsNew(text);
    EXPECT_EQ(view.whatsNew, (std::vector<std::string>{"Version: 98.0", "New."}));

    StartRun();
    controller.WebUpdateDownloadedWhatsNew({"Version: 99.0", "x", "Version: " CORVANE_TEST_VERSION, "y"});
    EXPECT_EQ(view.whatsNew, (std::vector<std::string>{"Version: 98.0", "New."}));
}

}  // namespace
