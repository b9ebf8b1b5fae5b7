// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

SettingsLock::SettingsLock(const QString& settingsPath)
    : m_settingsPath(settingsPath)
    , m_path(settingsPath + QStringLiteral(".lock"))
    , m_lock(m_path)
{
    // Held for weeks: only a dead owner makes the lock stale, never its age.
    m_lock.setStaleLockTime(0);
}

bool SettingsLock::acquire()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    if (m_lock.tryLock(0)) {
        m_problem.clear();
        removeUnfinishedSaves();
        return true;
    }
    qint64 pid = 0;
    QString host, application;
    if (m_lock.error() == QLockFile::LockFailedError && m_lock.getLockInfo(&pid, &host, &application))
        m_problem = QStringLiteral("another Tollvik Reminder (process %1) is using %2").arg(pid).arg(m_path);
    else
        m_problem = QStringLiteral("could not create the lock file %1").arg(m_path);
    return false;
}

void SettingsLock::removeUnfinishedSaves() const
{
    // A save writes "settings.json.XXXXXX" (six letters or digits) and renames
    // it over the file; a process killed in between leaves it behind. Only
    // the lock's holder writes, so no other save can be under way now.
    // Matched by hand: a regular expression here would load and compile
    // PCRE2 at every start for one look at a folder.
    const QFileInfo settings(m_settingsPath);
    const QString prefix = settings.fileName() + u'.';
    const auto temporary = [&prefix](const QString& name) {
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            return false;
        for (const QChar c : QStringView(name).sliced(prefix.size()))
            if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
                return false;
        return true;
    };
    QDir folder = settings.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        if (temporary(name))
            QFile::remove(folder.filePath(name));
}
