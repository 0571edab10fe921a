// The update check end to end: the update manager, the update window and its
// network component against a local HTTPS server, with a key pair and a CA
// made for the test. The server publishes a Windows setup program and a
// Debian package; this Linux build must only ever fetch the package and hand
// it to a fake pkexec, alone on the PATH with a fake wine and xdg-open, so
// "nothing run" is checked by their records.

#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTcpServer>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "app/settings/settings.h"
#include "gui/main_window/main_form_factory.h"
#include "gui/qt/main_window/main_form.h"
#include "support/fake_handlers.h"
#include "support/qt/modal_dialogs.h"
#include "support/qt/qt_application.h"
#include "support/sandbox.h"
#include "support/scripted_presenter.h"
#include "update/qt/desktop_update_windows.h"
#include "update/qt/test_https_server.h"
#include "update/qt/web_update.h"
#include "update/qt/web_update_form.h"
#include "update/scheduled_update_checks.h"
#include "update/sha256.h"
#include "update/signing_key.h"
#include "update/update_info.h"
#include "update/web_update_manager.h"

namespace {

// Starts and ends with a slash, so it can follow the server address directly. For a file under the
// server's root the first slash has to go, because joining a path with an absolute one discards
// the left side.
const std::string Folder = "/media/software/corvane/";
const std::string InformationPath = Folder + "Corvane.inf";
// The check before the window shows reads the system's CA certificates, which is slow on a busy machine.
constexpr int CheckTimeoutMs = 30000;

// One server is shared by the whole program, since making certificates and starting it takes time.
// It is made before the first test and stopped after the last one, while the program is still
// fully alive. GoogleTest owns and deletes the registered environment.
class ServerEnvironment : public ::testing::Environment {
public:
    void SetUp() override { server = std::make_unique<Testing::TestHttpsServer>(); }
    void TearDown() override { server.reset(); }
    static inline std::unique_ptr<Testing::TestHttpsServer> server;
};
::testing::Environment* const serverEnvironment = ::testing::AddGlobalTestEnvironment(new ServerEnvironment);

// Usable only between SetUp and TearDown. The tables of cases are built before that, so they call
// this inside their lambdas and not while the rows are being made.
Testing::TestHttpsServer& Server() { return *ServerEnvironment::server; }

// Processes events until done() or the timeout; false on timeout.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
    // The condition is tested before the clock, so one that already holds succeeds without any
    // event being processed. The deadline is looked at only between rounds: a handler that opens a
    // modal window keeps processEvents from returning until that window's loop ends.
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Makes the desktop program's update window, trusting the test's key, and
// keeps what the test needs to see of it.
class TestUpdateWindows : public Update::DesktopUpdateWindowFactory {
public:
    TestUpdateWindows(const Update::Ed25519PublicKey& trusted, std::function<void(Update::TWebUpdateForm&)> prepare)
        : trusted_(trusted), prepare_(std::move(prepare)) {
        // There is one factory at a time for the whole program, and the latest object made takes
        // the place. The destructor leaves none installed; it does not bring back an earlier one.
        Update::SetUpdateWindowFactory(this);
    }
    ~TestUpdateWindows() override { Update::SetUpdateWindowFactory(nullptr); }

    std::unique_ptr<Update::UpdateWindow> CreateUpdateWindow(const std::string& productName,
                                                             Update::UpdateWindow::Observer& observer) override {
        // Calls the base class's version, so the tests run the program's own window and network
        // code. What differs is the trusted key, the action for closing the application and
        // whatever prepare_ changes.
        std::unique_ptr<Update::UpdateWindow> window = DesktopUpdateWindowFactory::CreateUpdateWindow(productName, observer);
        auto* form = dynamic_cast<Update::TWebUpdateForm*>(window.get());
        form->WebUpdate().SetTrustedKeys({trusted_});
        // The request to close arrives through the event loop, possibly after this factory has gone.
        form->SetCloseApplication([closes = applicationCloses_] { ++*closes; });
        // Runs last so that a test can override what was set above, as the one that empties the
        // list of trusted keys does.
        if (prepare_) prepare_(*form);
        return window;
    }

