// The settings reader, fed any file: every key is read with its type, the
// entries are decoded, and a change is written back. Nothing may crash, and a
// file that loads must save again.
#include "reminders/EntryCodec.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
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
