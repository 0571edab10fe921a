#pragma once
// Update::TWebUpdate: the update window's network component. It reads the update
// information file and its signature from the maker's server, trusts the file
// only when one of the trusted keys signed its exact bytes, downloads what the
// file publishes for this system (the setup program on Windows, the Debian
// package on Linux) into a fresh temporary folder, and installs it: it checks
// its size and SHA-256 against the signed file, and only then starts the
// setup program with the desktop's "open", or hands the package to the
// system's package installer (package_install.h). A Linux build never starts a
// setup program. Transfers are HTTPS only (https_transfer.h), with the peer's
// certificate checked against the system's CA certificates plus those of an
// optional extra file.
//
// Asynchronous: check(), download(), install() and cancel() return at once,
// and what they start ends with a signal, emitted from the event loop (never
// from inside the call that started it) on the thread that owns the
// component, the user-interface thread:
//   check()     checked, or failed
//   download()  progress as data arrives, then downloaded, or failed
//   install()   Windows: setupStarted, or failed. Linux: installStarted and
//               later installed, or failed; packageReady when the system has
//               no package installer
// cancel() stops a check or a download at once, deletes what was downloaded
// and signals nothing more for it; so does destroying the component. An
// installation is not stopped: a package installer stopped halfway could
// leave the system's packages broken. Only a started setup program and a
// package left for the user keep their folder, until a later check removes it
// (see RemoveEarlierSetupFolders).

#include <QNetworkAccessManager>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "update/update_failure.h"
#include "update/update_info.h"
#include "update/update_signature.h"

namespace Update {

class TWebUpdate : public QObject {
    Q_OBJECT

public:
    // The update information and its signature are small; more is refused.
    static constexpr qint64 MaxInformationSize = 1024 * 1024;
    // The most a check (the update information and its signature together)
    // may take, however steadily the server sends.
    static constexpr int CheckTimeLimitMs = 60000;

    explicit TWebUpdate(QObject* parent = nullptr);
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

    // After checked with a newer version: false when it publishes nothing for this system.
    bool NewVersionDownloadable() const;

public slots:
    // Reads and verifies the update information; a check still running is
    // given up for it.
    void check();
    // Downloads this system's download of the newer version the last check
    // found (failing when there is none); does nothing while a download or
    // an installation runs.
    void download();
    // Installs what the last download brought; nothing to install, nothing done.
    void install();
    void cancel();

signals:
    // newerVersion: version, the version the update information offers, is
    // newer than the running one, and whatsNew are its lines (empty otherwise).
    void checked(bool newerVersion, const QString& version, const QStringList& whatsNew);
    // fileName is the Windows path of the file being written; size its
    // published size, position the bytes received so far.
    void progress(const QString& fileName, qint64 size, qint64 position);
    // What a check, a download or an installation ended with instead. For a
    // download or an installation errorCode and statusCode are those of
    // update_failure.h; for a check both are 0 and text names the address.
    void failed(const QString& text, int errorCode, int statusCode);
    // fileName: the Windows path of the complete download, not yet verified.
    void downloaded(const QString& fileName);
    void setupStarted();
    void installStarted(const QString& fileName);
    void installed();
    // packagePath is the host path; openProblem is empty when its folder was opened.
    void packageReady(const QString& packagePath, const QString& openProblem);

private:
    struct Check;
    struct Run;

    std::optional<QSslConfiguration> TlsConfiguration(QString& problem) const;

    void Fetch(const QString& address);
    void Fetched();
    void Verify(const QByteArray& information, const QByteArray& signature);
    void FailCheck(const QString& problem);

    void StartDownload();
    void Receive();
    std::optional<Update::UpdateFailure> Store(const QByteArray& bytes);
    void FinishDownload();
    void FailRun(Update::UpdateFailure failure);
    void Install();
    void StartSetup();
    void InstallPackage();
    // problem is empty when the package was installed.
    void FinishInstall(QString problem);

    QNetworkAccessManager network_;
    QString productName_;
    QString url_;
    QString caCertificateFile_;
    std::vector<Update::Ed25519PublicKey> trustedKeys_;
    int checkTimeLimitMs_ = CheckTimeLimitMs;
    std::optional<Update::UpdateInfo> offered_;
    // Each is a QObject that the posted steps and connections of its own
    // operation are tied to, so that ending it ends them.
    std::unique_ptr<Check> check_;
    std::unique_ptr<Run> run_;
};

}  // namespace Update