    int ApplicationCloses() const { return *applicationCloses_; }
    // Runs on every window made from now on, before its check.
    void Prepare(std::function<void(Update::TWebUpdateForm&)> prepare) { prepare_ = std::move(prepare); }

private:
    // Shared with the callbacks, which hold their own reference, so a late request to close still
    // has a counter to add to.
    std::shared_ptr<int> applicationCloses_ = std::make_shared<int>(0);
    Update::Ed25519PublicKey trusted_;
    std::function<void(Update::TWebUpdateForm&)> prepare_;
};

// Finds a widget by type and object name at any depth below form. A wrong name or type is recorded
// as a failure that gives the name, which tells more than the null pointer returned with it.
template <class T>
T* Child(QWidget& form, const char* name) {
    T* child = form.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

QString LabelText(QWidget& form, const char* name) { return Child<QLabel>(form, name)->text(); }

// The fixture for the end-to-end tests: each test gets fresh drives, fake handlers, a fresh
// signing key and an emptied server folder. A test publishes a release, may then spoil it or set
// rules, and runs a check to its end; the messages, the handlers' records and the server's request
// log tell what happened.
class WebUpdateTest : public ::testing::Test {
public:
    WebUpdateTest() {
        // The server outlives the test, so its folder still holds the last test's files. Clearing
        // it also removes the rules and the request log, which lie in the same folder.
        Server().Clear();
        std::filesystem::create_directories(sandbox.Drive('D') / "Temp");
        // Downloads go to the system's temporary folder, so this puts them on a sandbox drive
        // where a test can tell whether anything is left. The server chose its own folder earlier
        // and is not affected.
        setenv("TMPDIR", (sandbox.Drive('D') / "Temp").c_str(), 1);
        std::filesystem::copy_file(Server().CaFile(), sandbox.Drive('D') / "test-ca.pem");
        UseServer(Server().Address(), "D:\\test-ca.pem");
    }
    ~WebUpdateTest() override {
        // Done in the body, before the sandbox member removes the folder; otherwise the variable
        // would go on naming a folder that no longer exists.
        unsetenv("TMPDIR");
        Testing::ExpectNoVisibleTopLevelWindow();
    }

    // Both values go through the settings, where a check started later finds them, so a case can
    // replace what the constructor stored. The certificate file is given as a Windows path on a
    // sandbox drive.
    static void UseServer(const std::string& address, const std::string& caFile) {
        App::Settings settings;
        settings.WriteString("APPLICATION", "UpdateServer", address);
        settings.WriteString("APPLICATION", "UpdateCaCertificates", caFile);
    }

    // Publishes a release: its setup program, its Debian package unless
    // packageName is empty, the signed update information and its signature.
    // (Public, with UseServer, for the tables of cases.)
    void Publish(const std::string& version, const Testing::SigningKey* signer = nullptr,
                 const std::string& packageName = PackageName) {
        // The release is built in a member that lasts from call to call, so each field is set
        // again. Files published earlier stay on the server: a call without a package does not
        // delete a package already there.
        release.Product = "Corvane";
        release.Version = version;
        release.ReleaseDate = "2026-12-16";
        release.SetupAddress = Server().Address() + Folder + SetupName;
        release.SetupSize = setup.size();
        release.SetupSha256 = Update::Sha256Hex(setup);
        // Forgets the package of an earlier call, so that an empty packageName gives a release
        // with a setup program alone.
        release.DebianPackage.reset();
        if (!packageName.empty())
            release.DebianPackage = {Server().Address() + Folder + packageName, package.size(), Update::Sha256Hex(package)};
        // The list runs from the new version down to the one under test. The window should show
        // only what lies above the heading of the installed version, so the last two lines must
        // not appear.
        release.WhatsNew = {"Version: " + version, "Faster generation.", "Version: " CORVANE_TEST_VERSION,
                            "Lumbra windows."};
        const std::string text = Update::UpdateInfoText(release);
        Server().Publish(InformationPath, text);
        // The signature covers exactly the bytes published above. Cases that change the
        // information file afterwards therefore leave a signature that no longer fits, and those
        // that pass a signer get a sound signature from a key the window does not trust.
        Server().Publish(InformationPath + ".sig", (signer ? *signer : key).Sign(text));
        Server().Publish(Folder + SetupName, setup);
        if (!packageName.empty()) Server().Publish(Folder + packageName, package);
    }

    static inline const std::string SetupName = "corvane_setup.exe";
    static inline const std::string PackageName = "corvane_2.0_amd64.deb";
    // The leading slash is cut off to stay below the server's folder, which gives
    // media/software/corvane/corvane_2.0_amd64.deb under the root.
    static std::filesystem::path PublishedPackage() { return Server().Root() / (Folder.substr(1) + PackageName); }

    void RefuseTheInstallation() const { handlers.Fail("pkexec", 126); }
    void LimitCheckTime(int milliseconds) {
        // Takes effect on windows made after this call, so it has to come before the check. It
        // replaces any earlier preparation. The number is captured by value, as the lambda runs
        // after this method has returned.
        windows.Prepare([milliseconds](Update::TWebUpdateForm& form) { form.WebUpdate().SetCheckTimeLimit(milliseconds); });
    }

protected:
    std::filesystem::path TempFolder() const { return sandbox.Drive('D') / "Temp"; }
    bool TempFolderIsEmpty() const { return std::filesystem::is_empty(TempFolder()); }

    // The user's check, to its end.
    static void CheckNow() {
        // The manager has to live until the check is over, so the wait is done here and not left
        // to the caller. A check still running at the time limit counts as a failure, and leaving
        // the method then destroys the manager.
        Update::WebUpdateManager manager("Corvane");
        manager.CheckNow();
        EXPECT_TRUE(WaitFor([&] { return !manager.Running(); }, std::chrono::milliseconds(CheckTimeoutMs)));
    }
    // The scheduled check when it is always due, to its end.
    static void CheckScheduled() {
        Update::WebUpdateManager manager("Corvane");
        // A check made just now is the hardest case for a schedule; frequency 0 is due all the
        // same.
        Utils::DateTime lastCheck = Utils::Now();
        manager.CheckScheduled(0, lastCheck);
        EXPECT_TRUE(WaitFor([&] { return !manager.Running(); }, std::chrono::milliseconds(CheckTimeoutMs)));
    }

    // The user's check; answer plays the user on the update window once it shows.
    void CheckNowAndAnswer(std::function<void(Update::TWebUpdateForm&)> answer) {
        // The answer and the dialog watcher are set up first, because CheckNow returns only when
        // the check is over, the update window included. The Yes goes to the question whether to
        // see what's new, and the window opens after it.
        messages.Answer(App::idYes);
        Testing::WhenModalDialogShows([answer](QWidget* dialog) {
            // The manager deletes the window once it has closed, which may be during answer.
            const QPointer<Update::TWebUpdateForm> form = qobject_cast<Update::TWebUpdateForm*>(dialog);
            ASSERT_NE(form, nullptr);
            answer(*form);
            // The pointer turns null if the window was deleted while answer ran. A window still
            // open is closed here, since the check would otherwise run on until the time limit.
            if (form && form->isVisible()) form->close();
        }, CheckTimeoutMs);
        CheckNow();
    }

    // Presses Update and waits for the run's end (or for the window to close).
    static void RunUpdate(Update::TWebUpdateForm& form, std::function<void()> whileRunning = nullptr) {
        // The window may close and be deleted during the wait, so the condition tests the guarded
        // pointer before it touches the window. While a run is going on closing is disabled or the
        // run is unfinished; CloseEnabled turning true marks the end for a window that stays.
        // whileRunning is called straight after the click, with no wait before it.
        const QPointer<Update::TWebUpdateForm> window(&form);
        Child<QPushButton>(form, "PerformUpdateButton")->click();
        if (whileRunning) whileRunning();
        EXPECT_TRUE(WaitFor([&] { return !window || !window->isVisible() || window->Controller().CloseEnabled(); }));
    }

    // Leaves out questions and information, so the question that opens the update window does not
    // count as an error.
    std::vector<std::string> ErrorTexts() const {
        std::vector<std::string> texts;
        for (const auto& message : messages.Messages())
            if (message.kind == App::MessageKind::Error) texts.push_back(message.text);
        return texts;
    }

    void ExpectNothingRun() const {
        // A handler runs as a separate process, and its record may appear a little later. Looking
        // at once could miss one that had just been started, so the method gives it 200
        // milliseconds first.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        for (const char* handler : {"wine", "pkexec", "xdg-open"}) EXPECT_FALSE(handlers.Ran(handler)) << handler;
        EXPECT_TRUE(TempFolderIsEmpty()) << "a refused download is deleted";
        // The request log reaches back to the start of the test, so this covers each check the
        // test has made.
        EXPECT_EQ(Server().Requests().find(SetupName), std::string::npos) << "a Linux build never fetches a setup program";
    }

    // The arguments the fake pkexec was given, one a line in brackets.
    std::string InstallerArguments() const {
        const std::optional<std::string> record = handlers.WaitForRecord("pkexec");
        // The first line of the record is not an argument and is skipped. For a record without a
        // line break, find gives npos, adding 1 wraps to 0 and the whole text is returned.
        return record ? record->substr(record->find('\n') + 1) : "(not run)";
    }

    // The order of the members matters. The handlers are built from the sandbox and the window
    // factory from the key, so those come first; destruction goes the other way, and the sandbox's
    // folders are removed last.
    Testing::Sandbox sandbox;
    Testing::FakeHandlers handlers{sandbox};
    Testing::ScriptedPresenter messages;
    Testing::SigningKey key;
    TestUpdateWindows windows{key.PublicKey(), nullptr};
    Update::UpdateInfo release;
    const std::string setup = std::string(300 * 1024, 'M') + "the new setup program";
    // 200 * 1024 + 22 = 204,822 bytes, enough to watch a download in progress: a rule with chunk
    // 4096 sends 51 pieces, one with 16384 sends 13. Content and size differ from the setup
    // program's, so mixing up the two would not pass the checks.
    const std::string package = std::string(200 * 1024, 'D') + "the new Debian package";
};

TEST_F(WebUpdateTest, ANewerVersionIsShownFilteredAndItsVerifiedPackageInstalled) {
    Publish("2.5.0.0");
    std::string installing;
    CheckNowAndAnswer([&](Update::TWebUpdateForm& form) {
        EXPECT_EQ(form.windowTitle(), "Quillfen Web Update");
        EXPECT_EQ(LabelText(form, "ProductName"), "Corvane");
        EXPECT_EQ(LabelText(form, "CurrentVersionLabel"), "Current Version:");
        EXPECT_EQ(LabelText(form, "CurrentVersion"), CORVANE_TEST_VERSION);
        EXPECT_EQ(LabelText(form, "NewVersionStatus"), "A new version is available:");
        EXPECT_EQ(LabelText(form, "NewVersion"), "2.05");
        EXPECT_EQ(LabelText(form, "WhatsNewLabel"), "What's New:");
        EXPECT_EQ(Child<QPushButton>(form, "PerformUpdateButton")->geometry(), QRect(424, 114, 113, 36));
        EXPECT_TRUE(Child<QPushButton>(form, "PerformUpdateButton")->isVisible());
        EXPECT_FALSE(Child<QLabel>(form, "DownloadNote")->isVisible());
        EXPECT_TRUE(Child<QPushButton>(form, "PerformUpdateButton")->isEnabled());
        EXPECT_FALSE(Child<QPushButton>(form, "CancelButton")->isEnabled());
        EXPECT_TRUE(Child<QPushButton>(form, "CloseButton")->isEnabled());
        QTextEdit* whatsNew = Child<QTextEdit>(form, "Log");
        // The published notes have four lines. The two from the installed version's heading on are
        // left out.
        EXPECT_EQ(whatsNew->toPlainText(), "Version: 2.5.0.0\nFaster generation.");
        EXPECT_EQ(whatsNew->lineWrapMode(), QTextEdit::WidgetWidth);
        // Connected before the update starts, so that the window is examined while the installer
        // is running. Its request to close must be ignored then. The status text is copied into a
        // string outside, because the window is gone when it is compared.
        QObject::connect(&form.WebUpdate(), &Update::TWebUpdate::installStarted, &form, [&] {
            installing = Child<QStatusBar>(form, "StatusBar")->currentMessage().toStdString();
            EXPECT_FALSE(Child<QPushButton>(form, "CloseButton")->isEnabled());
            form.close();
            EXPECT_TRUE(form.isVisible()) << "the window stays while the installer runs";
        });
        // CheckNowAndAnswer closes a window that is left open, which would hide one that failed to
        // close by itself. That is why the test waits for the closing here.
        const QPointer<Update::TWebUpdateForm> window(&form);
        RunUpdate(form);
        EXPECT_TRUE(WaitFor([&] { return !window || !window->isVisible(); }))
            << "the window closes once the package is installed";
    });
    EXPECT_EQ(installing, "Installing corvane_2.0_amd64.deb...");
    ASSERT_EQ(messages.Messages().size(), 2u) << messages.Messages().back().text;
    EXPECT_EQ(messages.Messages()[0].text, "There is a new version available, would you like to see what's new?");
    EXPECT_EQ(messages.Messages()[1].text, "Corvane 2.05 is installed. It starts the next time you start Corvane.");

    const std::string arguments = InstallerArguments();
    // The record has one argument a line, so the package path is followed by a bracket and a line
    // break; the 2 taken off the length removes them. Any further argument would end up in the
    // path and fail the comparison of the file name.
    const std::string prefix = "[/usr/bin/apt-get]\n[install]\n[--yes]\n[";
    ASSERT_TRUE(arguments.starts_with(prefix)) << arguments;
    const std::filesystem::path installed = arguments.substr(prefix.size(), arguments.size() - prefix.size() - 2);
    // Two levels up, because the package is downloaded into a folder of its own inside the
    // temporary folder.
    EXPECT_EQ(installed.parent_path().parent_path(), TempFolder());
    EXPECT_EQ(installed.filename(), "corvane_2.0_amd64.deb");
    EXPECT_EQ(windows.ApplicationCloses(), 0) << "the installed version starts next time";
    EXPECT_FALSE(handlers.Ran("wine"));
    EXPECT_EQ(Server().Requests().find(SetupName), std::string::npos) << Server().Requests();
    EXPECT_NE(Server().Requests().find(PackageName), std::string::npos) << Server().Requests();
    EXPECT_TRUE(WaitFor([&] { return TempFolderIsEmpty(); })) << "the package goes once it is installed";
}

TEST_F(WebUpdateTest, ANewerVersionWithOnlyASetupProgramOffersNoUpdateAndSaysWhereToReadAboutIt) {
    Publish("2.0", nullptr, "");
    CheckNowAndAnswer([&](Update::TWebUpdateForm& form) {
        EXPECT_EQ(LabelText(form, "NewVersionStatus"), "A new version is available:");
        EXPECT_EQ(LabelText(form, "NewVersion"), "2.00");
        // The button and the note exclude each other: with no package for this system there is
        // nothing to press, and the note takes the button's place.
        EXPECT_FALSE(Child<QPushButton>(form, "PerformUpdateButton")->isVisible());
        EXPECT_TRUE(Child<QLabel>(form, "DownloadNote")->isVisible());
        for (const char* button : {"CancelButton", "CloseButton"})
            EXPECT_FALSE(Child<QLabel>(form, "DownloadNote")->geometry().intersects(Child<QPushButton>(form, button)->geometry()))
                << "the note covers " << button;
        EXPECT_EQ(LabelText(form, "DownloadNote"), "Version 2.00 is available, but not yet as a Debian package for "
                                                   "Linux. Read about it at https://www.quillfen.example/downloads.");
        EXPECT_EQ(Child<QTextEdit>(form, "Log")->toPlainText(), "Version: 2.0\nFaster generation.");
        // Not even a run started another way downloads anything.
        form.StartUpdateRun();
        EXPECT_TRUE(WaitFor([&] { return !ErrorTexts().empty(); }));
    });
    // The run is refused before any download, so the only messages are the question and this
    // error.
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"No newer version for this system has been found to download, "
                                                     "error code 8"});
    EXPECT_EQ(messages.Messages().size(), 2u) << messages.Messages().back().text;
    ExpectNothingRun();
}

