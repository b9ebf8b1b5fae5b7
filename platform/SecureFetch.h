#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches one document over HTTPS: the certificate is checked (against the
// system's authorities, or those of the file named by SSL_CERT_FILE as for
// every OpenSSL program), no redirect leaves https, the body may not pass
// a size limit, and a transfer that stalls ends after a timeout.
class SecureFetch : public QObject {
    Q_OBJECT
public:
    explicit SecureFetch(QObject* parent = nullptr);
    ~SecureFetch() override;

    // Fetches `url`; `done` gets the body, or an empty body and the reason
    // it was refused. One fetch at a time; a new one cancels the last.
    void get(const QUrl& url, qint64 maxBytes, std::function<void(QByteArray, QString)> done);
    void cancel();

    static constexpr int stallTimeoutMs = 30000;

Q_SIGNALS:
    void progress(qint64 received, qint64 total);

private:
    QNetworkAccessManager* m_network;
    QPointer<QNetworkReply> m_reply;
};
