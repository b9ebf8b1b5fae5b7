// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>

// One writer per settings file. The lock file beside the settings is held
// for as long as this object lives, whatever the session bus says: two
// programs started without a reachable bus would otherwise both write the
// file, each over the other's entries. A lock left by a process that died
// (a crash, SIGKILL) is taken over, and so are the temporary files such a
// process may have left while it was saving.
class SettingsLock {
public:
    explicit SettingsLock(const QString& settingsPath);
    // False when another running process holds the lock; problem() says which.
    // Once held, removes the temporary files of saves that never finished.
    bool acquire();
    QString problem() const { return m_problem; }
    QString lockPath() const { return m_path; }

private:
    void removeUnfinishedSaves() const;

    QString m_settingsPath;
    QString m_path;
    QLockFile m_lock;
    QString m_problem;
};
