// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SessionLock.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QtTest>

namespace {
const QString sessionPath = QStringLiteral("/org/freedesktop/login1/session/_3");

// The screen saver's interface, as desktops offer it.
class ScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    bool active = false;
public Q_SLOTS:
    bool GetActive() { return active; }
};

// logind's manager: every process belongs to session _3.
class LoginManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public Q_SLOTS:
    QDBusObjectPath GetSessionByPID(uint) { return QDBusObjectPath(sessionPath); }
};

// A logind session with its LockedHint, read through org.freedesktop.DBus.Properties.
class LoginSession : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool LockedHint READ lockedHint)
public:
    bool locked = false;
    bool lockedHint() const { return locked; }
};

// The services run on their own connections, as other processes would.
QDBusConnection serviceConnection(const QString& name)
{
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
}
} // namespace

// Whether the session is locked, from the screen saver and from logind, on a
// private bus where this test serves both (no desktop runs here); either may
// be absent.
class TestSessionLock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void followsScreenSaverAndLogind()
    {
        QDBusConnection saverBus = serviceConnection(QStringLiteral("saver"));
        ScreenSaver saver;
        saver.active = true;
        QVERIFY(saverBus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver,
                                        QDBusConnection::ExportAllSlots));
        QVERIFY(saverBus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));

        QDBusConnection logindBus = serviceConnection(QStringLiteral("logind"));
        LoginManager manager;
        LoginSession session;
        QVERIFY(logindBus.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager,
                                         QDBusConnection::ExportAllSlots));
        QVERIFY(logindBus.registerObject(sessionPath, &session, QDBusConnection::ExportAllProperties));
        QVERIFY(logindBus.registerService(QStringLiteral("org.freedesktop.login1")));

        // The screen saver's bus and logind's "system bus" are both this test's private bus.
        SessionLock lock(QDBusConnection::sessionBus(), QDBusConnection::sessionBus());
        QSignalSpy changed(&lock, &SessionLock::lockedChanged);
        lock.start();
        QTRY_VERIFY(lock.locked()); // the screen saver was already on
        QCOMPARE(changed.size(), 1);

        const auto activeChanged = [&](bool active) {
            QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                             QStringLiteral("org.freedesktop.ScreenSaver"),
                                                             QStringLiteral("ActiveChanged"));
            signal << active;
            saverBus.send(signal);
        };
        const auto lockedHintChanged = [&](const QVariant& hint) {
            QDBusMessage signal = QDBusMessage::createSignal(
                sessionPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
            signal << QStringLiteral("org.freedesktop.login1.Session")
                   << QVariantMap{{QStringLiteral("LockedHint"), hint}} << QStringList();
            logindBus.send(signal);
        };
        activeChanged(false);
        QTRY_VERIFY(!lock.locked());
        lockedHintChanged(true);
        QTRY_VERIFY(lock.locked());
        activeChanged(true);                             // both say locked: still one state
        lockedHintChanged(QStringLiteral("not a bool")); // ignored
        lockedHintChanged(false);
        activeChanged(false);
        QTRY_VERIFY(!lock.locked());
        QCOMPARE(changed.size(), 4);
        QCOMPARE(changed.last().first().toBool(), false);
    }

    // Neither service on the bus: never locked, and nothing waits.
    void withoutServicesNeverLocked()
    {
        SessionLock lock(QDBusConnection::sessionBus(), QDBusConnection(QStringLiteral("no system bus")));
        QSignalSpy changed(&lock, &SessionLock::lockedChanged);
        lock.start();
        QTest::qWait(200); // the answers (errors) come back meanwhile
        QVERIFY(!lock.locked());
        QVERIFY(changed.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSessionLock)
#include "tst_sessionlock.moc"
