// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SecureFetch.h"
#include "platform/UpdateHelperProtocol.h"

#include <QElapsedTimer>
#include <QObject>

// The update helper's work: one request read from standard input, fetched
// over HTTPS and, for a package, checked against its Ed25519 signature; the
// answer written to standard output (see UpdateHelperProtocol). It lives in
// the helper process only, with the network and signature libraries.
class UpdateHelperService : public QObject {
    Q_OBJECT
public:
    // Reads the request from the file descriptor `input` and answers on
    // `output`; the application quits once the answer is written.
    UpdateHelperService(int input, int output, QObject* parent = nullptr);

    // Starts the work; false (with the answer written) when the request
    // could not be read.
    bool start();

private:
    void finish(const UpdateHelperProtocol::Request& request, const QByteArray& body,
                std::optional<SecureFetch::Failure> failure, const QString& detail);
    void write(const QByteArray& message);

    int m_input;
    int m_output;
    SecureFetch m_fetch;
    QElapsedTimer m_sinceProgress;
};
