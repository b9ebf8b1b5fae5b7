// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/UpdateFeed.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

// What the program and its update helper say to each other. The helper
// (tollvik-update-helper) is a short-lived child process that holds the
// network and signature code, so the program itself never loads them: it
// gets one request on its standard input and answers on its standard output.
//
// The request is one JSON object:
//   {"fetch": "feed",    "url": "https://…", "maxBytes": 262144}
//   {"fetch": "package", "url": "https://…", "length": N, "version": "1.2.0",
//    "kind": "appimage", "signature": "<Base64>", "publicKey": "<Base64>"}
// A package is answered only when it is exactly `length` bytes long and its
// Ed25519 signature holds for the public key.
//
// The answer is a stream of messages, each a header line of ASCII words
// separated by single spaces, some followed by a payload of the length the
// header gives:
//   progress RECEIVED TOTAL\n      any number of times (TOTAL -1: not known)
//   body LENGTH\n<LENGTH bytes>     the document, or the verified package
//   failed CODE LENGTH\n<LENGTH bytes of UTF-8 detail>
// The stream ends after one body or one failed message.
namespace UpdateHelperProtocol {

// Why the helper answered nothing. The program words each one itself.
enum class Failure {
    InsecureAddress,  // the address is not https
    InsecureRedirect, // a redirect left https
    TooLarge,         // more data than allowed
    Network,          // the transfer failed; the detail says why
    Incomplete,       // the package is shorter or longer; the detail is the length received
    BadSignature,     // the package is not signed with the key
    BadRequest,       // the helper could not read the request
};

struct Request {
    enum class Fetch { Feed, Package };
    Fetch fetch = Fetch::Feed;
    QUrl url;
    qint64 maxBytes = 0; // for a package: its exact length
    // A package's release (version, kind, signature) and the key it is checked with.
    UpdateRelease release;
    QByteArray publicKey;

    static Request feed(const QUrl& url, qint64 maxBytes);
    static Request package(const UpdateRelease& release, const QByteArray& publicKey);

    QByteArray toJson() const;
    // The request, or nothing when any part is missing or out of range.
    static std::optional<Request> fromJson(const QByteArray& json);
};
// The most a request may take on the helper's input.
constexpr qint64 maxRequestBytes = 64 * 1024;

// The helper's side.
QByteArray progressMessage(qint64 received, qint64 total);
QByteArray bodyMessage(const QByteArray& body);
QByteArray failureMessage(Failure failure, const QString& detail = {});
// The longest detail a failure may carry, in bytes; a longer one is cut.
constexpr qsizetype maxDetailBytes = 1024;

// The program's side: reads the helper's answer as it arrives, trusting
// none of it. Anything that does not follow the form above exactly (an
// unknown word, a malformed number, a length beyond the request's limit,
// bytes after the end, a detail that is not UTF-8) makes the answer invalid.
class Reader {
public:
    // `maxBytes`: the largest body the request allows; `exactBody`: the body
    // must be exactly that long (a package).
    explicit Reader(qint64 maxBytes, bool exactBody = false);

    struct Progress {
        qint64 received;
        qint64 total; // -1 when not known
    };
    // Reads what arrived; calls `progress` for each progress message.
    template <typename F> void read(const QByteArray& chunk, F&& progress)
    {
        m_input += chunk;
        while (std::optional<Progress> p = next())
            progress(*p);
    }

    enum class State { Reading, Body, Failed, Invalid };
    State state() const { return m_state; }
    // Once state() is Body.
    const QByteArray& body() const { return m_body; }
    // Once state() is Failed.
    Failure failure() const { return m_failure; }
    QString detail() const { return m_detail; }

private:
    std::optional<Progress> next();
    bool readPayload(qint64 length, QByteArray& into);
    void invalid();

    qint64 m_maxBytes;
    bool m_exactBody;
    QByteArray m_input;
    State m_state = State::Reading;
    // A header announced a payload still to come.
    enum class Payload { None, Body, Detail } m_payload = Payload::None;
    qint64 m_payloadLength = 0;
    QByteArray m_body;
    Failure m_failure = Failure::BadRequest;
    QString m_detail;
};

} // namespace UpdateHelperProtocol
