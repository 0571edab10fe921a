#include "update/qt/web_update.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSslCertificate>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <utility>

#include "platform/process.h"
#include "platform/qt/host_paths.h"
#include "update/downloaded_setup.h"
#include "update/package_install.h"
#include "update/update_location.h"
#include "utils/version_info.h"

namespace Update {
namespace {

// Why the component itself stopped a transfer; set on the reply before it is aborted.
constexpr const char* RefusalProperty = "corvaneRefusal";
const QString InsecureRedirect = "The server redirected to an address that does not use HTTPS.";
const QString TooMuchInformation = "The server sent more than an update information file holds.";

QString InstallCommand() { return QString::fromUtf8(Update::PackageInstallerProgram) + " apt-get install"; }

bool IsHttps(const QUrl& url) { return url.isValid() && url.scheme() == "https"; }

// Aborts reply, noting why for ProblemOf.
void Refuse(QNetworkReply* reply, const QString& why) {
    reply->setProperty(RefusalProperty, why);
    reply->abort();
}

QString ProblemOf(const QNetworkReply* reply) {
    const QVariant refusal = reply->property(RefusalProperty);
    if (refusal.isValid()) return refusal.toString();
    // The transfer timeout aborts the reply as if it had been cancelled.
    if (reply->error() == QNetworkReply::OperationCanceledError) return "The server did not answer in time.";
    return reply->errorString();
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A reply may still be delivering a signal when its owner lets go of it.
struct LaterDeleter {
    void operator()(QObject* object) const { object->deleteLater(); }
};

}  // namespace

struct TWebUpdate::Fetched {
    QByteArray Bytes;
    QString Problem;  // empty when Bytes is the whole file
};

struct TWebUpdate::Run {
    Update::Download Published;
    QString FileName;
    QString WindowsPath;
    std::unique_ptr<QTemporaryDir> Folder;
    std::unique_ptr<QFile> File;
    QPointer<QNetworkReply> Reply;
    // Why the component stopped the transfer itself.
    std::optional<Update::UpdateFailure> Refusal;
};

TWebUpdate::TWebUpdate(QObject* parent)
    : QObject(parent), trustedKeys_(Update::MakerPublicKeys().begin(), Update::MakerPublicKeys().end()) {
    cancelQuery_.setInterval(CancelQueryIntervalMs);
    connect(&cancelQuery_, &QTimer::timeout, this, &TWebUpdate::QueryCancel);
    // The application quits through an event that any event loop entered
    // before its delivery discards; a check that went on waiting, or showed
    // its question, would keep a program without windows running.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::lastWindowClosed, this, &TWebUpdate::StopCheckForClosing);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &TWebUpdate::StopCheckForClosing);
}

TWebUpdate::~TWebUpdate() {
    StopTransfer();
    // An installer stopped halfway could leave the system's packages broken:
    // it is left to finish on its own, its package with it.
    if (installer_ && installer_->state() != QProcess::NotRunning) {
        installer_->disconnect(this);
        installer_->setParent(nullptr);
        if (installing_) installing_->Folder->setAutoRemove(false);
    }
}

void TWebUpdate::SetProductName(const QString& productName) { productName_ = productName; }

void TWebUpdate::SetURL(const QString& url) { url_ = url; }

void TWebUpdate::SetCaCertificateFile(const QString& hostPath) { caCertificateFile_ = hostPath; }

void TWebUpdate::SetTrustedKeys(std::vector<Update::Ed25519PublicKey> keys) { trustedKeys_ = std::move(keys); }

bool TWebUpdate::NewVersionDownloadable() const {
    return offered_ && Update::DownloadFor(*offered_, Update::ThisSystem).has_value();
}

// --- The check ---------------------------------------------------------------

bool TWebUpdate::NewVersionAvailable() {
    newVersionInfo_.clear();
    checkError_.clear();
    offered_.reset();
    Update::RemoveEarlierSetupFolders(QDir::tempPath().toStdU16String());
    std::optional<QSslConfiguration> tls = TlsConfiguration(checkError_);
    if (!tls) return false;
    checkDeadline_.setRemainingTime(checkTimeLimitMs_);
    const Fetched information = FetchSmallFile(QUrl(url_), *tls);
    if (programClosing_) return false;
    if (!information.Problem.isEmpty()) return Fail(url_ + "\n\n" + information.Problem);
    const QString signatureUrl = Text(Update::SignatureAddress(url_.toStdString()));
    const Fetched signature = FetchSmallFile(QUrl(signatureUrl), *tls);
    if (programClosing_) return false;
    if (!signature.Problem.isEmpty()) return Fail(signatureUrl + "\n\n" + signature.Problem);
    if (!Update::IsSignedByOneOf(information.Bytes.toStdString(), signature.Bytes.toStdString(), trustedKeys_))
        return Fail(url_ + "\n\nThe update information does not carry a valid signature of the maker.");
    const Update::UpdateInfoReading reading = Update::ParseUpdateInfo(information.Bytes.toStdString());
    if (!reading.Info) return Fail(url_ + "\n\nThe update information cannot be used. " + Text(reading.Problem));
    return Accept(*reading.Info);
}

bool TWebUpdate::Fail(const QString& problem) {
    checkError_ = problem;
    return false;
}

bool TWebUpdate::Accept(const Update::UpdateInfo& info) {
    // The maker signs the files of all its products with the same keys.
    if (Text(info.Product) != productName_)
        return Fail(url_ + "\n\nThe update information is for " + Text(info.Product) + ", not " + productName_ + ".");
    newVersionInfo_ = Text(info.Version);
    if (!Update::IsNewerVersion(info.Version, Utils::RunningVersion())) return false;
    offered_ = info;
    QStringList lines;
    for (const std::string& line : info.WhatsNew) lines << Text(line);
    int result = 0;
    emit DownloadedWhatsNew(lines, result);
    return true;
}

std::optional<QSslConfiguration> TWebUpdate::TlsConfiguration(QString& problem) const {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (caCertificateFile_.isEmpty()) return tls;
    const QList<QSslCertificate> extra = QSslCertificate::fromPath(caCertificateFile_, QSsl::Pem);
    if (extra.isEmpty()) {
        problem = "The certificate file " + QDir::toNativeSeparators(caCertificateFile_) +
                  " named in the settings holds no certificate that can be read.";
        return std::nullopt;
    }
    // Naming the certificates stops Qt loading the system's on demand, so they are named too.
    tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + extra);
    return tls;
}

QNetworkReply* TWebUpdate::Get(const QUrl& url, const QSslConfiguration& tls) {
    QNetworkRequest request(url);
    request.setSslConfiguration(tls);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setTransferTimeout(TransferTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, "TWebUpdate");
    QNetworkReply* reply = network_.get(request);
    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
        if (IsHttps(target))
            emit reply->redirectAllowed();
        else
            Refuse(reply, InsecureRedirect);
    });
    return reply;
}

