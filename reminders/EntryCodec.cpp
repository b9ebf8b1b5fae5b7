// SPDX-License-Identifier: GPL-3.0-or-later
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

// Titles in ASCII that need no escaping, the most of them, are copied
// straight across.
bool appendPlainAscii(QByteArray& out, const QString& text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size() + 2);
    char* at = out.data() + start;
    *at++ = '"';
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80 || u < 0x20 || u == '"' || u == '\\') {
            out.truncate(start);
            return false;
        }
        *at++ = char(u);
    }
    *at = '"';
    return true;
}

void appendString(QByteArray& out, const QString& text)
{
    if (appendPlainAscii(out, text))
        return;
    static const char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    out += '"';
    // Other scripts with nothing to escape: copied whole.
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

// The canonical upper-case form, quoted, as Entry::idText() gives it.
void appendId(QByteArray& out, const QUuid& id)
{
    constexpr char upperHex[] = "0123456789ABCDEF";
    const unsigned char bytes[16] = {
        uchar(id.data1 >> 24), uchar(id.data1 >> 16), uchar(id.data1 >> 8), uchar(id.data1),
        uchar(id.data2 >> 8),  uchar(id.data2),       uchar(id.data3 >> 8), uchar(id.data3),
        id.data4[0],           id.data4[1],           id.data4[2],          id.data4[3],
        id.data4[4],           id.data4[5],           id.data4[6],          id.data4[7]};
    char text[38];
    char* at = text;
    *at++ = '"';
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            *at++ = '-';
        *at++ = upperHex[bytes[i] >> 4];
        *at++ = upperHex[bytes[i] & 0xf];
    }
    *at = '"';
    out.append(text, sizeof text);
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

// {"days":[1,2,3,4,5],"hours":2,"minute":480,"until":1200}: the ISO
// numbers of the days (Monday 1), the step in hours and the last time of day
// only when there is a step, times as minutes after midnight.
void appendRecurrence(QByteArray& out, const Recurrence& r)
{
    out += "{\"days\":[";
    bool first = true;
    for (int day = 1; day <= 7; ++day) {
        if (!(r.days & Recurrence::dayBit(day)))
            continue;
        if (!first)
            out += ',';
        out += char('0' + day);
        first = false;
    }
    out += ']';
    if (r.hours > 0) {
        out += ",\"hours\":";
        out += QByteArray::number(r.hours);
    }
    out += ",\"minute\":";
    out += QByteArray::number(r.minuteOfDay);
    if (r.untilMinute) {
        out += ",\"until\":";
        out += QByteArray::number(*r.untilMinute);
    }
    out += '}';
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
        out += ",\"id\":";
        appendId(out, e.id);
        if (e.pausedRemaining) {
            out += ",\"pausedRemaining\":";
            if (!appendNumber(out, *e.pausedRemaining))
                return std::nullopt;
        }
        if (e.recurrence) {
            out += ",\"recurrence\":";
            appendRecurrence(out, *e.recurrence);
        }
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
// A JSON escape can name half of a surrogate pair on its own, which UTF-8
// cannot hold: the text is taken as a save will write it (the half replaced),
// so what is loaded is what a save keeps.
QString savable(QString text)
{
    if (QStringView(text).isValidUtf16())
        return text;
    return QString::fromUtf8(text.toUtf8());
}

// A whole number within [low, high], or nothing.
std::optional<int> wholeNumber(const QJsonValue& value, int low, int high)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (d != std::floor(d) || d < low || d > high)
        return std::nullopt;
    return int(d);
}

std::optional<Recurrence> decodeRecurrence(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const QJsonValue days = o.value(QStringLiteral("days"));
    if (!days.isArray())
        return std::nullopt;
    Recurrence r;
    r.days = 0;
    for (const QJsonValue& day : days.toArray()) {
        const std::optional<int> d = wholeNumber(day, 1, 7);
        if (!d)
            return std::nullopt;
        r.days |= Recurrence::dayBit(*d);
    }
    const std::optional<int> minute = wholeNumber(o.value(QStringLiteral("minute")), 0, 1439);
    if (!minute)
        return std::nullopt;
    r.minuteOfDay = *minute;
    const QJsonValue hours = o.value(QStringLiteral("hours"));
    if (!hours.isUndefined()) {
        const std::optional<int> h = wholeNumber(hours, 1, 23);
        if (!h)
            return std::nullopt;
        r.hours = *h;
    }
    const QJsonValue until = o.value(QStringLiteral("until"));
    if (!until.isUndefined()) {
        r.untilMinute = wholeNumber(until, 0, 1439);
        if (!r.untilMinute)
            return std::nullopt;
    }
    if (!r.isValid())
        return std::nullopt;
    return r;
}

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
    // The members added later are optional like "reminderID": absent or null
    // means none, any other type makes the element unreadable.
    const QJsonValue pausedRemaining = o.value(QStringLiteral("pausedRemaining"));
    const QJsonValue recurrence = o.value(QStringLiteral("recurrence"));
    if (!pausedRemaining.isUndefined() && !pausedRemaining.isNull() &&
        (!pausedRemaining.isDouble() || pausedRemaining.toDouble() < 0))
        return std::nullopt;
    std::optional<Recurrence> rule;
    if (!recurrence.isUndefined() && !recurrence.isNull() && !(rule = decodeRecurrence(recurrence)))
        return std::nullopt;
    const std::optional<QUuid> uuid = idFromText(id.toString());
    if (!uuid)
        return std::nullopt;

    Entry e;
    e.id = *uuid;
    e.title = savable(title.toString());
    e.duration = duration.toDouble();
    e.due = Instant(due.toDouble());
    e.completed = completed.toBool();
    if (reminderID.isString())
        e.reminderID = savable(reminderID.toString());
    if (pausedRemaining.isDouble())
        e.pausedRemaining = pausedRemaining.toDouble();
    e.recurrence = rule;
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
