// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/UpdateHelperProtocol.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QProcess;

// Runs one request in the update helper, a child process that holds the
// network and signature code (see UpdateHelperProtocol), and hands back its
// answer once it has ended. The program never waits for it: the answer comes
// through the event loop, and a helper that stays silent for too long is
// killed. Nothing the helper says is taken on trust: an answer that does not
// keep to the protocol, or that does not fit the request, counts as a failure.
class UpdateHelperProcess : public QObject {
    Q_OBJECT
public:
    struct Outcome {
        QByteArray body;
        // Why there is no body, in the user's language; empty on success.
        QString problem;
        // What the helper reported, when it did; absent when the helper
        // itself failed (missing, stopped, silent, or not understood).
        std::optional<UpdateHelperProtocol::Failure> failure;
        bool ok() const { return problem.isEmpty(); }
    };
    using Done = std::function<void(Outcome)>;

    // `program`: the helper's executable.
    explicit UpdateHelperProcess(QString program, QObject* parent = nullptr);
    ~UpdateHelperProcess() override;

    // Starts the helper on `request`; `done` is called once, from the event
    // loop. One request at a time; a new one cancels the last.
    void run(const UpdateHelperProtocol::Request& request, Done done);
    // Stops the helper; `done` is not called.
    void cancel();

    // How long the helper may stay silent (it reports progress while it
    // downloads, and gives up on a stalled transfer after 30 s itself).
    static constexpr int defaultSilenceMs = 45000;
    void setSilenceTimeout(int ms) { m_silence.setInterval(ms); }

Q_SIGNALS:
    void progress(qint64 received, qint64 total);

private:
    void readOutput();
    void finished(bool normalExit, int exitCode);
    void fail(const QString& problem);
    void complete(Outcome outcome);
    QString wording(UpdateHelperProtocol::Failure failure, const QString& detail) const;

    QString m_program;
    QPointer<QProcess> m_process;
    std::unique_ptr<UpdateHelperProtocol::Reader> m_reader;
    UpdateHelperProtocol::Request m_request;
    Done m_done;
    QTimer m_silence;
};
