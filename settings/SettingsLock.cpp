#include "settings/SettingsLock.h"

#include <QDir>
#include <QFileInfo>

SettingsLock::SettingsLock(const QString& settingsPath)
    : m_path(settingsPath + QStringLiteral(".lock"))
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
