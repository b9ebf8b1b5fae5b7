#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>

// The settings file's text. Each member is written once and its text kept
// until its value changes, so a save re-serialises only the value that
// changed: the saved entries (a megabyte and more of Base64) are copied, not
// escaped character by character at every save.
class SettingsText {
public:
    // The member's value changed or went: write it afresh next time.
    void invalidate(const QString& key) { m_members.remove(key); }
    // A bytes member, {"data": "<base64>"}, from its Base64 text.
    void setData(const QString& key, const QByteArray& base64);
    // The whole file: one JSON object, a member per line.
    QByteArray document(const QJsonObject& values);

private:
    QHash<QString, QByteArray> m_members;
};
