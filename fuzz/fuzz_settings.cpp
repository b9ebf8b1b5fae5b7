// SPDX-License-Identifier: GPL-3.0-or-later
// The settings reader, fed any file: every key is read with its type, the
// entries are decoded, and a change is written back. Nothing may crash, and a
// file that loads must save again. What the quick reader takes must be what
// Qt's JSON reader reads in the same file.
#include "reminders/EntryCodec.h"
#include "settings/Settings.h"
#include "settings/SettingsFileReader.h"

#include <QJsonDocument>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {
void compareReaders(const QByteArray& text)
{
    QByteArray taken = text;
    const std::optional<SettingsContents> quick = SettingsFileReader::read(taken);
    if (!quick)
        return;
    QJsonObject merged = quick->values;
    for (auto it = quick->base64.cbegin(); it != quick->base64.cend(); ++it) {
        if (merged.contains(it.key()))
            std::abort(); // one key read twice
        merged.insert(it.key(), QJsonObject{{QStringLiteral("data"), QString::fromLatin1(*it)}});
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject() || doc.object() != merged)
        std::abort(); // the quick reader took the file otherwise than the JSON reader
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    compareReaders(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    static QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/settings.json");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    {
        Settings settings(path);
        Settings::setStandard(&settings);
        (void)settings.value(Keys::appearance);
        (void)settings.value(Keys::countdown);
        (void)settings.value(Keys::dragScale);
        (void)settings.value(Keys::reminderList);
        (void)settings.value(Keys::uiLanguage);
        (void)settings.value(Keys::advanceAlert);
        (void)settings.value(Keys::sync);
        if (const std::optional<QByteArray> entries = settings.value(Keys::entries))
            (void)EntryCodec::decode(*entries);
        // A file read whole must take a change: nothing in it may block a save.
        const bool loaded = settings.loadProblem().isEmpty();
        if (!settings.set(Keys::countdown, !settings.value(Keys::countdown)) && loaded)
            std::abort();
        Settings::setStandard(nullptr);
    }
    // Files moved aside as unreadable would pile up over millions of runs.
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
    return 0;
}