TEST_F(WebUpdateTest, NoNewerVersionIsReportedToTheUserOnlyAndNothingIsShown) {
    Publish(CORVANE_TEST_VERSION);
    CheckNow();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "There are no updates available at the moment.");

    // The count stays at one, which is the message from the user's check above; the scheduled
    // check adds none.
    CheckScheduled();
    EXPECT_EQ(messages.Messages().size(), 1u);
}

TEST_F(WebUpdateTest, ABuildThatTrustsNoKeySaysUpdatesAreNotConfigured) {
    Publish("2.0");
    // Takes the place of the fixture's factory for the rest of this test. The lambda runs after
    // the factory has set its trusted key, so the empty list is what the window ends up with. The
    // object needs a name to stay installed until the test ends.
    const TestUpdateWindows untrusting{key.PublicKey(), [](Update::TWebUpdateForm& form) {
                                           form.WebUpdate().SetTrustedKeys({});
                                       }};
    CheckScheduled();
    EXPECT_TRUE(messages.Messages().empty());

    // Asking the server would end in an error about the signature instead.
    CheckNow();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Information);
    EXPECT_EQ(messages.Messages()[0].text, "Updates are not configured for this build.");
    ExpectNothingRun();
}

// One way to make a check fail. arrange gets the fixture and may publish, spoil files, set rules
// or limit the time; it is not a member of the fixture, so it can use only the public part.
struct FailedCheck {
    const char* name;
    std::function<void(WebUpdateTest&)> arrange;
    const char* problem;  // part of the error the user sees
};

