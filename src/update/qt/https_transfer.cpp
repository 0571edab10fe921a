/*
 * Starts HTTPS requests and ends them, keeping the reason for a refusal as a property on the reply
 * itself, where ProblemOf finds it later.
 */
#include "update/qt/https_transfer.h"

#include <QNetworkRequest>

namespace Update {
namespace {

constexpr const char* RefusalProperty = "corvaneRefusal";

}  // namespace

const QString InsecureRedirectProblem = "The server redirected to an address that does not use HTTPS.";

bool IsHttps(const QUrl& url) { return url.isValid() && url.scheme() == "https"; }

QNetworkReply* GetOverHttps(QNetworkAccessManager& network, const QUrl& url, const QSslConfiguration& tls) {
    QNetworkRequest request(url);
    request.setSslConfiguration(tls);
    // Under this policy each redirect waits until redirectAllowed is emitted, so the handler below
    // decides before the new address is contacted.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setTransferTimeout(TransferTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, "TWebUpdate");
    QNetworkReply* reply = network.get(request);
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
        if (IsHttps(target))
            emit reply->redirectAllowed();
        else
            Refuse(*reply, InsecureRedirectProblem);
    });
    return reply;
}

void Refuse(QNetworkReply& reply, const QString& why) {
    // The reason must be set before abort, which emits finished at once: a handler may already
    // call ProblemOf.
    reply.setProperty(RefusalProperty, why);
    reply.abort();
}

QString ProblemOf(const QNetworkReply& reply) {
    const QVariant refusal = reply.property(RefusalProperty);
    // Looked at first because a refused reply also ends with OperationCanceledError and would
    // otherwise be reported as a timeout.
    if (refusal.isValid()) return refusal.toString();
    // The transfer timeout aborts the reply as if it had been cancelled.
    if (reply.error() == QNetworkReply::OperationCanceledError) return "The server did not answer in time.";
    return reply.errorString();
}

void DropReply(QNetworkReply* reply, const QObject* receiver) {
    if (!reply) return;
    // Disconnected before the abort, whose finished signal would otherwise reach the receiver.
    reply->disconnect(receiver);
    reply->abort();
    reply->deleteLater();
}

}  // namespace Update
