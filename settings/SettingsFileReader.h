// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <optional>

// What the settings file holds: the plain values, and the bytes members
// ({"data": "<base64>"}) by key as their Base64 text.
struct SettingsContents {
    QJsonObject values;
    QMap<QString, QByteArray> base64;
};

// Reads the settings file the quick way when it is written as the program
// writes it. The Base64 of a bytes member (the saved entries: a megabyte and
// more) is kept as it stands, where Qt's JSON reader would copy it into a
// string and back; only the other members go through the JSON reader. A file
// the quick way is unsure of gives nothing, and the caller reads it whole
// with the JSON reader, which also says what is wrong with it. When it
// succeeds, the largest bytes member may take over the text's buffer, and the
// text is left empty.
namespace SettingsFileReader {
std::optional<SettingsContents> read(QByteArray& text);
} // namespace SettingsFileReader
