// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/UpdateHelperProtocol.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches one document over HTTPS: the certificate is checked (against the
// system's authorities, or those of the file named by SSL_CERT_FILE as for
// every OpenSSL program), no redirect leaves https, the body may not pass
// a size limit, and a transfer that stalls ends after a timeout. Only the
// update helper uses it: the program itself never loads the network code.
class SecureFetch : public QObject {
    Q_OBJECT
public:
    explicit SecureFetch(QObject* parent = nullptr);
    ~SecureFetch() override;

    using Failure = UpdateHelperProtocol::Failure;
    // The body, or no body and why (with Qt's words for a network error, or
    // the refused address).
    using Done = std::function<void(QByteArray body, std::optional<Failure> failure, QString detail)>;

    // Fetches `url`; `done` gets the body, or why it was refused. One fetch
    // at a time; a new one cancels the last.
    void get(const QUrl& url, qint64 maxBytes, Done done);
    void cancel();

    static constexpr int stallTimeoutMs = 30000;

Q_SIGNALS:
    void progress(qint64 received, qint64 total);

private:
    QNetworkAccessManager* m_network;
    QPointer<QNetworkReply> m_reply;
};
