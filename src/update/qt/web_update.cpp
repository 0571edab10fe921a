// TWebUpdate's settings and its check; the download and the installation are
// in web_update_run.cpp.

#include "update/qt/web_update.h"

#include <QDir>
#include <QSslCertificate>

#include "platform/qt/qt_text.h"
#include "update/downloaded_setup.h"
#include "update/qt/web_update_parts.h"
#include "update/update_location.h"
#include "utils/version_info.h"

namespace Update {
namespace {

const QString TooMuchInformation = "The server sent more than an update information file holds.";

}  // namespace

TWebUpdate::TWebUpdate(QObject* parent)
    : QObject(parent), trustedKeys_(Update::MakerPublicKeys().begin(), Update::MakerPublicKeys().end()) {}

TWebUpdate::~TWebUpdate() {
    // An installer stopped halfway could leave the system's packages broken:
    // it is left to finish on its own, its package with it.
    if (run_ && run_->Installer && run_->Installer->state() != QProcess::NotRunning) {
        // Destroying a QProcess kills its program, so the installer is detached from its parent,
        // and its signals no longer reach the run that is about to go. The folder's automatic
        // removal is switched off because the installer may still be reading the package.
        run_->Installer->disconnect(run_.get());
        run_->Installer->setParent(nullptr);
        run_->Folder->setAutoRemove(false);
    }
}

void TWebUpdate::SetProductName(const QString& productName) { productName_ = productName; }

void TWebUpdate::SetURL(const QString& url) { url_ = url; }

void TWebUpdate::SetCaCertificateFile(const QString& hostPath) { caCertificateFile_ = hostPath; }

void TWebUpdate::SetTrustedKeys(std::vector<Update::Ed25519PublicKey> keys) { trustedKeys_ = std::move(keys); }

bool TWebUpdate::NewVersionDownloadable() const {
    return offered_ && Update::DownloadFor(*offered_, Update::ThisSystem).has_value();
}

// Returns nullopt, with problem filled in, when the extra certificate file yields no certificate.
// An empty path is no failure: the default configuration is used with peer verification on.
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

// A check runs through Fetch and Fetched twice, first for the update information and then for its
// signature, and ends in Verify or FailCheck. Resetting check_ first ends a check still running,
// and clearing offered_ keeps an older offer from staying downloadable if this check fails.
void TWebUpdate::check() {
    check_.reset();
    offered_.reset();
    // The folder of a running download is not an earlier one.
    if (!run_) Update::RemoveEarlierSetupFolders(QDir::tempPath().toStdU16String());
    check_ = std::make_unique<Check>();
    QString problem;
    const std::optional<QSslConfiguration> tls = TlsConfiguration(problem);
    // Goes through Later because failed must not be emitted from inside the call to check().
    if (!tls) return Later(check_.get(), [this, problem] { FailCheck(problem); });
    check_->Tls = *tls;
    check_->Limit.setSingleShot(true);
    connect(&check_->Limit, &QTimer::timeout, check_.get(), [this] {
        // Refusing the reply makes it finish, so the timeout reaches FailCheck by way of Fetched
        // like other transfer errors.
        if (check_->Reply) Refuse(*check_->Reply, "The server did not send the update information in time.");
    });
    // Started once here and not again in Fetch, so both transfers share the one limit.
    check_->Limit.start(checkTimeLimitMs_);
    Fetch(url_);
}

void TWebUpdate::Fetch(const QString& address) {
    check_->Address = address;
    const QUrl url(address);
    if (!IsHttps(url))
        return Later(check_.get(), [this] { FailCheck(check_->Address + "\n\nThe address does not use HTTPS."); });
    // On the second fetch this lets go of the first reply while its finished signal is still being
    // delivered, which is why DropReply defers the deletion.
    DropReply(check_->Reply, check_.get());
    QNetworkReply* reply = GetOverHttps(network_, url, check_->Tls);
    check_->Reply = reply;
    // Stops an oversized answer while it is still arriving instead of holding all of it in memory
    // first.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > MaxInformationSize) Refuse(*reply, TooMuchInformation);
    });
    connect(reply, &QNetworkReply::finished, check_.get(), [this] { Fetched(); });
}

void TWebUpdate::Fetched() {
    QNetworkReply& reply = *check_->Reply;
    if (reply.error() != QNetworkReply::NoError) return FailCheck(check_->Address + "\n\n" + ProblemOf(reply));
    // One byte beyond the limit is enough to tell too much from just enough: 1048576 bytes pass,
    // 1048577 do not.
    QByteArray bytes = reply.read(MaxInformationSize + 1);
    // The progress signal may come after the last bytes: the limit holds all the same.
    if (bytes.size() > MaxInformationSize) return FailCheck(check_->Address + "\n\n" + TooMuchInformation);
    // The first time round the bytes are the information, which is kept while its signature is
    // fetched; the second time they are the signature.
    if (!check_->Information) {
        check_->Information = std::move(bytes);
        return Fetch(Platform::QtText(Update::SignatureAddress(url_.toStdString())));
    }
    Verify(*check_->Information, bytes);
}

// The signature is checked over the exact bytes received, before anything parses them. information
// refers to memory that check_ owns, so check_ must stay alive until the last use of it.
void TWebUpdate::Verify(const QByteArray& information, const QByteArray& signature) {
    if (!Update::IsSignedByOneOf(information.toStdString(), signature.toStdString(), trustedKeys_))
        return FailCheck(url_ + "\n\nThe update information does not carry a valid signature of the maker.");
    const Update::UpdateInfoReading reading = Update::ParseUpdateInfo(information.toStdString());
    if (!reading.Info)
        return FailCheck(url_ + "\n\nThe update information cannot be used. " + Platform::QtText(reading.Problem));
    const Update::UpdateInfo& info = *reading.Info;
    // The maker signs the files of all its products with the same keys.
    if (Platform::QtText(info.Product) != productName_)
        return FailCheck(url_ + "\n\nThe update information is for " + Platform::QtText(info.Product) + ", not " +
                         productName_ + ".");
    const QString version = Platform::QtText(info.Version);
    QStringList whatsNew;
    // Only a newer version becomes the offer; otherwise offered_ stays empty and checked is
    // emitted with false and no lines.
    const bool newer = Update::IsNewerVersion(info.Version, Utils::RunningVersion());
    if (newer) {
        offered_ = info;
        for (const std::string& line : info.WhatsNew) whatsNew << Platform::QtText(line);
    }
    // Ended before the signal: a handler of checked may start another check, which a reset after
    // the signal would destroy.
    check_.reset();
    emit checked(newer, version, whatsNew);
}

// As in Verify, check_ is gone before the signal, so a handler can check again at once. Both codes
// are 0 because they describe only downloads and installations.
void TWebUpdate::FailCheck(const QString& problem) {
    check_.reset();
    emit failed(problem, 0, 0);
}

}  // namespace Update
