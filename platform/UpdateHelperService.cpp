// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UpdateHelperService.h"

#include "platform/PackageSignature.h"

#include <QCoreApplication>
#include <cerrno>
#include <unistd.h>

using UpdateHelperProtocol::Failure;
using UpdateHelperProtocol::Request;

namespace {
// A progress message at most this often: the program only moves a bar.
constexpr qint64 progressIntervalMs = 50;
} // namespace

UpdateHelperService::UpdateHelperService(int input, int output, QObject* parent)
    : QObject(parent)
    , m_input(input)
    , m_output(output)
{
}

bool UpdateHelperService::start()
{
    // The program writes the request and closes the pipe; it is small.
    QByteArray json;
    char buffer[4096];
    while (json.size() <= UpdateHelperProtocol::maxRequestBytes) {
        const ssize_t n = ::read(m_input, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        json.append(buffer, n);
    }
    const std::optional<Request> request = Request::fromJson(json);
    if (!request) {
        write(UpdateHelperProtocol::failureMessage(Failure::BadRequest));
        return false;
    }
    connect(&m_fetch, &SecureFetch::progress, this, [this](qint64 received, qint64 total) {
        if (m_sinceProgress.isValid() && m_sinceProgress.elapsed() < progressIntervalMs)
            return;
        m_sinceProgress.start();
        write(UpdateHelperProtocol::progressMessage(received, total));
    });
    m_fetch.get(request->url, request->maxBytes,
                [this, r = *request](QByteArray body, std::optional<SecureFetch::Failure> failure, QString detail) {
                    finish(r, body, failure, detail);
                });
    return true;
}

void UpdateHelperService::finish(const Request& request, const QByteArray& body,
                                 std::optional<SecureFetch::Failure> failure, const QString& detail)
{
    if (failure)
        write(UpdateHelperProtocol::failureMessage(*failure, detail));
    else if (request.fetch == Request::Fetch::Feed)
        write(UpdateHelperProtocol::bodyMessage(body));
    else if (body.size() != request.release.length)
        write(UpdateHelperProtocol::failureMessage(Failure::Incomplete, QString::number(body.size())));
    // Only a package that carries this build's signature leaves the helper.
    else if (!PackageSignature::verify(request.release, body, request.publicKey))
        write(UpdateHelperProtocol::failureMessage(Failure::BadSignature));
    else
        write(UpdateHelperProtocol::bodyMessage(body));
    // Queued: a refusal comes before the event loop has even started.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void UpdateHelperService::write(const QByteArray& message)
{
    qsizetype written = 0;
    while (written < message.size()) {
        const ssize_t n = ::write(m_output, message.constData() + written, size_t(message.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        // The program has gone: nobody is left to answer.
        if (n <= 0)
            ::_exit(1);
        written += n;
    }
}