class FailedCheckTest : public WebUpdateTest, public ::testing::WithParamInterface<FailedCheck> {};

TEST_P(FailedCheckTest, IsAClearErrorForTheUserAndSilentOnSchedule) {
    GetParam().arrange(*this);
    // The scheduled check goes first because the list of messages only grows: it must still be
    // empty here, and the user's check must then add exactly one. Both checks meet the same
    // arranged failure.
    CheckScheduled();
    EXPECT_TRUE(messages.Messages().empty());

    CheckNow();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Error);
    EXPECT_TRUE(messages.Messages()[0].text.starts_with("Unable to check for updates:\n\n"));
    EXPECT_NE(messages.Messages()[0].text.find(GetParam().problem), std::string::npos) << messages.Messages()[0].text;
    ExpectNothingRun();
}

// A rule for rules.json: the published file at path sent in ten pieces over about that many seconds.
std::string TrickleRule(const std::string& path, double seconds) {
    // The file has to be published already, since its size is read here. The size is divided in
    // whole numbers, so a remainder makes one more short piece: 645 bytes over 6 seconds give a
    // chunk of 64 and a delay of 0.6, ten pieces and then 5 bytes. The lower bound of 1 keeps a
    // tiny file from getting a chunk of 0.
    const auto size = std::filesystem::file_size(Server().Root() / path.substr(1));
    return "\"" + path + "\": {\"chunk\": " + std::to_string(std::max<std::uintmax_t>(1, size / 10)) +
           ", \"delay\": " + std::to_string(seconds / 10) + "}";
}

