// The update check end to end: the update manager, the update window and its
// network component against a local HTTPS server, with a key pair and a CA
// made for the test. Setup programs start through a fake wine alone on the
// PATH, so "nothing run" is checked by its record.

#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTcpServer>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "app/settings.h"
#include "gui/main_form_factory.h"
#include "gui/qt/main_form.h"
#include "support/fake_handlers.h"
#include "support/qt/modal_dialogs.h"
#include "support/qt/qt_application.h"
#include "support/sandbox.h"
#include "support/scripted_presenter.h"
#include "update/qt/test_https_server.h"
#include "update/qt/web_update.h"
#include "update/qt/web_update_form.h"
#include "update/sha256.h"
#include "update/signing_key.h"
#include "update/update_info.h"
#include "update/web_update_manager.h"

namespace {

const std::string Folder = "/media/software/corvane/";
const std::string InformationPath = Folder + "Corvane.inf";
// The check before the window shows reads the system's CA certificates, which is slow on a busy machine.
constexpr int CheckTimeoutMs = 30000;

class ServerEnvironment : public ::testing::Environment {
public:
    void SetUp() override { server = std::make_unique<Testing::TestHttpsServer>(); }
    void TearDown() override { server.reset(); }
    static inline std::unique_ptr<Testing::TestHttpsServer> server;
};
::testing::Environment* const serverEnvironment = ::testing::AddGlobalTestEnvironment(new ServerEnvironment);

Testing::TestHttpsServer& Server() { return *ServerEnvironment::server; }

// Processes events until done() or the timeout; false on timeout.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Makes the real update window, trusting the test's key, and keeps what the
// test needs to see of it.
class TestUpdateWindows : public Update::UpdateWindowFactory {
public:
    TestUpdateWindows(const Update::Ed25519PublicKey& trusted, std::function<void(Update::TWebUpdateForm&)> prepare)
        : trusted_(trusted), prepare_(std::move(prepare)) {
        Update::SetUpdateWindowFactory(this);
    }
    ~TestUpdateWindows() override { Update::SetUpdateWindowFactory(nullptr); }

    std::unique_ptr<Update::UpdateWindow> CreateUpdateWindow(const std::string& productName) override {
        auto form = std::make_unique<Update::TWebUpdateForm>(nullptr, productName);
        form->WebUpdate().SetTrustedKeys({trusted_});
        // The request to close arrives through the event loop, possibly after this factory has gone.
        form->SetCloseApplication([closes = applicationCloses_] { ++*closes; });
        if (prepare_) prepare_(*form);
        return form;
    }

