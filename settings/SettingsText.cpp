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

void SettingsText::setData(const QString& key, const QByteArray& base64)
{
    // The key as Qt writes it; Base64 needs no escaping inside a JSON string.
    QByteArray text = memberText(key, QJsonValue());
    text.chop(4); // "null"
    text.reserve(text.size() + base64.size() + 12);
    text += "{\"data\":\"";
    text += base64;
    text += "\"}";
    m_members.insert(key, text);
}

QByteArray SettingsText::document(const QJsonObject& values)
{
    qsizetype size = 4;
    QList<const QByteArray*> members;
    members.reserve(values.size());
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        auto text = m_members.find(it.key());
        if (text == m_members.end())
            text = m_members.insert(it.key(), memberText(it.key(), it.value()));
        members.append(&*text);
        size += text->size() + 6;
    }
    QByteArray out;
    out.reserve(size);
    out += "{\n";
    for (qsizetype i = 0; i < members.size(); ++i) {
        out += "    ";
        out += *members[i];
        out += i + 1 < members.size() ? ",\n" : "\n";
    }
    out += "}\n";
    return out;
}
