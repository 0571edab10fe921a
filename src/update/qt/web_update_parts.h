#pragma once
// The two operations of Update::TWebUpdate, each a QObject that its posted
// steps and connections are tied to: destroying one ends everything it had
// under way, and no step or signal of it comes afterwards.

#include <QFile>
#include <QNetworkReply>
#include <QPointer>
#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <optional>

#include "update/qt/https_transfer.h"
#include "update/qt/web_update.h"

namespace Update {

// Runs step from the event loop, unless owner is destroyed first.
template <class Step>
void Later(QObject* owner, Step step) {
    QMetaObject::invokeMethod(owner, std::move(step), Qt::QueuedConnection);
}

// A check: the update information, then its signature.
struct TWebUpdate::Check : QObject {
    ~Check() override { DropReply(Reply, this); }

    QSslConfiguration Tls;
    // The whole check's time limit: a server that trickles bytes never trips
    // the transfer timeout.
    QTimer Limit;
    QString Address;  // of the file being fetched
    QPointer<QNetworkReply> Reply;
    std::optional<QByteArray> Information;  // once fetched
};

// A download and then the installation of what it brought.
struct TWebUpdate::Run : QObject {
    ~Run() override { DropReply(Reply, this); }

    Update::Download Published;
    QString FileName;
    QString WindowsPath;
    std::unique_ptr<QTemporaryDir> Folder;
    std::unique_ptr<QFile> File;  // closed before its folder goes
    QPointer<QNetworkReply> Reply;
    // Why the component stopped the transfer itself.
    std::optional<Update::UpdateFailure> Refusal;
    bool Downloaded = false;
    QPointer<QProcess> Installer;
};

}  // namespace Update