// Update information past the hard limit, served as rule says.
void PublishOversizedInformation(WebUpdateTest& test, const std::string& rule) {
    // A proper release is published first and its information then replaced by one byte too many,
    // so the signature file exists but does not fit. Where the excess is noticed, the size error
    // has to come first. Where the server declares 1000 bytes, the client reads no more than that,
    // stays under the limit and fails on the signature.
    test.Publish("2.0");
    Server().Publish(InformationPath, std::string(Update::TWebUpdate::MaxInformationSize + 1, 'x'));
    if (!rule.empty()) Server().SetRules("{\"" + InformationPath + "\": " + rule + "}");
}

int ClosedPort() {
    QTcpServer probe;
    // No port is named, so the system picks a free one. The probe stops listening when it is
    // destroyed on return, which leaves a port number that refuses connections.
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedCheckTest,
    ::testing::Values(
        FailedCheck{"ServerUnreachable",
                    [](WebUpdateTest&) {
                        WebUpdateTest::UseServer("https://127.0.0.1:" + std::to_string(ClosedPort()), "D:\\test-ca.pem");
                    },
                    "Connection refused"},
        FailedCheck{"PlainHttpAddress",
                    [](WebUpdateTest& test) {
                        // The address names the port of the running server and the release is
                        // sound, so the scheme is the only reason to refuse.
                        test.Publish("2.0");
                        WebUpdateTest::UseServer("http://127.0.0.1:" + std::to_string(Server().Port()),
                                                 "D:\\test-ca.pem");
                    },
                    "does not use HTTPS"},
        FailedCheck{"RedirectToHttp",
                    [](WebUpdateTest& test) {
                        test.Publish("2.0");
                        // The first request is proper HTTPS and only the target of the redirect is
                        // not, so checking the configured address alone would let this through.
                        Server().SetRules("{\"" + InformationPath + "\": {\"redirect\": \"http://127.0.0.1:" +
                                          std::to_string(Server().Port()) + InformationPath + "\"}}");
                    },
                    "redirected to an address that does not use HTTPS"},
        FailedCheck{"UntrustedCertificate",
                    [](WebUpdateTest& test) {
                        test.Publish("2.0");
                        // The release is sound and the server is the right one, but the test's own
                        // CA is no longer named in the settings, so its certificate has no known
                        // issuer.
                        WebUpdateTest::UseServer(Server().Address(), "");
                    },
                    "SSL handshake failed"},
        FailedCheck{"MissingSignature",
                    [](WebUpdateTest& test) {
                        test.Publish("2.0");
                        // The information itself still arrives. The error has to name the
                        // signature file, the one that could not be fetched.
                        std::filesystem::remove(Server().Root() / (InformationPath.substr(1) + ".sig"));
                    },
                    "Corvane.inf.sig"},
        FailedCheck{"WrongSignature",
                    [](WebUpdateTest& test) {
                        // The signature is correct for the text, but the key is one the window was
                        // never told to trust.
                        const Testing::SigningKey stranger;
                        test.Publish("2.0", &stranger);
                    },
                    "does not carry a valid signature"},
        FailedCheck{"TamperedInformation",
                    [](WebUpdateTest& test) {
                        test.Publish("2.0");
                        const auto file = Server().Root() / InformationPath.substr(1);
                        std::ifstream in(file, std::ios::binary);
                        std::string text(std::istreambuf_iterator<char>(in), {});
                        // Both texts are 11 characters long, so the size stays the same and only
                        // the version rises. The heading in the notes is written with a colon and
                        // is not what find meets. The signature still belongs to the old text.
                        text.replace(text.find("Version=2.0"), 11, "Version=9.0");
                        std::ofstream(file, std::ios::binary) << text;
                    },
                    "does not carry a valid signature"},
        // However steadily the server sends, so that the transfer timeout never trips.
        FailedCheck{"InformationSlowerThanTheTimeLimit",
                    [](WebUpdateTest& test) {
                        test.Publish("2.0");
                        // Ten pieces, one every 0.6 seconds, against a limit of 2 seconds for the
                        // check. Publishing comes first because the rule is worked out from the
                        // file's size.
                        Server().SetRules("{" + TrickleRule(InformationPath, 6) + "}");
                        test.LimitCheckTime(2000);
                    },
                    "Corvane.inf\n\nThe server did not send the update information in time."},
        FailedCheck{"InformationAndSignatureTogetherSlowerThanTheTimeLimit",
                    [](WebUpdateTest& test) {
                        test.Publish("2.0");
                        // Each file alone takes about 2 seconds and would fit into the 3 allowed,
                        // but together they take about 4. The limit must therefore run across both
                        // requests, and it expires during the second, which is why the error names
                        // the signature file.
                        Server().SetRules("{" + TrickleRule(InformationPath, 2) + ", " +
                                          TrickleRule(InformationPath + ".sig", 2) + "}");
                        test.LimitCheckTime(3000);
                    },
                    "Corvane.inf.sig\n\nThe server did not send the update information in time."},
        FailedCheck{"InformationPastTheSizeLimit",
                    [](WebUpdateTest& test) { PublishOversizedInformation(test, ""); },
                    "The server sent more than an update information file holds."},
        FailedCheck{"InformationPastTheSizeLimitWithoutALength",
                    [](WebUpdateTest& test) { PublishOversizedInformation(test, "{\"length\": \"none\"}"); },
                    "The server sent more than an update information file holds."},
        FailedCheck{"InformationPastTheSizeLimitInChunks",
                    [](WebUpdateTest& test) { PublishOversizedInformation(test, "{\"length\": \"chunked\"}"); },
                    "The server sent more than an update information file holds."},
        FailedCheck{"InformationPastTheSizeLimitUnderASmallerLength",
                    [](WebUpdateTest& test) { PublishOversizedInformation(test, "{\"length\": 1000}"); },
                    "does not carry a valid signature"}),
    [](const auto& info) { return std::string(info.param.name); });

