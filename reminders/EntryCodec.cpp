#include "reminders/EntryCodec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace EntryCodec {

QByteArray encode(const QList<Entry>& entries)
{
    QJsonArray array;
    for (const Entry& e : entries) {
        QJsonObject object{
            {QStringLiteral("id"), e.idText()},
            {QStringLiteral("title"), e.title},
            {QStringLiteral("duration"), e.duration},
            {QStringLiteral("due"), e.due.sinceReference()},
            {QStringLiteral("completed"), e.completed},
        };
        if (e.reminderID)
            object.insert(QStringLiteral("reminderID"), *e.reminderID);
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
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
    // Only the canonical 36-character form is a UUID here, in either case.
    const QString idText = id.toString();
    const QUuid uuid = QUuid::fromString(idText);
    const bool nilText = idText == QLatin1String("00000000-0000-0000-0000-000000000000");
    if (idText.size() != 36 || (uuid.isNull() && !nilText))
        return std::nullopt;

    Entry e;
    e.id = uuid;
    e.title = title.toString();
    e.duration = duration.toDouble();
    e.due = Instant(due.toDouble());
    e.completed = completed.toBool();
    if (reminderID.isString())
        e.reminderID = reminderID.toString();
    return e;
}
} // namespace

std::optional<QList<Entry>> decode(const QByteArray& bytes)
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
