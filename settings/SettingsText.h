// SPDX-License-Identifier: GPL-3.0-or-later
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
    // How many bytes of the piece being written `out` did not take when it
    // took less than all of it; 0 when the whole text went out.
    qint64 write(QIODevice& out, const QJsonObject& values, const QMap<QString, QByteArray>& data);

private:
    const QByteArray& member(const QString& key, const QJsonValue& value);

    QHash<QString, QByteArray> m_members;
};
