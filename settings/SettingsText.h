#pragma once

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QJsonObject>
#include <QMap>
#include <QString>

// The settings file's text. Each member is written once and its text kept
// until its value changes, so a save re-serialises only the value that
// changed; bytes members (the saved entries: a megabyte and more of Base64)
// are copied as they are, since Base64 needs no escaping in a JSON string.
class SettingsText {
public:
    // The member's value changed or went: write it afresh next time.
    void invalidate(const QString& key) { m_members.remove(key); }
    // Writes the whole file to `out`: one JSON object, a member per line.
    // `data` holds the bytes members, {"data": "<base64>"}, by key, as Base64.
    // False when `out` took less than all of it.
    bool write(QIODevice& out, const QJsonObject& values, const QMap<QString, QByteArray>& data);

private:
    const QByteArray& member(const QString& key, const QJsonValue& value);

    QHash<QString, QByteArray> m_members;
};
