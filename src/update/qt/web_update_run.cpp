// TWebUpdate's download of the newer version and its installation.

#include <QDir>
#include <QStandardPaths>
#include <utility>

#include "platform/process.h"
#include "platform/qt/host_paths.h"
#include "platform/qt/qt_text.h"
#include "update/downloaded_setup.h"
#include "update/package_install.h"
#include "update/qt/web_update.h"
#include "update/qt/web_update_parts.h"

namespace Update {
namespace {

QString InstallCommand() { return QString::fromUtf8(Update::PackageInstallerProgram) + " apt-get install"; }

}  // namespace

void TWebUpdate::download() {
    if (run_) return;
    run_ = std::make_unique<Run>();
    const std::optional<Update::Download> published =
        offered_ ? Update::DownloadFor(*offered_, Update::ThisSystem) : std::nullopt;
    if (!published) return Later(run_.get(), [this] { FailRun(Update::NothingToDownloadFailure()); });
    run_->Published = *published;
    run_->FileName = Platform::QtText(Update::SetupFileName(published->Address));
    Later(run_.get(), [this] { StartDownload(); });
}

// Every way it can fail at once is reported as a failure of the download.
void TWebUpdate::StartDownload() {
    Run& run = *run_;
    const std::string name = run.FileName.toStdString();
    QString problem;
    const std::optional<QSslConfiguration> tls = TlsConfiguration(problem);
    if (!tls) return FailRun(Update::DownloadFailure(name, problem.toStdString()));
    const QUrl url(Platform::QtText(run.Published.Address));
    if (!IsHttps(url)) return FailRun(Update::InsecureAddressFailure(name));
    const QString folderTemplate = QDir::tempPath() + "/" + QString::fromUtf8(Update::SetupFolderPrefix) + "XXXXXX";
    run.Folder = std::make_unique<QTemporaryDir>(folderTemplate);
    if (!run.Folder->isValid()) return FailRun(Update::SaveFailure(name, run.Folder->errorString().toStdString()));
    const QString hostPath = run.Folder->filePath(run.FileName);
    run.WindowsPath = Platform::QtText(Platform::WindowsPathText(hostPath));
    run.File = std::make_unique<QFile>(hostPath);
    if (!run.File->open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return FailRun(Update::SaveFailure(name, run.File->errorString().toStdString()));
    run.Reply = GetOverHttps(network_, url, *tls);
    connect(run.Reply, &QNetworkReply::readyRead, &run, [this] { Receive(); });
    connect(run.Reply, &QNetworkReply::finished, &run, [this] { FinishDownload(); });
}

void TWebUpdate::Receive() {
    if (auto failure = Store(run_->Reply->readAll())) {
        run_->Refusal = std::move(failure);
        return run_->Reply->abort();
    }
    emit progress(run_->WindowsPath, static_cast<qint64>(run_->Published.Size), run_->File->size());
}

std::optional<Update::UpdateFailure> TWebUpdate::Store(const QByteArray& bytes) {
    const std::string name = run_->FileName.toStdString();
    // A server that sends more than was signed is stopped at once.
    if (run_->File->size() + bytes.size() > static_cast<qint64>(run_->Published.Size))
        return Update::SizeMismatchFailure(name);
    if (run_->File->write(bytes) != bytes.size()) return Update::SaveFailure(name, run_->File->errorString().toStdString());
    return std::nullopt;
}

void TWebUpdate::FinishDownload() {
    Run& run = *run_;
    const std::string name = run.FileName.toStdString();
    if (run.Refusal) return FailRun(*run.Refusal);
    if (run.Reply->error() != QNetworkReply::NoError) {
        const QString problem = ProblemOf(*run.Reply);
        return FailRun(problem == InsecureRedirectProblem ? Update::InsecureAddressFailure(name)
                                                          : Update::DownloadFailure(name, problem.toStdString()));
    }
    if (auto failure = Store(run.Reply->readAll())) return FailRun(*failure);
    if (!run.File->flush()) return FailRun(Update::SaveFailure(name, run.File->errorString().toStdString()));
    run.File->close();
    DropReply(std::exchange(run.Reply, nullptr), &run);
    run.Downloaded = true;
    emit downloaded(run.WindowsPath);
}

// failure is taken by value: it may be the run's own refusal.
void TWebUpdate::FailRun(Update::UpdateFailure failure) {
    run_.reset();
    emit failed(Platform::QtText(failure.Text), failure.ErrorCode, failure.StatusCode);
}

void TWebUpdate::cancel() {
    check_.reset();
    if (run_ && !run_->Installer) run_.reset();
}

void TWebUpdate::install() {
    if (!run_ || !run_->Downloaded || run_->Installer) return;
    Later(run_.get(), [this] { Install(); });
}

void TWebUpdate::Install() {
    // Checked as the last step before it runs or is installed, so that
    // nothing unchecked ever is.
    if (auto failure = Update::CheckDownloadedSetup(run_->File->fileName().toStdString(), run_->Published))
        return FailRun(*failure);
    if constexpr (Update::ThisSystem == Update::UpdateSystem::Windows)
        StartSetup();
    else
        InstallPackage();
}

void TWebUpdate::StartSetup() {
    // Silent, into the folder the installed version occupies, and the new
    // version started once it is in place: the user asked for exactly this.
    const Platform::FileResult started =
        Platform::StartSetupProgram(run_->WindowsPath.toStdString(), {"/S", "/RESTART"});
    if (!started) return FailRun(Update::StartFailure(run_->FileName.toStdString(), started.reason));
    // The setup program runs from the folder after this program has closed.
    run_->Folder->setAutoRemove(false);
    run_.reset();
    emit setupStarted();
}

void TWebUpdate::InstallPackage() {
    const QString hostPath = run_->File->fileName();
    const QString installer = QStandardPaths::findExecutable(QString::fromUtf8(Update::PackageInstallerProgram));
    if (installer.isEmpty()) {
        // The package waits for the user in its folder, which the next check removes.
        run_->Folder->setAutoRemove(false);
        const Platform::FileResult opened =
            Platform::OpenWithDefaultHandler(Platform::WindowsPathText(run_->Folder->path()));
        run_.reset();
        return (void)emit packageReady(hostPath, opened ? QString() : Platform::QtText(opened.reason));
    }
    QStringList arguments;
    for (const std::string& argument : Update::PackageInstallArguments(hostPath.toStdString()))
        arguments << Platform::QtText(argument);
    auto* process = new QProcess(run_.get());
    run_->Installer = process;
    process->setProgram(installer);
    process->setArguments(arguments);
    // Its standard error holds the installer's reason when it fails.
    process->setProcessChannelMode(QProcess::ForwardedOutputChannel);
    connect(process, &QProcess::finished, run_.get(), [this](int exitCode, QProcess::ExitStatus status) {
        if (status == QProcess::CrashExit) return FinishInstall(InstallCommand() + " ended abnormally");
        FinishInstall(exitCode == 0 ? QString() : InstallCommand() + " ended with exit status " + QString::number(exitCode));
    });
    connect(process, &QProcess::errorOccurred, run_.get(), [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            FinishInstall(InstallCommand() + " could not be started: " + run_->Installer->errorString());
    });
    // Told first: an installer that cannot start may say so at once.
    emit installStarted(run_->FileName);
    process->start();
}

void TWebUpdate::FinishInstall(QString problem) {
    // The installer is delivering this signal: it goes once that is over.
    QProcess* installer = run_->Installer;
    installer->setParent(nullptr);
    installer->deleteLater();
    const std::string name = run_->FileName.toStdString();
    run_.reset();
    if (problem.isEmpty()) return (void)emit installed();
    const QString said = QString::fromLocal8Bit(installer->readAllStandardError()).trimmed();
    if (!said.isEmpty()) problem += " (" + said.split('\n').last().trimmed() + ")";
    const Update::UpdateFailure failure = Update::InstallFailure(name, problem.toStdString());
    emit failed(Platform::QtText(failure.Text), failure.ErrorCode, failure.StatusCode);
}

}  // namespace Update
