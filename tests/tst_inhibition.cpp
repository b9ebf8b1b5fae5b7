// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeAlertSound.h"
#include "ManualClock.h"
#include "TestSettings.h"
#include "platform/DesktopNotificationCenter.h"
#include "reminders/AlertRinger.h"
#include "reminders/Timers.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QSignalSpy>
#include <QtTest>

// Do not disturb against KDE Plasma's notification server (run by
// tests/with-kde-notifications on a private bus): the test inhibits
// notifications as a presentation program does, through the server's
// Inhibit call, and the program follows the server's Inhibited property.
// The wall clock is a ManualClock; the sound is recorded.
namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

// Waits up to ten seconds for the answer. A failed call comes back as an error message rather than
// being reported here, so each caller has to check the reply it gets.
QDBusMessage call(const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, service, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, 10000);
}
} // namespace

class TestInhibition : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void soundWaitsWhileTheServerHoldsNotificationsBack()
    {
        // Order of declaration matters: the ringer takes the store, the clock and the sound, and
        // the store holds a pointer to the center. Locals are destroyed in reverse, so each
        // outlives its users.
        TestSettings settings;
        ManualClock clock;
        DesktopNotificationCenter center(clock, QDBusConnection::sessionBus(), QDBusConnection::sessionBus());
        Timers store(*settings, clock);
        store.setNotificationCenter(&center);
        FakeAlertSound sound;
        AlertRinger ringer(store, *settings, clock, sound);
        ringer.start();
        QSignalSpy released(&ringer, &AlertRinger::heldBackReleased);
        // Empty until the callback runs, so the wait is for an answer of either kind, granted or
        // not.
        std::optional<bool> granted;
        center.requestAuthorization([&](bool g) { granted = g; });
        QTRY_VERIFY(granted.has_value());
        QVERIFY(!center.inhibited());

        const QDBusReply<uint> cookie = call(QStringLiteral("Inhibit"), {QStringLiteral("org.tollvik.Test"),
                                                                         QStringLiteral("Presenting"), QVariantMap()});
        QVERIFY2(cookie.isValid(), qPrintable(cookie.error().message()));
        // The property reaches the program through the event loop, after Inhibit has answered.
        // Without this wait Tea could fall due before the center knows it is inhibited.
        QTRY_VERIFY(center.inhibited());

        // Tea falls due after 60 seconds and Train after 120, so the first advance reaches Tea
        // alone.
        const Entry tea = store.add(QStringLiteral("Tea"), std::nullopt, 60);
        const Entry train = store.add(QStringLiteral("Train"), std::nullopt, 120);
        store.setBreakThrough(train.id, true);
        clock.advance(60);
        center.recheckDue();
        // Holding back concerns the sound only: Tea is delivered on time, then waits in the
        // ringer.
        QCOMPARE(center.deliveredIdentifiers(), QStringList{tea.idText()});
        QVERIFY(sound.played.isEmpty());
        QCOMPARE(ringer.waiting(), QStringList{tea.idText()});

        // Marked to break through: it rings at once.
        clock.advance(60);
        center.recheckDue();
        // One sound in all, Train's: Tea is still waiting.
        QCOMPARE(sound.played.size(), 1);
        QCOMPARE(ringer.ringing(), QStringList{train.idText()});

        // The cookie goes back as the unsigned number it came as, since D-Bus arguments are typed.
        const QDBusMessage done = call(QStringLiteral("UnInhibit"), {QVariant::fromValue(cookie.value())});
        QVERIFY2(done.type() == QDBusMessage::ReplyMessage, qPrintable(done.errorMessage()));
        QTRY_VERIFY(!center.inhibited());
        // One release, listing Tea alone, because Train never waited.
        QCOMPARE(released.size(), 1);
        QCOMPARE(released[0][0].toStringList(), QStringList{tea.idText()});
        QVERIFY(ringer.ringing().contains(tea.idText()));
        QVERIFY(ringer.waiting().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestInhibition)
#include "tst_inhibition.moc"
