#pragma once
// Update::TWebUpdate: the update window's network component. It reads the update
// information file and its signature from the maker's server, trusts the file
// only when one of the trusted keys signed its exact bytes, downloads what the
// file publishes for this system (the setup program on Windows, the Debian
// package on Linux) into a fresh temporary folder, checks its size and
// SHA-256 against the signed file, and only then starts the setup program
// with the desktop's "open", or hands the package to the system's package
// installer (package_install.h). A Linux build never starts a setup program.
//
// Transport: HTTPS only, with the peer's certificate checked against the
// system's CA certificates plus those of an optional extra file; a redirect is
// followed only to another HTTPS address. Everything runs on the thread that
// owns the component (Qt's network layer does the transfers in the
// background), so every signal arrives there: the user-interface thread.
//
// Signals during a run, in order: ProgressCancel and FileProgress as data
// arrives (ProgressCancel also every CancelQueryIntervalMs while the transfer
// stalls); for a failed transfer Status, then ThreadUpdateDone; for a
// complete one ThreadUpdateDone, AppRestart, and then either Status (the
// file is not the published one and is deleted, or it cannot be started) or
// SetupStarted. On Linux the last step is instead Status (the package is
// refused), InstallStarted and later InstallDone (after a Status when the
// installer failed), or PackageReady when there is no installer. Only a
// started setup program and a package left for the user keep their folder,
// until a later check (see RemoveEarlierSetupFolders).

#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>
#include <vector>

#include "update/update_failure.h"
#include "update/update_info.h"
#include "update/update_signature.h"

class QEventLoop;
class QFile;
class QNetworkReply;
class QProcess;
class QTemporaryDir;

namespace Update {

class TWebUpdate : public QObject {
    Q_OBJECT

public:
    static constexpr int TransferTimeoutMs = 30000;
    static constexpr int CancelQueryIntervalMs = 200;
    // The update information and its signature are small; more is refused.
    static constexpr qint64 MaxInformationSize = 1024 * 1024;
    // The most a check (the update information and its signature together)
    // may take, however steadily the server sends.
    static constexpr int CheckTimeLimitMs = 60000;

    explicit TWebUpdate(QObject* parent = nullptr);
    // Stops a run without signals and deletes its folder.
    ~TWebUpdate() override;

    // Settings, made before the first check.
    void SetProductName(const QString& productName);
    void SetURL(const QString& url);
    // A PEM file of CA certificates trusted besides the system's; empty for none.
    void SetCaCertificateFile(const QString& hostPath);
    void SetTrustedKeys(std::vector<Update::Ed25519PublicKey> keys);
    // False in a build that trusts no key (the default is the built-in ones):
    // no update information could be verified.
    bool HasTrustedKeys() const { return !trustedKeys_.empty(); }
    // Replaces CheckTimeLimitMs (tests).
    void SetCheckTimeLimit(int milliseconds) { checkTimeLimitMs_ = milliseconds; }

    // Reads and verifies the update information, letting the event loop run
    // while it waits. True when it offers a newer version than the running
    // one; DownloadedWhatsNew has then been signalled. On false, CheckStopped
    // says the program began to close meanwhile (its last window closed or
    // the application is quitting), and otherwise CheckError tells why the
    // check failed, or is empty when there is simply nothing newer.
    bool NewVersionAvailable();
    // The version the last verified update information offers.
    QString NewVersionInfo() const { return newVersionInfo_; }
    // False when the newer version found publishes nothing for this system.
    bool NewVersionDownloadable() const;
    QString CheckError() const { return checkError_; }
    bool CheckStopped() const { return programClosing_; }

    // Starts downloading this system's download of a newer version found by
    // NewVersionAvailable; returns at once.
    void DoThreadUpdate();
    // The flag the ProgressCancel handler sets to stop the run.
    bool Cancel = false;

signals:
    // fileName is the Windows path of the file being written; size its
    // published size, position the bytes received so far.
    void FileProgress(const QString& fileName, qint64 size, qint64 position);
    void ProgressCancel(bool& cancel);
    void Status(const QString& statusText, int errorCode, int statusCode);
    void ThreadUpdateDone();
    // allow (true on entry) decides whether the verified setup program is started.
    void AppRestart(bool& allow);
    void SetupStarted();
    void InstallStarted(const QString& fileName);
    void InstallDone(bool installed);
    // packagePath is the host path; openProblem is empty when its folder was opened.
    void PackageReady(const QString& packagePath, const QString& openProblem);
    void DownloadedWhatsNew(const QStringList& lines, int& result);

private:
    struct Fetched;
    struct Run;

    QNetworkReply* Get(const QUrl& url, const QSslConfiguration& tls);
    Fetched FetchSmallFile(const QUrl& url, const QSslConfiguration& tls);
    void StopCheckForClosing();
    std::optional<QSslConfiguration> TlsConfiguration(QString& problem) const;
    bool Fail(const QString& problem);
    bool Accept(const Update::UpdateInfo& info);

    void StartRun(const Update::Download& download, const QSslConfiguration& tls);
    void Receive();
    void QueryCancel();
    std::optional<Update::UpdateFailure> Store(const QByteArray& bytes);
    void FinishDownload();
    void EndRun(std::optional<Update::UpdateFailure> failure);
    void StartSetup(Run& run);
    void InstallPackage(std::unique_ptr<Run> run);
    // problem is empty when the package was installed.
    void FinishInstall(QString problem);
    void StopTransfer();

    QNetworkAccessManager network_;
    QString productName_;
    QString url_;
    QString caCertificateFile_;
    std::vector<Update::Ed25519PublicKey> trustedKeys_;
    QString newVersionInfo_;
    QString checkError_;
    std::optional<Update::UpdateInfo> offered_;
    std::unique_ptr<Run> run_;
    // The package being installed, with its folder, and its installer.
    std::unique_ptr<Run> installing_;
    QProcess* installer_ = nullptr;
    QTimer cancelQuery_;
    int checkTimeLimitMs_ = CheckTimeLimitMs;
    QDeadlineTimer checkDeadline_;
    QPointer<QEventLoop> checkWait_;
    bool programClosing_ = false;
};

}  // namespace Update