TWebUpdate::Fetched TWebUpdate::FetchSmallFile(const QUrl& url, const QSslConfiguration& tls) {
    if (!IsHttps(url)) return {{}, "The address does not use HTTPS."};
    std::unique_ptr<QNetworkReply, LaterDeleter> reply(Get(url, tls));
    connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(), [reply = reply.get()](qint64 received, qint64) {
        if (received > MaxInformationSize) Refuse(reply, TooMuchInformation);
    });
    // A server that trickles bytes never trips the transfer timeout; the
    // whole check has a limit of its own.
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, reply.get(), [reply = reply.get()] {
        Refuse(reply, "The server did not send the update information in time.");
    });
    limit.start(static_cast<int>(checkDeadline_.remainingTime()));
    // The window stays responsive while the server is asked.
    QEventLoop wait;
    checkWait_ = &wait;
    connect(reply.get(), &QNetworkReply::finished, &wait, &QEventLoop::quit);
    if (!reply->isFinished()) wait.exec();
    if (!reply->isFinished()) {
        // Only a quitting application ends the wait early.
        programClosing_ = true;
        reply->abort();
    }
    if (programClosing_) return {};
    if (reply->error() != QNetworkReply::NoError) return {{}, ProblemOf(reply.get())};
    QByteArray bytes = reply->read(MaxInformationSize + 1);
    // The progress signal may come after the last bytes: the limit holds all the same.
    if (bytes.size() > MaxInformationSize) return {{}, TooMuchInformation};
    return {std::move(bytes), {}};
}