// One way to make an update run fail after a sound check. The information and its signature stay
// as published; only the package or the way it is served is changed, so the window opens and the
// trouble starts with the Update button.
struct RefusedRun {
    const char* name;
    std::function<void(const WebUpdateTest&)> arrange;
    const char* error;
};

class RefusedRunTest : public WebUpdateTest, public ::testing::WithParamInterface<RefusedRun> {};

TEST_P(RefusedRunTest, IsReportedWithItsCodeAndNothingRuns) {
    // Publishing comes first: the checksum and size are signed for the good package, and arrange
    // then spoils what the server sends.
    Publish("2.0");
    GetParam().arrange(*this);
    CheckNowAndAnswer([](Update::TWebUpdateForm& form) {
        RunUpdate(form);
        EXPECT_TRUE(form.isVisible()) << "the window stays open";
        // With the button enabled again the user can try once more without a new check.
        EXPECT_TRUE(Child<QPushButton>(form, "PerformUpdateButton")->isEnabled());
    });
    const std::vector<std::string> errors = ErrorTexts();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(GetParam().error), std::string::npos) << errors[0];
    ExpectNothingRun();
    EXPECT_EQ(windows.ApplicationCloses(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRunTest,
    ::testing::Values(
        RefusedRun{"TamperedPackage",
                   [](const WebUpdateTest&) {
                       // Opened for reading and writing, so the file is changed in place and not
                       // emptied. Byte 1000 lies in the run of D's; turning it into an X leaves
                       // the size at 204,822, and only the checksum can tell.
                       std::fstream(WebUpdateTest::PublishedPackage(), std::ios::in | std::ios::out | std::ios::binary)
                           .seekp(1000)
                           .put('X');
                   },
                   "\"corvane_2.0_amd64.deb\" does not match the published checksum and was deleted, error code 5"},
        // The refusal's text outlives the run it ended (the sanitizer leg reads it).
        RefusedRun{"MoreThanTheSignedSize",
                   [](const WebUpdateTest&) {
                       // The server now sends 404,822 bytes where 204,822 were signed, so the
                       // refusal is about the size and not the checksum.
                       std::ofstream(WebUpdateTest::PublishedPackage(), std::ios::binary | std::ios::app)
                           << std::string(200000, 'X');
                   },
                   "The downloaded \"corvane_2.0_amd64.deb\" does not have the published size and was deleted"},
        RefusedRun{"TruncatedDownload",
                   [](const WebUpdateTest&) {
                       // Only 100,000 of the 204,822 bytes are sent. This must be reported as a
                       // failed download, not as a package of the wrong size.
                       Server().SetRules("{\"" + Folder + WebUpdateTest::PackageName + "\": {\"truncate\": 100000}}");
                   },
                   "Unable to download \"corvane_2.0_amd64.deb\": "},
        RefusedRun{"RedirectToHttp",
                   [](const WebUpdateTest&) {
                       Server().SetRules("{\"" + Folder + WebUpdateTest::PackageName + "\": {\"redirect\": \"http://127.0.0.1:" +
                                         std::to_string(Server().Port()) + Folder + WebUpdateTest::PackageName + "\"}}");
                   },
                   "from an address that does not use HTTPS, error code 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebUpdateTest, AFailedInstallationIsReportedWithTheInstallersReasonAndTheWindowStays) {
    Publish("2.0");
    RefuseTheInstallation();
    CheckNowAndAnswer([](Update::TWebUpdateForm& form) {
        RunUpdate(form);
        // The installer's result is awaited separately, so that the state of the buttons is
        // examined only after the installation has been given up.
        EXPECT_TRUE(WaitFor([&] { return !form.Controller().Installing(); }));
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(Child<QPushButton>(form, "PerformUpdateButton")->isEnabled());
        EXPECT_TRUE(Child<QPushButton>(form, "CloseButton")->isEnabled());
    });
    // The error carries both the exit status of the fake pkexec and what it printed, so the user
    // sees the installer's own reason.
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"Unable to install \"corvane_2.0_amd64.deb\": pkexec apt-get install "
                                                     "ended with exit status 126 (pkexec: refused), error code 7"});
    EXPECT_EQ(messages.Messages().size(), 2u) << "no word of success";
    EXPECT_TRUE(WaitFor([&] { return TempFolderIsEmpty(); }));
}

TEST_F(WebUpdateTest, WithoutPkexecThePackageWaitsInItsOpenedFolderUntilTheNextCheck) {
    Publish("2.0");
    handlers.Remove("pkexec");
    CheckNowAndAnswer([](Update::TWebUpdateForm& form) { RunUpdate(form); });
    const std::optional<std::string> opened = handlers.WaitForRecord("xdg-open");
    ASSERT_TRUE(opened) << "the folder was not opened";
    // Takes the text between the first pair of brackets in the record, which is the folder handed
    // to xdg-open.
    const std::string folder = opened->substr(opened->find('[') + 1, opened->find(']') - opened->find('[') - 1);
    EXPECT_EQ(std::filesystem::path(folder).parent_path(), TempFolder());
    const std::filesystem::path waiting = std::filesystem::path(folder) / "corvane_2.0_amd64.deb";
    // The package must still be there, and whole: in this case the user installs it by hand, so it
    // cannot be deleted when the window closes.
    EXPECT_EQ(Update::Sha256HexOfFile(waiting), Update::Sha256Hex(package));
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[1].text, "The verified package is in the folder that has been opened, " + folder +
                                               ".\n\nInstall it as an administrator with:\n\nsudo apt-get install " +
                                               waiting.string());
    EXPECT_FALSE(handlers.Ran("wine"));

    // Publishing the installed version makes the next check find nothing to download. An empty
    // folder afterwards therefore shows that the check itself removed the package left waiting.
    Publish(CORVANE_TEST_VERSION);
    CheckNow();
    EXPECT_TRUE(TempFolderIsEmpty());
}