    int ApplicationCloses() const { return *applicationCloses_; }
    // Runs on every window made from now on, before its check.
    void Prepare(std::function<void(Update::TWebUpdateForm&)> prepare) { prepare_ = std::move(prepare); }

private:
    std::shared_ptr<int> applicationCloses_ = std::make_shared<int>(0);
    Update::Ed25519PublicKey trusted_;
    std::function<void(Update::TWebUpdateForm&)> prepare_;
};

template <class T>
T* Child(QWidget& form, const char* name) {
    T* child = form.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

QString LabelText(QWidget& form, const char* name) { return Child<QLabel>(form, name)->text(); }

class WebUpdateTest : public ::testing::Test {
public:
    WebUpdateTest() {
        Server().Clear();
        std::filesystem::create_directories(sandbox.Drive('D') / "Temp");
        setenv("TMPDIR", (sandbox.Drive('D') / "Temp").c_str(), 1);
        std::filesystem::copy_file(Server().CaFile(), sandbox.Drive('D') / "test-ca.pem");
        UseServer(Server().Address(), "D:\\test-ca.pem");
    }
    ~WebUpdateTest() override {
        unsetenv("TMPDIR");
        Testing::ExpectNoVisibleTopLevelWindow();
    }

    static void UseServer(const std::string& address, const std::string& caFile) {
        App::Settings settings;
        settings.WriteString("APPLICATION", "UpdateServer", address);
        settings.WriteString("APPLICATION", "UpdateCaCertificates", caFile);
    }

    // Publishes a release: its setup program, the signed update information and its signature.
    // (Public, with UseServer, for the tables of cases.)
    void Publish(const std::string& version, const std::string& setupName = "corvane_setup.exe",
                 const Testing::SigningKey* signer = nullptr) {
        release.Product = "Corvane";
        release.Version = version;
        release.ReleaseDate = "2026-12-16";
        release.SetupAddress = Server().Address() + Folder + setupName;
        release.SetupSize = setup.size();
        release.SetupSha256 = Update::Sha256Hex(setup);
        release.WhatsNew = {"Version: " + version, "Faster generation.", "Version: 1.25", "Lumbra windows."};
        const std::string text = Update::UpdateInfoText(release);
        Server().Publish(InformationPath, text);
        Server().Publish(InformationPath + ".sig", (signer ? *signer : key).Sign(text));
        Server().Publish(Folder + setupName, setup);
    }

    void RemoveTheSetupProgramsStarter() const { handlers.Remove("wine"); }
    void LimitCheckTime(int milliseconds) {
        windows.Prepare([milliseconds](Update::TWebUpdateForm& form) { form.WebUpdate().SetCheckTimeLimit(milliseconds); });
    }

protected:
    std::filesystem::path TempFolder() const { return sandbox.Drive('D') / "Temp"; }
    bool TempFolderIsEmpty() const { return std::filesystem::is_empty(TempFolder()); }

    // The user's check; answer plays the user on the update window once it shows.
    void CheckNowAndAnswer(std::function<void(Update::TWebUpdateForm&)> answer) {
        messages.Answer(App::idYes);
        Testing::WhenModalDialogShows([answer](QWidget* dialog) {
            auto* form = qobject_cast<Update::TWebUpdateForm*>(dialog);
            ASSERT_NE(form, nullptr);
            answer(*form);
            if (form->isVisible()) form->close();
        }, CheckTimeoutMs);
        Update::WebUpdateManager("Corvane").CheckNow();
    }

    // Presses Update and waits for the run's end (or for the window to close).
    static void RunUpdate(Update::TWebUpdateForm& form, std::function<void()> whileRunning = nullptr) {
        Child<QPushButton>(form, "PerformUpdateButton")->click();
        if (whileRunning) whileRunning();
        EXPECT_TRUE(WaitFor([&] { return !form.isVisible() || form.Controller().CloseEnabled(); }));
    }

    std::vector<std::string> ErrorTexts() const {
        std::vector<std::string> texts;
        for (const auto& message : messages.Messages())
            if (message.kind == App::MessageKind::Error) texts.push_back(message.text);
        return texts;
    }

    void ExpectNothingRun() const {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(handlers.Ran("wine"));
        EXPECT_TRUE(TempFolderIsEmpty()) << "a refused download is deleted";
    }

    Testing::Sandbox sandbox;
    Testing::FakeHandlers handlers{sandbox};
    Testing::ScriptedPresenter messages;
    Testing::SigningKey key;
    TestUpdateWindows windows{key.PublicKey(), nullptr};
    Update::UpdateInfo release;
    const std::string setup = std::string(300 * 1024, 'M') + "the new setup program";
};

TEST_F(WebUpdateTest, ANewerVersionIsShownFilteredAndItsVerifiedSetupProgramStarted) {
    Publish("2.5.0.0");
    std::filesystem::path started;
    CheckNowAndAnswer([&](Update::TWebUpdateForm& form) {
        EXPECT_EQ(form.windowTitle(), "Quillfen Web Update");
        EXPECT_EQ(LabelText(form, "ProductName"), "Corvane");
        EXPECT_EQ(LabelText(form, "CurrentVersionLabel"), "Current Version:");
        EXPECT_EQ(LabelText(form, "CurrentVersion"), CORVANE_TEST_VERSION);
        EXPECT_EQ(LabelText(form, "NewVersionStatus"), "A new version is available:");
        EXPECT_EQ(LabelText(form, "NewVersion"), "2.05");
        EXPECT_EQ(LabelText(form, "WhatsNewLabel"), "What's New:");
        EXPECT_EQ(Child<QPushButton>(form, "PerformUpdateButton")->geometry(), QRect(424, 114, 113, 36));
        EXPECT_TRUE(Child<QPushButton>(form, "PerformUpdateButton")->isEnabled());
        EXPECT_FALSE(Child<QPushButton>(form, "CancelButton")->isEnabled());
        EXPECT_TRUE(Child<QPushButton>(form, "CloseButton")->isEnabled());
        QTextEdit* whatsNew = Child<QTextEdit>(form, "Log");
        EXPECT_EQ(whatsNew->toPlainText(), "Version: 2.5.0.0\nFaster generation.");
        EXPECT_EQ(whatsNew->lineWrapMode(), QTextEdit::WidgetWidth);
        RunUpdate(form);
    });
    ASSERT_EQ(messages.Messages().size(), 1u) << messages.Messages().back().text;
    EXPECT_EQ(messages.Messages()[0].text, "There is a new version available, would you like to see what's new?");

    const std::optional<std::string> record = handlers.WaitForRecord("wine");
    ASSERT_TRUE(record) << "the setup program was not started";
    const std::string opened = record->substr(record->find('[') + 1, record->find(']') - record->find('[') - 1);
    EXPECT_NE(record->find("]\n[/S]\n[/RESTART]\n"), std::string::npos) << "silent, then the new version starts: " << *record;
    EXPECT_EQ(std::filesystem::path(opened).parent_path().parent_path(), TempFolder());
    EXPECT_EQ(std::filesystem::path(opened).filename(), "corvane_setup.exe");
    EXPECT_EQ(Update::Sha256HexOfFile(opened), Update::Sha256Hex(setup)) << "the verified file is kept for the setup";
    EXPECT_TRUE(WaitFor([&] { return windows.ApplicationCloses() == 1; })) << "Corvane closes for the setup";
}

TEST_F(WebUpdateTest, NoNewerVersionIsReportedToTheUserOnlyAndNothingIsShown) {
    Publish(CORVANE_TEST_VERSION);
    Update::WebUpdateManager("Corvane").CheckNow();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "There are no updates available at the moment.");

    Utils::DateTime lastCheck = Utils::Now();
    Update::WebUpdateManager("Corvane").CheckScheduled(0, lastCheck);
    EXPECT_EQ(messages.Messages().size(), 1u);
}

TEST_F(WebUpdateTest, ABuildThatTrustsNoKeySaysUpdatesAreNotConfigured) {
    Publish("2.0");
    const TestUpdateWindows untrusting{key.PublicKey(), [](Update::TWebUpdateForm& form) {
                                           form.WebUpdate().SetTrustedKeys({});
                                       }};
    Utils::DateTime lastCheck = Utils::Now();
    Update::WebUpdateManager("Corvane").CheckScheduled(0, lastCheck);
    EXPECT_TRUE(messages.Messages().empty());

    // Asking the server would end in an error about the signature instead.
    Update::WebUpdateManager("Corvane").CheckNow();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Information);
    EXPECT_EQ(messages.Messages()[0].text, "Updates are not configured for this build.");
    ExpectNothingRun();
}

