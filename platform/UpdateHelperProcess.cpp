// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UpdateHelperProcess.h"

#include "l10n/L10n.h"

#include <QProcess>
#include <utility>

using UpdateHelperProtocol::Failure;
using UpdateHelperProtocol::Reader;

// Runs the helper as a child process, one request at a time, and turns its output and its end into
// a single Outcome. run() starts the process and sends the request, readOutput() feeds the Reader,
// and finished() judges what the Reader holds. Answers and failures alike leave through
// complete(), which calls cancel() to clear the request's state before it reports. The m_silence
// timer guards the wait and ends the request through fail().
UpdateHelperProcess::UpdateHelperProcess(QString program, QObject* parent)
    : QObject(parent)
    , m_program(std::move(program))
{
    m_silence.setSingleShot(true);
    m_silence.setInterval(defaultSilenceMs);
    connect(&m_silence, &QTimer::timeout, this,
            [this] { fail(L10n::text("The update helper did not answer in time.")); });
}

UpdateHelperProcess::~UpdateHelperProcess()
{
    cancel();
}

void UpdateHelperProcess::cancel()
{
    m_silence.stop();
    m_done = nullptr;
    m_reader.reset();
    if (QProcess* process = m_process) {
        // Cleared before the kill, so that readOutput() and the test after start() in run() no
        // longer take this process for the current one.
        m_process = nullptr;
        // Late output or the end of the killed helper must not reach the next request. The
        // connection made below survives this, as its receiver is the process itself.
        process->disconnect(this);
        // A process that is not running sends no further finished signal to delete it by.
        // deleteLater() is used because cancel() can be reached from one of the process's own
        // signals.
        if (process->state() == QProcess::NotRunning) {
            process->deleteLater();
            return;
        }
        // SIGKILL to our own child, reaped when the event loop hears of its end.
        connect(process, &QProcess::finished, process, &QObject::deleteLater);
        process->kill();
    }
}

void UpdateHelperProcess::run(const UpdateHelperProtocol::Request& request, Done done)
{
    cancel();
    m_request = request;
    m_done = std::move(done);
    m_reader =
        std::make_unique<Reader>(request.maxBytes, request.fetch == UpdateHelperProtocol::Request::Fetch::Package);
    auto* process = new QProcess(this);
    m_process = process;
    // The helper's own warnings (Qt's TLS messages) go where the program's go.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process, &QProcess::readyReadStandardOutput, this, &UpdateHelperProcess::readOutput);
    connect(process, &QProcess::finished, this,
            [this](int exitCode, QProcess::ExitStatus status) { finished(status == QProcess::NormalExit, exitCode); });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail(L10n::format("The update helper could not be started: %@", {process->errorString()}));
    });
    m_silence.start();
    process->start(m_program, {});
    // start() can report the failure before it returns, and fail() then ends the request. The test
    // is against this process, not null, because `done` may already have started another one.
    if (m_process != process)
        return; // it failed to start, and said so
    process->write(request.toJson());
    // Takes effect once the written bytes are out; the helper then sees the end of its input.
    process->closeWriteChannel();
}

void UpdateHelperProcess::readOutput()
{
    if (!m_process || !m_reader)
        return;
    // Each arrival starts the wait anew, so the limit is on a gap in the output and not on the
    // length of the whole download.
    m_silence.start();
    m_reader->read(m_process->readAllStandardOutput(),
                   [this](Reader::Progress p) { Q_EMIT progress(p.received, p.total); });
    if (m_reader->state() == Reader::State::Invalid)
        fail(L10n::text("The update helper gave an answer that could not be read."));
}

void UpdateHelperProcess::finished(bool normalExit, int exitCode)
{
    // Takes in what arrived since the last read before judging. An invalid answer ends the request
    // in there and resets m_reader, hence the test that follows.
    readOutput();
    if (!m_reader)
        return;
    // Only a helper that said all it had to say and then ended well is heard.
    switch (m_reader->state()) {
    case Reader::State::Body:
        if (normalExit && exitCode == 0)
            return complete({m_reader->body(), {}, std::nullopt});
        break;
    case Reader::State::Failed:
        if (normalExit && exitCode == 0)
            return complete({{}, wording(m_reader->failure(), m_reader->detail()), m_reader->failure()});
        break;
    case Reader::State::Reading:
    case Reader::State::Invalid:
        break;
    }
    fail(L10n::text("The update helper stopped without an answer."));
}

void UpdateHelperProcess::fail(const QString& problem)
{
    complete({{}, problem, std::nullopt});
}

void UpdateHelperProcess::complete(Outcome outcome)
{
    // Taken out first because cancel() clears m_done. It is called last, with the old request
    // gone, so it may call run() again without its new request being cancelled here.
    Done done = std::exchange(m_done, nullptr);
    cancel();
    if (done)
        done(std::move(outcome));
}

QString UpdateHelperProcess::wording(Failure failure, const QString& detail) const
{
    switch (failure) {
    case Failure::InsecureAddress:
        // The address the program asked for, not one the helper names.
        return L10n::format("%@ is not a secure (https) address.", {m_request.url.toDisplayString()});
    case Failure::InsecureRedirect:
        return L10n::text("The server redirected to an address that is not secure (https).");
    case Failure::TooLarge:
        return L10n::text("The server sent more data than expected.");
    case Failure::Network:
        return detail.isEmpty() ? L10n::text("The server could not be reached.") : detail;
    case Failure::Incomplete: {
        // The helper's count, when it is one.
        bool ok = false;
        // With a detail of "1000" and a request for 234567 bytes the text says 1000 of 234567; a
        // detail that is no number, or a negative one, shows as "?".
        const qint64 received = detail.toLongLong(&ok);
        return L10n::format("The download is incomplete: %@ of %@ bytes arrived. Nothing was installed.",
                            {ok && received >= 0 ? QString::number(received) : QStringLiteral("?"),
                             QString::number(m_request.maxBytes)});
    }
    case Failure::BadSignature:
        return L10n::text("The downloaded package is not signed with this program's key. Nothing was installed.");
    case Failure::BadRequest:
        break;
    }
    return L10n::text("The update helper could not read the request.");
}
