#pragma once
// The update component's transfers: HTTPS only, the peer's certificate
// checked, a redirect followed only to another HTTPS address, and a reply the
// component itself stops carrying the reason why.

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

namespace Update {

inline constexpr int TransferTimeoutMs = 30000;

bool IsHttps(const QUrl& url);

// Starts a GET of url; a redirect to an address that is not HTTPS stops it
// with InsecureRedirectProblem.
QNetworkReply* GetOverHttps(QNetworkAccessManager& network, const QUrl& url, const QSslConfiguration& tls);

extern const QString InsecureRedirectProblem;

// Stops reply (it finishes at once), noting why for ProblemOf.
void Refuse(QNetworkReply& reply, const QString& why);

// Why a finished reply failed: the refusal, a timeout, or the network layer's reason.
QString ProblemOf(const QNetworkReply& reply);

// Lets go of reply, finished or not: nothing more reaches receiver, the
// transfer stops, and the reply is deleted once the event loop is back
// (it may be delivering a signal).
void DropReply(QNetworkReply* reply, const QObject* receiver);

}  // namespace Update
