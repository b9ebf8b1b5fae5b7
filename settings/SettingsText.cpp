#include "settings/SettingsText.h"

#include <QJsonDocument>

namespace {

// `"key":value` as Qt's own writer gives it.
QByteArray memberText(const QString& key, const QJsonValue& value)
{
    const QByteArray object = QJsonDocument(QJsonObject{{key, value}}).toJson(QJsonDocument::Compact);
    return object.mid(1, object.size() - 2);
}

} // namespace

const QByteArray& SettingsText::member(const QString& key, const QJsonValue& value)
{
    auto text = m_members.find(key);
    if (text == m_members.end())
        text = m_members.insert(key, memberText(key, value));
    return *text;
}

QByteArray SettingsText::document(const QJsonObject& values, const QMap<QString, QByteArray>& data)
{
    // Members in key order, the plain values and the bytes merged.
    QMap<QString, QByteArray> parts;
    qsizetype size = 4;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (data.contains(it.key()))
            continue;
        const QByteArray& text = member(it.key(), it.value());
        parts.insert(it.key(), text);
        size += text.size() + 6;
    }
    for (auto it = data.constBegin(); it != data.constEnd(); ++it) {
        // The key's text without the "null" of an empty value.
        QByteArray text = member(it.key(), QJsonValue());
        text.chop(4);
        parts.insert(it.key(), text);
        size += text.size() + it.value().size() + 18;
    }
    QByteArray out;
    out.reserve(size);
    out += "{\n";
    qsizetype i = 0;
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it, ++i) {
        out += "    ";
        out += *it;
        if (const auto bytes = data.constFind(it.key()); bytes != data.constEnd()) {
            out += "{\"data\":\"";
            out += *bytes;
            out += "\"}";
        }
        out += i + 1 < parts.size() ? ",\n" : "\n";
    }
    out += "}\n";
    return out;
}
