#include "reminders/EntryCodec.h"

#include "reminders/CompactEntryReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace EntryCodec {

namespace {

void appendString(QByteArray& out, const QString& text)
{
    static const char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    out += '"';
    // Most titles need no escaping: copied whole.
    if (std::none_of(utf8.cbegin(), utf8.cend(), [](char c) { return c == '"' || c == '\\' || uchar(c) < 0x20; })) {
        out += utf8;
        out += '"';
        return;
    }
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\b') {
            out += "\\b";
        } else if (c == '\f') {
            out += "\\f";
        } else if (u < 0x20) {
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
}

// The shortest text that reads back as the same double.
bool appendNumber(QByteArray& out, double value)
{
    if (!std::isfinite(value))
        return false;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr - buffer);
    return true;
}

} // namespace

std::optional<QByteArray> encode(const QList<Entry>& entries)
{
    // Written by hand rather than through QJsonDocument: with thousands of
    // entries, building a QJsonObject per entry costs most of a save. Members
    // come in the order QJsonDocument would write them.
    QByteArray out;
    out.reserve(entries.size() * 160 + 2);
    out += '[';
    for (const Entry& e : entries) {
        if (out.size() > 1)
            out += ',';
        out += e.completed ? "{\"completed\":true,\"due\":" : "{\"completed\":false,\"due\":";
        if (!appendNumber(out, e.due.sinceReference()))
            return std::nullopt;
        out += ",\"duration\":";
        if (!appendNumber(out, e.duration))
            return std::nullopt;
        out += ",\"id\":\"";
        out += e.id.toByteArray(QUuid::WithoutBraces).toUpper();
        out += '"';
        if (e.reminderID) {
            out += ",\"reminderID\":";
            appendString(out, *e.reminderID);
        }
        out += ",\"title\":";
        appendString(out, e.title);
        out += '}';
    }
    out += ']';
    return out;
}

namespace {
std::optional<Entry> decodeOne(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const QJsonValue id = o.value(QStringLiteral("id"));
    const QJsonValue title = o.value(QStringLiteral("title"));
    const QJsonValue duration = o.value(QStringLiteral("duration"));
    const QJsonValue due = o.value(QStringLiteral("due"));
    const QJsonValue completed = o.value(QStringLiteral("completed"));
    const QJsonValue reminderID = o.value(QStringLiteral("reminderID"));
    if (!id.isString() || !title.isString() || !duration.isDouble() || !due.isDouble() || !completed.isBool())
        return std::nullopt;
    if (!reminderID.isUndefined() && !reminderID.isNull() && !reminderID.isString())
        return std::nullopt;
    const std::optional<QUuid> uuid = idFromText(id.toString());
    if (!uuid)
        return std::nullopt;

    Entry e;
    e.id = *uuid;
    e.title = title.toString();
    e.duration = duration.toDouble();
    e.due = Instant(due.toDouble());
    e.completed = completed.toBool();
    if (reminderID.isString())
        e.reminderID = reminderID.toString();
    return e;
}
} // namespace

std::optional<QUuid> idFromText(QAnyStringView text)
{
    // Only the canonical 36-character form is a UUID here, in either case.
    if (text.size() != 36)
        return std::nullopt;
    const QUuid uuid = QUuid::fromString(text);
    if (uuid.isNull() && text != QLatin1StringView("00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    return uuid;
}

std::optional<QList<Entry>> decode(const QByteArray& bytes)
{
    // Every list the program saved itself takes the quick way.
    if (auto entries = CompactEntryReader::read(bytes))
        return entries;
    return decodeJson(bytes);
}

std::optional<QList<Entry>> decodeJson(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    QList<Entry> entries;
    const QJsonArray array = doc.array();
    entries.reserve(array.size());
    for (const QJsonValue& v : array) {
        auto e = decodeOne(v);
        if (!e)
            return std::nullopt;
        entries.append(std::move(*e));
    }
    return entries;
}

} // namespace EntryCodec