struct FailedCheck {
    const char* name;
    std::function<void(WebUpdateTest&)> arrange;
    const char* problem;  // part of the error the user sees
};

class FailedCheckTest : public WebUpdateTest, public ::testing::WithParamInterface<FailedCheck> {};

TEST_P(FailedCheckTest, IsAClearErrorForTheUserAndSilentOnSchedule) {
    GetParam().arrange(*this);
    Utils::DateTime lastCheck = Utils::Now();
    Update::WebUpdateManager("Corvane").CheckScheduled(0, lastCheck);
    EXPECT_TRUE(messages.Messages().empty());

    Update::WebUpdateManager("Corvane").CheckNow();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, App::MessageKind::Error);
    EXPECT_TRUE(messages.Messages()[0].text.starts_with("Unable to check for updates:\n\n"));
    EXPECT_NE(messages.Messages()[0].text.find(GetParam().problem), std::string::npos) << messages.Messages()[0].text;
    ExpectNothingRun();
}

// A rule for rules.json: the published file at path sent in ten pieces over about that many seconds.
std::string TrickleRule(const std::string& path, double seconds) {
    const auto size = std::filesystem::file_size(Server().Root() / path.substr(1));
    return "\"" + path + "\": {\"chunk\": " + std::to_string(std::max<std::uintmax_t>(1, size / 10)) +
           ", \"delay\": " + std::to_string(seconds / 10) + "}";
}