TEST_F(WebUpdateTest, ARedirectToAnotherHttpsAddressIsFollowed) {
    Publish("2.0");
    // The signed information still names the first address. The package is accepted from the other
    // one because its size and checksum match.
    Server().Publish(Folder + "mirror/" + PackageName, package);
    Server().SetRules("{\"" + Folder + PackageName + "\": {\"redirect\": \"" + Server().Address() + Folder + "mirror/" +
                      PackageName + "\"}}");
    CheckNowAndAnswer([](Update::TWebUpdateForm& form) { RunUpdate(form); });
    EXPECT_TRUE(ErrorTexts().empty());
    EXPECT_TRUE(handlers.WaitForRecord("pkexec"));
}

TEST_F(WebUpdateTest, CancelStopsTheDownloadAndDeletesIt) {
    Publish("2.0");
    // 51 pieces with 0.05 seconds between them take about two and a half seconds, long enough to
    // press Cancel in the middle.
    Server().SetRules("{\"" + Folder + PackageName + "\": {\"chunk\": 4096, \"delay\": 0.05}}");
    CheckNowAndAnswer([this](Update::TWebUpdateForm& form) {
        RunUpdate(form, [&form] {
            // Waits for the first visible progress, so that Cancel meets a download that has
            // already written something. A failed ASSERT leaves only this lambda, and the rest of
            // the test goes on.
            ASSERT_TRUE(WaitFor([&] { return Child<QProgressBar>(form, "ProgressBar")->value() > 0; }));
            EXPECT_TRUE(Child<QPushButton>(form, "CancelButton")->isEnabled());
            Child<QPushButton>(form, "CancelButton")->click();
        });
        EXPECT_TRUE(TempFolderIsEmpty()) << "the part downloaded is deleted at once";
        // The length of the log is enough to compare, as the server adds to it with each request.
        // Events go on being processed for 300 milliseconds, which gives an unwanted retry the
        // chance to show itself.
        const std::size_t requests = Server().Requests().size();
        QTest::qWait(300);
        EXPECT_TRUE(TempFolderIsEmpty());
        EXPECT_EQ(Server().Requests().size(), requests) << "nothing downloaded again";
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(Child<QPushButton>(form, "CloseButton")->isEnabled());
        EXPECT_FALSE(Child<QPushButton>(form, "CancelButton")->isEnabled());
    });
    // Stopping on the user's own request is not an error, so nothing is reported.
    EXPECT_TRUE(ErrorTexts().empty());
    ExpectNothingRun();
}

TEST_F(WebUpdateTest, ThePackagesDownloadMovesTheProgressAndStatusBarsOnTheUserInterfaceThread) {
    Publish("2.0");
    Server().SetRules("{\"" + Folder + PackageName + "\": {\"chunk\": 16384, \"delay\": 0.03}}");
    std::vector<std::pair<int, QString>> shown;
    bool onUserInterfaceThread = true;
    CheckNowAndAnswer([&](Update::TWebUpdateForm& form) {
        // Connected after the window's own handler, so it sees what the handler showed.
        QObject::connect(&form.WebUpdate(), &Update::TWebUpdate::progress, &form, [&] {
            onUserInterfaceThread = onUserInterfaceThread && QThread::currentThread() == qApp->thread();
            shown.emplace_back(Child<QProgressBar>(form, "ProgressBar")->value(),
                               Child<QStatusBar>(form, "StatusBar")->currentMessage());
        });
        RunUpdate(form);
    });
    // 13 pieces should give several reports. Two or more, the first below 100 and the last at 100,
    // show that the bar moves during the download and does not just jump to the end.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_TRUE(onUserInterfaceThread);
    EXPECT_EQ(shown.back(), std::make_pair(100, QString("Downloading file: corvane_2.0_amd64.deb")));
    EXPECT_LT(shown.front().first, 100);
    EXPECT_TRUE(handlers.WaitForRecord("pkexec"));
}

// The desktop program as it runs: its main window, its update checks, its own
// event loop until the main window closes.
class DesktopProgramTest : public WebUpdateTest {
protected:
    // The base fixture's window factory and settings are already in place here. As the main window
    // looks the checks up through a global pointer, the destructor clears it before the member is
    // destroyed.
    DesktopProgramTest() { Gui::SetUpdateChecks(&checks); }
    ~DesktopProgramTest() override { Gui::SetUpdateChecks(nullptr); }

