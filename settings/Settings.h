// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/LoadFailure.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsText.h"
#include "settings/WriteFailure.h"

#include <QJsonObject>
#include <QObject>
#include <optional>

// The program's typed key-value store, kept in one JSON file under the user's
// config directory. Booleans, numbers and strings are stored as JSON values of
// that type; bytes as {"data": "<base64>"}, so every type survives a round
// trip and a value of the wrong type can be told apart from a missing one.
//
// Every change is written at once through a temporary file and a rename. A
// file that cannot be read is moved aside (never overwritten) and the program
// starts from the defaults; one that cannot be opened is left where it is and
// never written over.
class Settings : public QObject {
    Q_OBJECT
public:
    explicit Settings(const QString& filePath, QObject* parent = nullptr);

    // $XDG_CONFIG_HOME/tollvik-reminder/settings.json
    static QString defaultFilePath();
    // The settings the whole program shares (text lookup reads the language
    // from here). Created on first use from defaultFilePath() unless a test
    // installed its own instance.
    static Settings& standard();
    static void setStandard(Settings* settings);

    bool value(BoolKey key) const;
    double value(DoubleKey key) const;
    QString value(StringKey key) const;
    std::optional<QByteArray> value(DataKey key) const;

    bool set(BoolKey key, bool value);
    bool set(DoubleKey key, double value);
    bool set(StringKey key, const QString& value);
    bool set(DataKey key, const QByteArray& value);

    // Untyped access, for values of unexpected types (and for tests).
    QJsonValue raw(const QString& key) const;
    bool setRaw(const QString& key, const QJsonValue& value);
    bool remove(const QString& key);

    QString filePath() const { return m_path; }
    // What went wrong when the file was read, or "" when nothing did.
    QString loadProblem() const { return m_loadProblem; }
    // Where an unreadable file was moved at start-up, or "".
    QString movedAsidePath() const { return m_loadFailure.aside; }
    // What went wrong when the file was read, for a message in the user's
    // language (Cause::None when nothing did).
    const LoadFailure& loadFailure() const { return m_loadFailure; }
    // What went wrong at the last write, or "" when it succeeded.
    QString writeProblem() const { return m_writeProblem; }
    // Why the last write failed (Cause::None when it succeeded), for a
    // message in the user's language.
    const WriteFailure& writeFailure() const { return m_writeFailure; }

Q_SIGNALS:
    void changed(const QString& key);
    // A change could not be written (the old file stays as it was); `problem`
    // is writeProblem().
    void writeFailed(const QString& problem);

private:
    void load();
    bool write();
    bool changedAndWritten(const QString& key);

    QString m_path;
    QJsonObject m_values;
    // Bytes members as Base64, kept out of m_values: a JSON string of a few
    // megabytes costs more to build and compare than the save itself.
    QMap<QString, QByteArray> m_base64;
    SettingsText m_text;
    QString m_loadProblem;
    LoadFailure m_loadFailure;
    QString m_writeProblem;
    WriteFailure m_writeFailure;
    bool m_writable = true;
};
