// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsText.h"

#include <QIODevice>
#include <QJsonDocument>
#include <algorithm>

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

qint64 SettingsText::write(QIODevice& out, const QJsonObject& values, const QMap<QString, QByteArray>& data)
{
    // Members in key order, the plain values and the bytes merged. The text
    // around the bytes members is gathered and written in between them; the
    // bytes themselves go out as they are, never copied into one buffer.
    QMap<QString, QByteArray> parts;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (!data.contains(it.key()))
            parts.insert(it.key(), member(it.key(), it.value()));
    }
    for (auto it = data.constBegin(); it != data.constEnd(); ++it) {
        // The key's text without the "null" of an empty value.
        QByteArray text = member(it.key(), QJsonValue());
        text.chop(4);
        parts.insert(it.key(), text + "{\"data\":\"");
    }
    qint64 unwritten = 0;
    const auto put = [&out, &unwritten](const QByteArray& bytes) {
        const qint64 written = out.write(bytes);
        unwritten = bytes.size() - std::max<qint64>(written, 0);
        return unwritten == 0;
    };
    QByteArray text = "{\n";
    qsizetype i = 0;
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it, ++i) {
        text += "    ";
        text += *it;
        if (const auto bytes = data.constFind(it.key()); bytes != data.constEnd()) {
            if (!put(text) || !put(*bytes))
                return unwritten;
            text = "\"}";
        }
        text += i + 1 < parts.size() ? ",\n" : "\n";
    }
    text += "}\n";
    put(text);
    return unwritten;
}