    // Runs the program with start (called once the loop runs) and step
    // (every 20 ms) until its main window closes; false when the program
    // did not end within CheckTimeoutMs, or took longer than 10 seconds.
    static bool RunProgram(const std::function<void(Gui::TMainForm&)>& start,
                           const std::function<void(Gui::TMainForm&)>& step) {
        Gui::TMainForm form;
        Gui::CreateMainFormController(form);
        form.show();
        // Queued with no delay, so start runs inside the event loop as a user's action would.
        // start and step are captured by reference, which works because exec returns before this
        // method does.
        QTimer::singleShot(0, &form, [&form, &start] { start(form); });
        QTimer stepper;
        QObject::connect(&stepper, &QTimer::timeout, &form, [&form, &step] { step(form); });
        stepper.start(20);
        bool watchdogFired = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // Keeps a hung program from blocking the whole test run. The windows are closed first so
        // that a modal one gives up its own loop. The flag is kept apart from the status because
        // closing the last window can end the loop with status 0.
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            watchdogFired = true;
            QApplication::closeAllWindows();
            QCoreApplication::exit(1);
        });
        watchdog.start(CheckTimeoutMs);
        QElapsedTimer running;
        running.start();
        const int status = QApplication::exec();
        EXPECT_EQ(status, 0);
        EXPECT_FALSE(watchdogFired) << "the program went on after its window closed";
        // The limit lies between the two outcomes: a check given up at once ends within a few
        // seconds, while one that waits for the slowed server takes longer than ten.
        EXPECT_LT(running.elapsed(), 10000) << "the check went on after the window closed";
        return status == 0 && !watchdogFired && running.elapsed() < 10000;
    }

    static void ChooseCheckForUpdates(Gui::TMainForm& form) {
        // The menu texts may hold an ampersand that marks the shortcut letter, so it is removed
        // before comparing.
        for (QAction* item : form.HelpMenu()->actions())
            if (item->text().remove('&') == "Check For Updates") item->trigger();
    }

    Update::ScheduledUpdateChecks checks;
};

TEST_F(DesktopProgramTest, ClosingTheMainWindowDuringACheckEndsTheCheckAndTheProgram) {
    Publish("2.0");
    // About fifteen seconds for the update information.
    Server().SetRules("{\"" + InformationPath + "\": {\"chunk\": 32, \"delay\": 0.4}}");
    // Makes the start-up check due in every run. In the run with the user's check it may come due
    // as well, while that check is still busy.
    App::Settings().WriteInteger("APPLICATION", "UpdateCheckFrequency", 0);
    const std::vector<std::pair<const char*, std::function<void(Gui::TMainForm&)>>> checks = {
        {"the user's check", ChooseCheckForUpdates},
        {"the scheduled check", [](Gui::TMainForm&) {}},  // the start-up timer's, a second after start
    };
    for (const auto& [name, check] : checks) {
        SCOPED_TRACE(name);
        // Log and messages carry over from one run to the next, so their lengths are noted and
        // only what is added later is judged.
        const std::size_t requestsBefore = Server().Requests().size();
        const std::size_t shownBefore = messages.Messages().size();
        QElapsedTimer sinceStart;
        sinceStart.start();
        EXPECT_TRUE(RunProgram(check, [&sinceStart](Gui::TMainForm& form) {
            // After 2.5 seconds the start-up timer has fired, and the information, which needs
            // about fifteen seconds, is still arriving. Either kind of check is thus caught in the
            // middle.
            if (sinceStart.elapsed() > 2500) form.close();
        }));
        EXPECT_NE(Server().Requests().find("Corvane.inf", requestsBefore), std::string::npos) << "no check ran";
        EXPECT_EQ(messages.Messages().size(), shownBefore) << messages.Messages().back().text;
    }
}

TEST_F(DesktopProgramTest, ClosingTheUpdateWindowOrTheProgramDuringTheDownloadStopsItAndDeletesIt) {
    Publish("2.0");
    // About ten seconds for the package.
    Server().SetRules("{\"" + Folder + PackageName + "\": {\"chunk\": 4096, \"delay\": 0.2}}");
    const std::vector<std::pair<const char*, std::function<void(Gui::TMainForm&, QWidget&)>>> closings = {
        {"the update window's close box", [](Gui::TMainForm&, QWidget& window) { window.close(); }},
        {"the main window", [](Gui::TMainForm& form, QWidget&) { form.close(); }},
    };
    for (const auto& [name, close] : closings) {
        SCOPED_TRACE(name);
        messages.Answer(App::idYes);
        bool closed = false;
        // Called every 20 milliseconds, this does at most one thing a call: wait for the update
        // window, press Update, wait for the first progress, then close in the way being tested.
        // After that it waits for the update window to go and closes the main window, which ends
        // the program.
        EXPECT_TRUE(RunProgram(ChooseCheckForUpdates, [&, close = close](Gui::TMainForm& form) {
            auto* window = qobject_cast<Update::TWebUpdateForm*>(QApplication::activeModalWidget());
            if (closed) {
                if (!window) form.close();
                return;
            }
            if (!window) return;
            // Pressed once only, because the run counts as running from then on and later calls
            // pass this test.
            if (!window->Controller().UpdateRunning()) return Child<QPushButton>(*window, "PerformUpdateButton")->click();
            if (Child<QProgressBar>(*window, "ProgressBar")->value() == 0) return;
            close(form, *window);
            closed = true;
        }));
        EXPECT_TRUE(closed);
        EXPECT_TRUE(ErrorTexts().empty());
        // Checked after each way of closing: with no error reported, an empty temporary folder
        // shows that the part already downloaded was deleted.
        ExpectNothingRun();
    }
}

}  // namespace
