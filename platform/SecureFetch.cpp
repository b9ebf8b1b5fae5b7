// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SecureFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace {

QSslConfiguration tlsConfiguration()
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // OpenSSL's own override of the trusted authorities, honoured the same way.
    if (const QString file = qEnvironmentVariable("SSL_CERT_FILE"); !file.isEmpty())
        tls.setCaCertificates(QSslCertificate::fromPath(file, QSsl::Pem));
    return tls;
}

} // namespace

SecureFetch::SecureFetch(QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
}

SecureFetch::~SecureFetch()
{
    cancel();
}

// Disconnecting has to come before abort(), which makes the reply emit finished() and would
// otherwise run the old fetch's `done`. A cancelled fetch therefore never reports back, and its
// reply is deleted here because the finished handler no longer does it.
void SecureFetch::cancel()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

// A fetch that is not cancelled ends in one call of `done`. For an address that is not https that
// call happens before get() returns, and the previous fetch has been cancelled even then.
void SecureFetch::get(const QUrl& url, qint64 maxBytes, Done done)
{
    cancel();
    if (url.scheme() != QLatin1String("https")) {
        done({}, Failure::InsecureAddress, url.toDisplayString());
        return;
    }
    QNetworkRequest request(url);
    request.setSslConfiguration(tlsConfiguration());
    // Qt refuses a redirect from https to http with this policy; the final
    // address is checked again below.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(stallTimeoutMs);
    QNetworkReply* reply = m_network->get(request);
    m_reply = reply;
    // Shared by both handlers: aborting an oversized transfer also ends in finished(), and this
    // flag tells it from a network failure.
    auto tooLarge = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply, maxBytes, tooLarge](qint64 got, qint64 total) {
        // `total` is -1 while the server announces no length, so then only the received count can
        // pass the limit. With a limit of 1000, an announced 5000 stops the transfer at the first
        // report.
        if (got > maxBytes || total > maxBytes) {
            *tooLarge = true;
            reply->abort();
            return;
        }
        Q_EMIT progress(got, total);
    });
    connect(reply, &QNetworkReply::finished, this, [reply, maxBytes, tooLarge, done = std::move(done)] {
        reply->deleteLater();
        if (*tooLarge) {
            done({}, Failure::TooLarge, {});
            return;
        }
        // Tested before the general error, so that a refused redirect is not reported as a network
        // failure.
        if (reply->error() == QNetworkReply::InsecureRedirectError || reply->url().scheme() != QLatin1String("https")) {
            done({}, Failure::InsecureRedirect, {});
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            done({}, Failure::Network, reply->errorString());
            return;
        }
        const QByteArray body = reply->readAll();
        // The limit is applied to the body itself too, so it does not depend on progress having
        // been reported.
        if (body.size() > maxBytes) {
            done({}, Failure::TooLarge, {});
            return;
        }
        done(body, std::nullopt, {});
    });
}
