// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UpdateHelperProtocol.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <array>
#include <utility>

namespace UpdateHelperProtocol {

namespace {

// Builds and reads both directions of the exchange: a JSON request one way, header lines with
// payloads the other. toJson() and fromJson() must agree on entry names, and failureWords serves
// both failureMessage() and Reader, so a new failure needs its word here. Reader collects chunks
// in m_input, and next() takes messages off its front, with m_payload remembering a payload that
// was announced but has not fully arrived.
constexpr std::array<std::pair<Failure, const char*>, 7> failureWords{{
    {Failure::InsecureAddress, "insecure-address"},
    {Failure::InsecureRedirect, "insecure-redirect"},
    {Failure::TooLarge, "too-large"},
    {Failure::Network, "network"},
    {Failure::Incomplete, "incomplete"},
    {Failure::BadSignature, "bad-signature"},
    {Failure::BadRequest, "bad-request"},
}};

// A header line is short; anything longer without a line end is not one.
constexpr qsizetype maxHeaderBytes = 64;

// A count in plain decimal digits, no sign, no leading zero, at most 18
// digits (so it fits a qint64).
std::optional<qint64> count(const QByteArray& word)
{
    if (word.isEmpty() || word.size() > 18 || (word.size() > 1 && word.front() == '0'))
        return std::nullopt;
    qint64 value = 0;
    for (const char c : word) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

QString base64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// `size` counts the decoded bytes, not the Base64 characters: 64 for a signature, 32 for a key.
std::optional<QByteArray> fromBase64(const QJsonValue& value, qsizetype size)
{
    if (!value.isString())
        return std::nullopt;
    const auto decoded =
        QByteArray::fromBase64Encoding(value.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != size)
        return std::nullopt;
    return decoded.decoded;
}

// An absent or non-numeric value reads as -1 and is refused. The limit is tested before the cast
// to keep the cast in range, and 2.5 fails because it casts to 2.
std::optional<qint64> positiveCount(const QJsonValue& value, qint64 limit)
{
    const double n = value.toDouble(-1);
    if (n < 1 || n > double(limit) || n != double(qint64(n)))
        return std::nullopt;
    return qint64(n);
}

} // namespace

Request Request::feed(const QUrl& url, qint64 maxBytes)
{
    Request r;
    r.fetch = Fetch::Feed;
    r.url = url;
    r.maxBytes = maxBytes;
    return r;
}

// The release's length becomes maxBytes, which the program's Reader then takes as the exact length
// of the body.
Request Request::package(const UpdateRelease& release, const QByteArray& publicKey)
{
    Request r;
    r.fetch = Fetch::Package;
    r.url = release.url;
    r.maxBytes = release.length;
    r.release = release;
    r.publicKey = publicKey;
    return r;
}

QByteArray Request::toJson() const
{
    // Percent-encoded in full, because fromJson() parses the address in strict mode.
    QJsonObject o{{QStringLiteral("url"), url.toString(QUrl::FullyEncoded)}};
    if (fetch == Fetch::Feed) {
        o.insert(QStringLiteral("fetch"), QStringLiteral("feed"));
        o.insert(QStringLiteral("maxBytes"), double(maxBytes));
    } else {
        o.insert(QStringLiteral("fetch"), QStringLiteral("package"));
        o.insert(QStringLiteral("length"), double(maxBytes));
        o.insert(QStringLiteral("version"), release.version.toString());
        o.insert(QStringLiteral("kind"), release.kind);
        o.insert(QStringLiteral("signature"), base64(release.signature));
        o.insert(QStringLiteral("publicKey"), base64(publicKey));
    }
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<Request> Request::fromJson(const QByteArray& json)
{
    // Tested before parsing, so an oversized request costs no parsing.
    if (json.size() > maxRequestBytes)
        return std::nullopt;
    // Text that is not a JSON object gives an empty object here, which then fails at the missing
    // address.
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    Request r;
    r.url = QUrl(o.value(QLatin1String("url")).toString(), QUrl::StrictMode);
    // Only an absolute address is required, not https: that refusal has its own word,
    // Failure::InsecureAddress.
    if (!r.url.isValid() || r.url.isRelative())
        return std::nullopt;
    const QString fetch = o.value(QLatin1String("fetch")).toString();
    if (fetch == QLatin1String("feed")) {
        const auto maxBytes = positiveCount(o.value(QLatin1String("maxBytes")), UpdateFeed::maxFeedBytes);
        if (!maxBytes)
            return std::nullopt;
        r.maxBytes = *maxBytes;
        return r;
    }
    if (fetch != QLatin1String("package"))
        return std::nullopt;
    r.fetch = Fetch::Package;
    const auto length = positiveCount(o.value(QLatin1String("length")), UpdateFeed::maxPackageBytes);
    const auto signature = fromBase64(o.value(QLatin1String("signature")), 64);
    const auto publicKey = fromBase64(o.value(QLatin1String("publicKey")), 32);
    const QString kind = o.value(QLatin1String("kind")).toString();
    r.release.version = QVersionNumber::fromString(o.value(QLatin1String("version")).toString());
    if (!length || !signature || !publicKey || r.release.version.isNull() ||
        (kind != QLatin1String("appimage") && kind != QLatin1String("deb")))
        return std::nullopt;
    r.maxBytes = *length;
    // The address and the length are held twice, in the request and in its release, and are kept
    // equal as in package().
    r.release.url = r.url;
    r.release.length = *length;
    r.release.kind = kind;
    r.release.signature = *signature;
    r.publicKey = *publicKey;
    return r;
}

QByteArray progressMessage(qint64 received, qint64 total)
{
    // A negative total is sent as -1, the one negative number the Reader accepts.
    return "progress " + QByteArray::number(received) + ' ' + QByteArray::number(total < 0 ? -1 : total) + '\n';
}

QByteArray bodyMessage(const QByteArray& body)
{
    return "body " + QByteArray::number(body.size()) + '\n' + body;
}

QByteArray failureMessage(Failure failure, const QString& detail)
{
    QByteArray utf8 = detail.toUtf8();
    if (utf8.size() > maxDetailBytes) {
        utf8.truncate(maxDetailBytes);
        // Not in the middle of a character: drop the last one if it was cut.
        qsizetype last = utf8.size() - 1;
        // UTF-8 continuation bytes have the form 10xxxxxx; stepping back over them finds the lead
        // byte, which tells the character's length.
        while (last > 0 && (uchar(utf8[last]) & 0xC0) == 0x80)
            --last;
        const uchar lead = uchar(utf8[last]);
        const qsizetype length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A three-byte character cut after its second byte has length 3 with 2 bytes left, so both
        // go. One that ends exactly at the limit stays.
        if (utf8.size() - last < length)
            utf8.truncate(last);
    }
    const char* word = "bad-request";
    for (const auto& [f, w] : failureWords)
        if (f == failure)
            word = w;
    // The length counts bytes after the cut, not characters, as the Reader compares it with raw
    // input.
    return QByteArray("failed ") + word + ' ' + QByteArray::number(utf8.size()) + '\n' + utf8;
}

Reader::Reader(qint64 maxBytes, bool exactBody)
    : m_maxBytes(maxBytes)
    , m_exactBody(exactBody)
{
}

// Final: next() never leaves this state. What had arrived of a body is dropped with it.
void Reader::invalid()
{
    m_state = State::Invalid;
    m_input.clear();
    m_body.clear();
}

// Moves no more than the payload still lacks and tells whether it is complete. With a length of
// 10, 4 bytes held and 8 waiting, it takes 6 and leaves 2. A length of 0 is complete at once.
bool Reader::readPayload(qint64 length, QByteArray& into)
{
    const qsizetype missing = qsizetype(length) - into.size();
    const qsizetype take = std::min(missing, m_input.size());
    into.append(m_input.constData(), take);
    m_input.remove(0, take);
    return into.size() == length;
}

// Returns a progress message, or nothing when more input is needed or the answer has ended;
// state() tells which. The branches that finish a header or a payload call next() again, so one
// chunk can carry a whole answer and bytes after its end are noticed.
std::optional<Reader::Progress> Reader::next()
{
    if (m_state != State::Reading) {
        // Nothing may follow the end of the answer.
        if (m_state != State::Invalid && !m_input.isEmpty())
            invalid();
        return std::nullopt;
    }
    if (m_payload == Payload::Body) {
        if (!readPayload(m_payloadLength, m_body))
            return std::nullopt;
        m_state = State::Body;
        return next();
    }
    if (m_payload == Payload::Detail) {
        QByteArray utf8;
        // Unlike a body, which is moved over piece by piece, the detail waits in m_input until it
        // is whole, because it is decoded in one go.
        if (m_input.size() < m_payloadLength)
            return std::nullopt;
        readPayload(m_payloadLength, utf8);
        // Stateless makes a character cut off at the end an error; otherwise the decoder would
        // hold it back for a next call.
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString detail = decode(utf8);
        if (decode.hasError())
            return invalid(), std::nullopt;
        // Shown in a label: no line breaks or other control characters.
        for (QChar& c : detail)
            if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
                c = u' ';
        // Joins the blanks left by the replacement: a carriage return and line feed between two
        // words end up as one space.
        m_detail = detail.simplified();
        m_state = State::Failed;
        return next();
    }
    const qsizetype end = m_input.indexOf('\n');
    if (end < 0) {
        if (m_input.size() >= maxHeaderBytes)
            invalid();
        return std::nullopt;
    }
    // The same limit as above for a line end that came in the same chunk, so the verdict does not
    // depend on how the output was split. A header of 63 bytes passes, one of 64 does not.
    if (end >= maxHeaderBytes)
        return invalid(), std::nullopt;
    // Two spaces in a row give an empty word, so "body  5" has three words and matches no form.
    const QList<QByteArray> words = m_input.left(end).split(' ');
    m_input.remove(0, end + 1);
    const QByteArray& kind = words.front();
    if (kind == "progress" && words.size() == 3) {
        const std::optional<qint64> received = count(words[1]);
        // "-1" is tested apart because count() refuses a sign.
        const std::optional<qint64> total = words[2] == "-1" ? std::optional<qint64>(-1) : count(words[2]);
        if (!received || !total || *received > m_maxBytes || *total > m_maxBytes)
            return invalid(), std::nullopt;
        // What follows the line stays in m_input; the loop in read() calls again for it.
        return Progress{*received, *total};
    }
    if (kind == "body" && words.size() == 2) {
        const std::optional<qint64> length = count(words[1]);
        // Refused at the header, before any of the body is collected. A package must announce
        // exactly the requested length, while a feed may be shorter.
        if (!length || *length > m_maxBytes || (m_exactBody && *length != m_maxBytes))
            return invalid(), std::nullopt;
        m_payload = Payload::Body;
        m_payloadLength = *length;
        return next();
    }
    if (kind == "failed" && words.size() == 3) {
        const std::optional<qint64> length = count(words[2]);
        bool known = false;
        for (const auto& [f, w] : failureWords) {
            if (words[1] == w) {
                m_failure = f;
                known = true;
            }
        }
        // The same limit that failureMessage() cuts to, so a detail built there always fits.
        if (!known || !length || *length > maxDetailBytes)
            return invalid(), std::nullopt;
        m_payload = Payload::Detail;
        m_payloadLength = *length;
        return next();
    }
    // Reached by an unknown first word and by a known one with the wrong number of words.
    return invalid(), std::nullopt;
}

} // namespace UpdateHelperProtocol