void TWebUpdate::StopCheckForClosing() {
    programClosing_ = true;
    if (checkWait_) checkWait_->quit();
}

// --- The run -----------------------------------------------------------------

void TWebUpdate::DoThreadUpdate() {
    if (run_ || installing_) return;
    Cancel = false;
    std::optional<QSslConfiguration> tls;
    QString problem;
    const std::optional<Update::Download> download =
        offered_ ? Update::DownloadFor(*offered_, Update::ThisSystem) : std::nullopt;
    if (download) tls = TlsConfiguration(problem);
    if (!tls) {
        // Only a window that found a newer version for this system offers a run.
        if (!problem.isEmpty()) emit Status(problem, Update::ecConnection, Update::scDownloadFailed);
        emit ThreadUpdateDone();
        return;
    }
    StartRun(*download, *tls);
}

void TWebUpdate::StartRun(const Update::Download& download, const QSslConfiguration& tls) {
    run_ = std::make_unique<Run>();
    run_->Published = download;
    run_->FileName = Text(Update::SetupFileName(download.Address));
    const QString folderTemplate = QDir::tempPath() + "/" + QString::fromUtf8(Update::SetupFolderPrefix) + "XXXXXX";
    run_->Folder = std::make_unique<QTemporaryDir>(folderTemplate);
    if (!run_->Folder->isValid())
        return EndRun(Update::SaveFailure(run_->FileName.toStdString(), run_->Folder->errorString().toStdString()));
    const QString hostPath = run_->Folder->filePath(run_->FileName);
    run_->WindowsPath = Text(Platform::WindowsPathText(hostPath));
    run_->File = std::make_unique<QFile>(hostPath);
    if (!run_->File->open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return EndRun(Update::SaveFailure(run_->FileName.toStdString(), run_->File->errorString().toStdString()));
    const QUrl url(Text(download.Address));
    if (!IsHttps(url)) return EndRun(Update::InsecureAddressFailure(run_->FileName.toStdString()));
    run_->Reply = Get(url, tls);
    connect(run_->Reply, &QNetworkReply::readyRead, this, &TWebUpdate::Receive);
    connect(run_->Reply, &QNetworkReply::finished, this, &TWebUpdate::FinishDownload);
    cancelQuery_.start();
    QueryCancel();
}

void TWebUpdate::Receive() {
    if (auto failure = Store(run_->Reply->readAll())) {
        run_->Refusal = std::move(failure);
        return run_->Reply->abort();
    }
    QueryCancel();
    if (run_) emit FileProgress(run_->WindowsPath, static_cast<qint64>(run_->Published.Size), run_->File->size());
}

std::optional<Update::UpdateFailure> TWebUpdate::Store(const QByteArray& bytes) {
    const std::string name = run_->FileName.toStdString();
    // A server that sends more than was signed is stopped at once.
    if (run_->File->size() + bytes.size() > static_cast<qint64>(run_->Published.Size))
        return Update::SizeMismatchFailure(name);
    if (run_->File->write(bytes) != bytes.size()) return Update::SaveFailure(name, run_->File->errorString().toStdString());
    return std::nullopt;
}

void TWebUpdate::QueryCancel() {
    if (!run_) return;
    emit ProgressCancel(Cancel);
    if (!Cancel || !run_) return;
    StopTransfer();
    emit ThreadUpdateDone();
}

void TWebUpdate::FinishDownload() {
    cancelQuery_.stop();
    QNetworkReply* reply = run_->Reply;
    const std::string name = run_->FileName.toStdString();
    if (run_->Refusal) return EndRun(run_->Refusal);
    if (reply->error() != QNetworkReply::NoError) {
        const QString problem = ProblemOf(reply);
        return EndRun(problem == InsecureRedirect ? Update::InsecureAddressFailure(name)
                                                  : Update::DownloadFailure(name, problem.toStdString()));
    }
    if (auto failure = Store(reply->readAll())) return EndRun(failure);
    if (!run_->File->flush()) return EndRun(Update::SaveFailure(name, run_->File->errorString().toStdString()));
    run_->File->close();
    EndRun(std::nullopt);
}

// failure is taken by value: it may be the run's own refusal, which StopTransfer destroys.
void TWebUpdate::EndRun(std::optional<Update::UpdateFailure> failure) {
    if (failure) {
        StopTransfer();
        emit Status(Text(failure->Text), failure->ErrorCode, failure->StatusCode);
        emit ThreadUpdateDone();
        return;
    }
    std::unique_ptr<Run> run = std::move(run_);
    run->Reply->deleteLater();
    emit ThreadUpdateDone();
    bool allow = true;
    emit AppRestart(allow);
    if (!allow) return;
    if constexpr (Update::ThisSystem == Update::UpdateSystem::Windows)
        StartSetup(*run);
    else
        InstallPackage(std::move(run));
}

void TWebUpdate::StartSetup(Run& run) {
    // Checked as the last step before it runs, so that nothing unchecked ever runs.
    if (auto failure = Update::CheckDownloadedSetup(run.File->fileName().toStdString(), run.Published))
        return (void)emit Status(Text(failure->Text), failure->ErrorCode, failure->StatusCode);
    // Silent, into the folder the installed version occupies, and the new
    // version started once it is in place: the user asked for exactly this.
    const Platform::FileResult started =
        Platform::StartSetupProgram(run.WindowsPath.toStdString(), {"/S", "/RESTART"});
    if (!started) {
        const Update::UpdateFailure failure = Update::StartFailure(run.FileName.toStdString(), started.reason);
        return (void)emit Status(Text(failure.Text), failure.ErrorCode, failure.StatusCode);
    }
    // The setup program runs from the folder after this program has closed.
    run.Folder->setAutoRemove(false);
    emit SetupStarted();
}

void TWebUpdate::InstallPackage(std::unique_ptr<Run> run) {
    const QString hostPath = run->File->fileName();
    // Checked as the last step before it is installed, so that nothing unchecked is ever installed.
    if (auto failure = Update::CheckDownloadedSetup(hostPath.toStdString(), run->Published))
        return (void)emit Status(Text(failure->Text), failure->ErrorCode, failure->StatusCode);
    const QString installer = QStandardPaths::findExecutable(QString::fromUtf8(Update::PackageInstallerProgram));
    if (installer.isEmpty()) {
        // The package waits for the user in its folder, which the next check removes.
        run->Folder->setAutoRemove(false);
        const Platform::FileResult opened =
            Platform::OpenWithDefaultHandler(Platform::WindowsPathText(run->Folder->path()));
        return (void)emit PackageReady(hostPath, opened ? QString() : Text(opened.reason));
    }
    QStringList arguments;
    for (const std::string& argument : Update::PackageInstallArguments(hostPath.toStdString())) arguments << Text(argument);
    installing_ = std::move(run);
    installer_ = new QProcess(this);
    installer_->setProgram(installer);
    installer_->setArguments(arguments);
    // Its standard error holds the installer's reason when it fails.
    installer_->setProcessChannelMode(QProcess::ForwardedOutputChannel);
    connect(installer_, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        if (status == QProcess::CrashExit) return FinishInstall(InstallCommand() + " ended abnormally");
        FinishInstall(exitCode == 0 ? QString() : InstallCommand() + " ended with exit status " + QString::number(exitCode));
    });
    connect(installer_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            FinishInstall(InstallCommand() + " could not be started: " + installer_->errorString());
    });
    installer_->start();
    emit InstallStarted(installing_->FileName);
}

void TWebUpdate::FinishInstall(QString problem) {
    if (!installing_) return;
    const std::unique_ptr<Run> run = std::move(installing_);
    QProcess* installer = std::exchange(installer_, nullptr);
    installer->deleteLater();
    if (!problem.isEmpty()) {
        const QString said = QString::fromLocal8Bit(installer->readAllStandardError()).trimmed();
        if (!said.isEmpty()) problem += " (" + said.split('\n').last().trimmed() + ")";
        const Update::UpdateFailure failure =
            Update::InstallFailure(run->FileName.toStdString(), problem.toStdString());
        emit Status(Text(failure.Text), failure.ErrorCode, failure.StatusCode);
    }
    emit InstallDone(problem.isEmpty());
}

void TWebUpdate::StopTransfer() {
    cancelQuery_.stop();
    if (!run_) return;
    std::unique_ptr<Run> run = std::move(run_);
    if (run->Reply) {
        run->Reply->disconnect(this);
        run->Reply->abort();
        run->Reply->deleteLater();
    }
    run->File.reset();
}

}  // namespace Update