// Update information past the hard limit, served as rule says.
void PublishOversizedInformation(WebUpdateTest& test, const std::string& rule) {
    test.Publish("2.0");
    Server().Publish(InformationPath, std::string(Update::TWebUpdate::MaxInformationSize + 1, 'x'));
    if (!rule.empty()) Server().SetRules("{\"" + InformationPath + "\": " + rule + "}");
}

int ClosedPort() {
    QTcpServer probe;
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
                        test.Publish("2.0");
                        WebUpdateTest::UseServer("http://127.0.0.1:" + std::to_string(Server().Port()),
                                                 "D:\\test-ca.pem");
                    },
                    "does not use HTTPS"},
        FailedCheck{"RedirectToHttp",
                    [](WebUpdateTest& test) {
                        test.Publish("2.0");
                        Server().SetRules("{\"" + InformationPath + "\": {\"redirect\": \"http://127.0.0.1:" +
                                          std::to_string(Server().Port()) + InformationPath + "\"}}");
                    },
                    "redirected to an address that does not use HTTPS"},
        FailedCheck{"UntrustedCertificate",
                    [](WebUpdateTest& test) {
                        test.Publish("2.0");
                        WebUpdateTest::UseServer(Server().Address(), "");
                    },
                    "SSL handshake failed"},
        FailedCheck{"MissingSignature",
                    [](WebUpdateTest& test) {
                        test.Publish("2.0");
                        std::filesystem::remove(Server().Root() / (InformationPath.substr(1) + ".sig"));
                    },
                    "Corvane.inf.sig"},
        FailedCheck{"WrongSignature",
                    [](WebUpdateTest& test) {
                        const Testing::SigningKey stranger;
                        test.Publish("2.0", "corvane_setup.exe", &stranger);
                    },
                    "does not carry a valid signature"},
        FailedCheck{"TamperedInformation",
                    [](WebUpdateTest& test) {
                        test.Publish("2.0");
                        const auto file = Server().Root() / InformationPath.substr(1);
                        std::ifstream in(file, std::ios::binary);
                        std::string text(std::istreambuf_iterator<char>(in), {});
                        text.replace(text.find("Version=2.0"), 11, "Version=9.0");
                        std::ofstream(file, std::ios::binary) << text;
                    },
                    "does not carry a valid signature"},
        // However steadily the server sends, so that the transfer timeout never trips.
        FailedCheck{"InformationSlowerThanTheTimeLimit",
                    [](WebUpdateTest& test) {
                        test.Publish("2.0");
                        Server().SetRules("{" + TrickleRule(InformationPath, 6) + "}");
                        test.LimitCheckTime(2000);
                    },
                    "Corvane.inf\n\nThe server did not send the update information in time."},
        FailedCheck{"InformationAndSignatureTogetherSlowerThanTheTimeLimit",
                    [](WebUpdateTest& test) {
                        test.Publish("2.0");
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

struct RefusedRun {
    const char* name;
    std::function<void(const WebUpdateTest&)> arrange;
    const char* error;
};

class RefusedRunTest : public WebUpdateTest, public ::testing::WithParamInterface<RefusedRun> {};

TEST_P(RefusedRunTest, IsReportedWithItsCodeAndNothingRuns) {
    Publish("2.0");
    GetParam().arrange(*this);
    CheckNowAndAnswer([](Update::TWebUpdateForm& form) {
        RunUpdate(form);
        EXPECT_TRUE(form.isVisible()) << "the window stays open";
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
        RefusedRun{"TamperedSetupProgram",
                   [](const WebUpdateTest&) {
                       const auto file = Server().Root() / (Folder.substr(1) + "corvane_setup.exe");
                       std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(1000).put('X');
                   },
                   "\"corvane_setup.exe\" does not match the published checksum and was deleted, error code 5"},
        // The refusal's text outlives the run it ended (the sanitizer leg reads it).
        RefusedRun{"MoreThanTheSignedSize",
                   [](const WebUpdateTest&) {
                       const auto file = Server().Root() / (Folder.substr(1) + "corvane_setup.exe");
                       std::ofstream(file, std::ios::binary | std::ios::app) << std::string(200000, 'X');
                   },
                   "The downloaded \"corvane_setup.exe\" does not have the published size and was deleted"},
        RefusedRun{"TruncatedDownload",
                   [](const WebUpdateTest&) {
                       Server().SetRules("{\"" + Folder + "corvane_setup.exe\": {\"truncate\": 100000}}");
                   },
                   "Unable to download \"corvane_setup.exe\": "},
        RefusedRun{"RedirectToHttp",
                   [](const WebUpdateTest&) {
                       Server().SetRules("{\"" + Folder + "corvane_setup.exe\": {\"redirect\": \"http://127.0.0.1:" +
                                         std::to_string(Server().Port()) + Folder + "corvane_setup.exe\"}}");
                   },
                   "from an address that does not use HTTPS, error code 2"},
        RefusedRun{"SetupProgramCannotStart",
                   [](const WebUpdateTest& test) { test.RemoveTheSetupProgramsStarter(); },
                   "Unable to start \"corvane_setup.exe\": "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebUpdateTest, AStartedSetupProgramKeepsItsFolderUntilTheNextCheck) {
    Publish("2.0");
    CheckNowAndAnswer([](Update::TWebUpdateForm& form) { RunUpdate(form); });
    ASSERT_TRUE(handlers.WaitForRecord("wine"));
    EXPECT_FALSE(TempFolderIsEmpty()) << "the setup program runs from its folder";

    Publish(CORVANE_TEST_VERSION);
    Update::WebUpdateManager("Corvane").CheckNow();
    EXPECT_TRUE(TempFolderIsEmpty());
}

TEST_F(WebUpdateTest, ARedirectToAnotherHttpsAddressIsFollowed) {
    Publish("2.0");
    Server().Publish(Folder + "mirror/corvane_setup.exe", setup);
    Server().SetRules("{\"" + Folder + "corvane_setup.exe\": {\"redirect\": \"" + Server().Address() + Folder +
                      "mirror/corvane_setup.exe\"}}");
    CheckNowAndAnswer([](Update::TWebUpdateForm& form) { RunUpdate(form); });
    EXPECT_TRUE(ErrorTexts().empty());
    EXPECT_TRUE(handlers.WaitForRecord("wine"));
}

TEST_F(WebUpdateTest, CancelStopsTheDownloadAndDeletesIt) {
    Publish("2.0");
    Server().SetRules("{\"" + Folder + "corvane_setup.exe\": {\"chunk\": 4096, \"delay\": 0.05}}");
    CheckNowAndAnswer([](Update::TWebUpdateForm& form) {
        RunUpdate(form, [&form] {
            ASSERT_TRUE(WaitFor([&] { return Child<QProgressBar>(form, "ProgressBar")->value() > 0; }));
            EXPECT_TRUE(Child<QPushButton>(form, "CancelButton")->isEnabled());
            Child<QPushButton>(form, "CancelButton")->click();
        });
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(Child<QPushButton>(form, "CloseButton")->isEnabled());
        EXPECT_FALSE(Child<QPushButton>(form, "CancelButton")->isEnabled());
    });
    EXPECT_TRUE(ErrorTexts().empty());
    ExpectNothingRun();
}

TEST_F(WebUpdateTest, OnlySetupFilesMoveTheProgressAndStatusBars) {
    for (const std::string name : {"corvane_setup.exe", "corvane-2.0.exe"}) {
        SCOPED_TRACE(name);
        Server().Clear();
        Publish("2.0", name);
        Server().SetRules("{\"" + Folder + name + "\": {\"chunk\": 16384, \"delay\": 0.03}}");
        handlers.Forget("wine");
        std::vector<std::pair<int, QString>> shown;
        bool onUserInterfaceThread = true;
        CheckNowAndAnswer([&](Update::TWebUpdateForm& form) {
            // Connected after the window's own handler, so it sees what the handler showed.
            QObject::connect(&form.WebUpdate(), &Update::TWebUpdate::FileProgress, &form, [&] {
                onUserInterfaceThread = onUserInterfaceThread && QThread::currentThread() == qApp->thread();
                shown.emplace_back(Child<QProgressBar>(form, "ProgressBar")->value(),
                                   Child<QStatusBar>(form, "StatusBar")->currentMessage());
            });
            RunUpdate(form);
        });
        ASSERT_GE(shown.size(), 2u);
        EXPECT_TRUE(onUserInterfaceThread);
        if (name.find("setup") != std::string::npos) {
            EXPECT_EQ(shown.back(), std::make_pair(100, QString("Downloading file: corvane_setup.exe")));
            EXPECT_LT(shown.front().first, 100);
        } else {
            for (const auto& [position, status] : shown) EXPECT_EQ(std::make_pair(position, status), std::make_pair(0, QString()));
        }
        EXPECT_TRUE(handlers.WaitForRecord("wine")) << "the download itself is not affected";
    }
}

// The desktop program's own event loop runs, as when the user closes the
// window: the program must end, and nothing may appear after its window.
TEST_F(WebUpdateTest, ClosingTheMainWindowDuringACheckEndsTheCheckAndTheProgram) {
    Publish("2.0");
    // About fifteen seconds for the update information.
    Server().SetRules("{\"" + InformationPath + "\": {\"chunk\": 32, \"delay\": 0.4}}");
    App::Settings().WriteInteger("APPLICATION", "UpdateCheckFrequency", 0);
    const std::vector<std::pair<const char*, std::function<void(Gui::TMainForm&)>>> checks = {
        {"the user's check",
         [](Gui::TMainForm& form) {
             for (QAction* item : form.HelpMenu()->actions())
                 if (item->text().remove('&') == "Check For Updates") item->trigger();
         }},
        {"the scheduled check", [](Gui::TMainForm&) {}},  // the start-up timer's, a second after start
    };
    for (const auto& [name, check] : checks) {
        SCOPED_TRACE(name);
        const std::size_t shownBefore = messages.Messages().size();
        Gui::TMainForm form;
        Gui::CreateMainFormController(form);
        form.show();
        bool watchdogFired = false;
        QTimer::singleShot(0, &form, [&form, &check] { check(form); });
        QTimer::singleShot(2500, &form, [&form] { form.close(); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            watchdogFired = true;
            QApplication::closeAllWindows();
            QCoreApplication::exit(1);
        });
        watchdog.start(CheckTimeoutMs);
        QElapsedTimer running;
        running.start();
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_FALSE(watchdogFired) << "the program went on after its window closed";
        EXPECT_LT(running.elapsed(), 10000) << "the check went on after the window closed";
        EXPECT_EQ(messages.Messages().size(), shownBefore) << messages.Messages().back().text;
    }
}

}  // namespace
