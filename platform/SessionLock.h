// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>

class QDBusMessage;

// Whether the desktop session is locked. Asked of logind (the session's
// LockedHint, on the system bus) and of the screen saver
// (org.freedesktop.ScreenSaver on the session bus), both asynchronously;
// either may be absent, and a session nobody reports locked is not.
class SessionLock : public QObject {
    Q_OBJECT
public:
    // `bus` carries the screen saver, `systemBus` logind.
    SessionLock(const QDBusConnection& bus, const QDBusConnection& systemBus, QObject* parent = nullptr);
    explicit SessionLock(QObject* parent = nullptr);

    // Starts following both services; the first answers come later.
    void start();
    bool locked() const { return m_logindLocked || m_screenSaverActive; }

Q_SIGNALS:
    void lockedChanged(bool locked);

private Q_SLOTS:
    void onScreenSaverActiveChanged(const QDBusMessage& message);
    void onSessionPropertiesChanged(const QDBusMessage& message);

private:
    void followSession(const QString& path);
    void setStates(bool logindLocked, bool screenSaverActive);

    QDBusConnection m_bus;
    QDBusConnection m_systemBus;
    QString m_sessionPath;
    bool m_logindLocked = false;
    bool m_screenSaverActive = false;
};
