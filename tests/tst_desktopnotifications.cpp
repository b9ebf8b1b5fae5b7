// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeShellServices.h"
#include "ManualClock.h"
#include "TestSettings.h"
#include "app/Delegate.h"
#include "platform/DesktopNotificationCenter.h"
#include "platform/TrayItem.h"
#include "reminders/EntryCodec.h"
#include "reminders/Timers.h"
#include "shell/AnchoredPanel.h"
#include "shell/PanelPresenter.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QTimeZone>
#include <QtTest>

// Runs under tests/with-notification-server: a private session bus with
// dunst as the notification server. The wall clock is a ManualClock; what
// reaches the desktop is real.
namespace {
QString dunstctl(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("dunstctl"), arguments);
    if (!process.waitForFinished(10000))
        return QStringLiteral("(dunstctl did not finish)");
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

int shownByServer()
{
    return dunstctl({"count", "displayed"}).toInt();
}

QString serverDir()
{
    return qEnvironmentVariable("TOLLVIK_DUNST_DIR");
}

// dunst draws no buttons; its context menu hands the actions to the menu
// program of its configuration, which picks the one written here.
void chooseThroughContextMenu(const QString& action)
{
    QFile choice(serverDir() + QStringLiteral("/choice"));
    QVERIFY(choice.open(QIODevice::WriteOnly | QIODevice::Truncate));
    choice.write(action.toUtf8() + '\n');
    choice.close();
    QFile::remove(serverDir() + QStringLiteral("/menu"));
    dunstctl({"context"});
}

QString offeredMenu()
{
    QFile menu(serverDir() + QStringLiteral("/menu"));
    return menu.open(QIODevice::ReadOnly) ? QString::fromUtf8(menu.readAll()) : QString();
}

// The program as it starts, with the real notification centre.
struct Program {
    Program()
    {
        delegate.setNotificationCenter(&center);
        delegate.applicationDidFinishLaunching(nullptr);
    }
    ~Program() { delegate.presenter().panel().hide(); }
    Timers& store() { return delegate.store(); }
    // The wall clock moved past deadlines; the next clock tick shows them.
    void passTime(double seconds)
    {
        clock.advance(seconds);
        delegate.refreshStatus();
    }
    TestSettings settings;
    ManualClock clock;
    DesktopNotificationCenter center{clock, QDBusConnection::sessionBus(), QDBusConnection::sessionBus()};
    FakeShellServices desktop;
    Delegate delegate{*settings, clock, desktop.services()};
};
} // namespace

class TestDesktopNotifications : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (serverDir().isEmpty())
            QSKIP("needs tests/with-notification-server (a private bus with dunst)");
    }

    void init()
    {
        dunstctl({"close-all"});
        QTRY_COMPARE(shownByServer(), 0);
    }

    void serviceAnswersSoNotificationsAreAllowed()
    {
        ManualClock clock;
        DesktopNotificationCenter center(clock, QDBusConnection::sessionBus(), QDBusConnection::sessionBus());
        std::optional<bool> granted;
        center.requestAuthorization([&](bool g) { granted = g; });
        QTRY_VERIFY(granted.has_value());
        QVERIFY(*granted);
    }

    void deadlineOffersSnoozesAndFiveMinutesAddsATimer()
    {
        Program p;
        const Entry tea = p.store().add(QStringLiteral("Tea & cake"), std::nullopt, 60);
        p.passTime(60);
        QTRY_COMPARE(shownByServer(), 1);
        QTRY_COMPARE(p.center.deliveredIdentifiers(), QStringList{tea.idText()});

        chooseThroughContextMenu(QStringLiteral("five"));
        QTRY_COMPARE(p.store().items().size(), 2);
        const QString menu = offeredMenu();
        QVERIFY2(menu.contains(QStringLiteral("#In 5 minutes (Reminder) [")), qPrintable(menu));
        QVERIFY2(menu.contains(QStringLiteral(",five]")) && menu.contains(QStringLiteral(",hour]")) &&
                     menu.contains(QStringLiteral(",tomorrow]")) && menu.contains(QStringLiteral(",default]")),
                 qPrintable(menu));
        const Entry snoozed = p.store().items().at(1);
        QCOMPARE(snoozed.title, tea.title);
        QCOMPARE(snoozed.due, p.clock.now() + 300);
        // dunst leaves a notification open after an action; the program closes it.
        QTRY_COMPARE(shownByServer(), 0);
        QVERIFY(p.center.deliveredIdentifiers().isEmpty());
    }

    void bodyClickReachesThePanel()
    {
        Program p;
        p.store().add(QStringLiteral("Bread"), std::nullopt, 30);
        p.passTime(30);
        QTRY_COMPARE(shownByServer(), 1);
        QVERIFY(!p.delegate.presenter().panel().isVisible());
        dunstctl({"action", "0"});
        QTRY_VERIFY(p.delegate.presenter().panel().isVisible());
        QTRY_COMPARE(shownByServer(), 0);
        QCOMPARE(p.store().items().size(), 1);
    }

    void deletingAnEntryClosesItsNotification()
    {
        Program p;
        const Entry walk = p.store().add(QStringLiteral("Walk"), std::nullopt, 10);
        const Entry stay = p.store().add(QStringLiteral("Stay"), std::nullopt, 10);
        p.passTime(10);
        QTRY_COMPARE(shownByServer(), 2);
        QTRY_COMPARE(p.center.deliveredIdentifiers().size(), 2);
        p.store().remove({walk.id});
        QTRY_COMPARE(shownByServer(), 1);
        QCOMPARE(p.center.deliveredIdentifiers(), QStringList{stay.idText()});
    }

    void wakingUpShowsWhatFellDueMeanwhile()
    {
        // logind's part, played on the private bus.
        QDBusConnection login1 = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "login1-stand-in");
        QVERIFY(login1.registerService(QStringLiteral("org.freedesktop.login1")));
        const auto prepareForSleep = [&](const QVariant& argument) {
            QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                             QStringLiteral("org.freedesktop.login1.Manager"),
                                                             QStringLiteral("PrepareForSleep"));
            signal << argument;
            QVERIFY(login1.send(signal));
        };

        TestSettings settings;
        ManualClock clock;
        DesktopNotificationCenter center(clock, QDBusConnection::sessionBus(), login1);
        Timers store(*settings, clock);
        store.setNotificationCenter(&center);
        const Entry walk = store.add(QStringLiteral("Walk"), std::nullopt, 1800);
        const Entry later = store.add(QStringLiteral("Later"), std::nullopt, 7200);

        prepareForSleep(true);
        clock.advance(3600);                           // an hour asleep: no monotonic timer ran out
        prepareForSleep(QStringLiteral("not a bool")); // ignored
        prepareForSleep(false);
        QTRY_COMPARE(shownByServer(), 2); // the walk's advance notification and its deadline
        QCOMPARE(center.deliveredIdentifiers(), QStringList({walk.idText(), walk.idText() + ".fiveMinutes"}));
        QVERIFY(center.pending().dueOf(later.idText()));
        QDBusConnection::disconnectFromBus("login1-stand-in");
    }

    // Re-planning removes the old requests only when there are any: after a
    // change of the advance alert the advance requests are gone, and the
    // deadlines stay planned once each.
    void replanningRemovesWhatIsPending()
    {
        TestSettings settings;
        ManualClock clock;
        DesktopNotificationCenter center(clock, QDBusConnection::sessionBus(), QDBusConnection::sessionBus());
        QVERIFY(!center.hasPending());
        Timers store(*settings, clock);
        store.setNotificationCenter(&center);
        store.rescheduleAfterAuth();
        const Entry soon = store.add(QStringLiteral("Soon"), std::nullopt, 1200);
        QVERIFY(center.hasPending());
        QVERIFY(center.pending().dueOf(soon.idText() + ".fiveMinutes"));
        settings->set(Keys::advanceAlert, false);
        store.rescheduleAll();
        QVERIFY(!center.pending().dueOf(soon.idText() + ".fiveMinutes"));
        QVERIFY(center.pending().dueOf(soon.idText()));
        QCOMPARE(center.pending().size(), 1);
        store.remove({soon.id});
        QVERIFY(!center.hasPending());
    }

    // The wall clock set an hour forward or back, and the hours around both
    // daylight-saving changes: every deadline is shown once, when the clock
    // has passed it, and nothing is left to show it again.
    void clockJumpsShowEveryDeadlineOnce_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QList<double>>("moves"); // seconds; the clock ticks after each
        const QTimeZone copenhagen("Europe/Copenhagen");
        const QList<double> tenMinuteSteps(20, 600.0);
        QTest::newRow("an hour forward") << QDateTime(QDate(2026, 5, 8), QTime(12, 0), Qt::UTC)
                                         << QList<double>{3600, 60, -120, 600, 600, 600, 600, 600};
        QTest::newRow("an hour back") << QDateTime(QDate(2026, 5, 8), QTime(12, 0), Qt::UTC)
                                      << QList<double>{900, -3600, 1800, 1800, 1800, 1800, 1800, 1800};
        QTest::newRow("into summer time") << QDateTime(QDate(2026, 3, 29), QTime(1, 30), copenhagen) << tenMinuteSteps;
        QTest::newRow("out of summer time")
            << QDateTime(QDate(2026, 10, 25), QTime(1, 30), copenhagen) << tenMinuteSteps;
    }
    void clockJumpsShowEveryDeadlineOnce()
    {
        QFETCH(QDateTime, start);
        QFETCH(QList<double>, moves);
        Program p;
        p.settings->set(Keys::advanceAlert, false);
        p.clock.set(Instant::fromDateTime(start));
        QList<Instant> deadlines;
        // Told apart by title: dunst shows identical notifications as one.
        for (const double minutes : {10.0, 40.0, 70.0, 100.0})
            deadlines << p.store().add(QString::number(minutes), std::nullopt, minutes * 60).due;
        Instant latest = p.clock.now();
        int shown = 0;
        for (const double move : moves) {
            p.passTime(move);
            // Those the clock has newly passed; none again after a step back.
            const Instant now = p.clock.now();
            const auto fresh =
                std::count_if(deadlines.cbegin(), deadlines.cend(), [&](Instant d) { return latest < d && d <= now; });
            latest = std::max(latest, now);
            if (fresh > 0) {
                QTRY_COMPARE(shownByServer(), int(fresh));
                shown += int(fresh);
                dunstctl({"close-all"});
                QTRY_COMPARE(shownByServer(), 0);
            }
        }
        QCOMPARE(shown, deadlines.size());
        QCOMPARE(p.center.pending().size(), 0);
        for (const Entry& e : p.store().items())
            QVERIFY(e.completed);
    }

    // Saved entries days away are planned only as the clock comes near
    // them, and still reach the desktop on time: five minutes ahead, at the
    // deadline, and at once after the machine slept past one.
    void savedEntriesDaysAwayAreShownOnTime()
    {
        TestSettings settings;
        ManualClock clock;
        QList<Entry> saved;
        for (const double days : {3.0, 40.0}) {
            Entry e;
            e.id = QUuid::createUuid();
            e.title = QStringLiteral("%1 days").arg(days);
            e.duration = days * 86400;
            e.due = clock.now() + e.duration;
            saved << e;
        }
        settings->set(Keys::entries, EntryCodec::encode(saved).value());
        DesktopNotificationCenter center{clock, QDBusConnection::sessionBus(), QDBusConnection::sessionBus()};
        FakeShellServices desktop;
        Delegate delegate{*settings, clock, desktop.services()};
        delegate.setNotificationCenter(&center);
        delegate.applicationDidFinishLaunching(nullptr);
        const auto passTime = [&](double seconds) {
            clock.advance(seconds);
            delegate.refreshStatus();
        };
        QCOMPARE(center.pending().size(), 0);

        passTime(3 * 86400 - 302);
        passTime(1);
        QCOMPARE(shownByServer(), 0);
        passTime(1);
        QTRY_COMPARE(center.deliveredIdentifiers(), QStringList{saved[0].idText() + ".fiveMinutes"});
        passTime(300);
        QTRY_COMPARE(center.deliveredIdentifiers(),
                     QStringList({saved[0].idText(), saved[0].idText() + ".fiveMinutes"}));
        QTRY_COMPARE(shownByServer(), 2);
        dunstctl({"close-all"});
        QTRY_COMPARE(shownByServer(), 0);

        passTime(38 * 86400);
        QTRY_COMPARE(shownByServer(), 1);
        QVERIFY(center.deliveredIdentifiers().contains(saved[1].idText()));
        QCOMPARE(center.pending().size(), 0);
        for (const Entry& e : delegate.store().items())
            QVERIFY(e.completed);
        delegate.presenter().panel().hide();
    }

    void sameIdentifierUpdatesInPlace()
    {
        ManualClock clock;
        DesktopNotificationCenter center(clock, QDBusConnection::sessionBus(), QDBusConnection::sessionBus());
        NotificationRequest request;
        request.identifier = QStringLiteral("same");
        request.title = QStringLiteral("Reminder");
        request.body = QStringLiteral("first");
        request.interruptionLevel = InterruptionLevel::critical; // stays until closed
        center.add(request, {});
        QTRY_COMPARE(shownByServer(), 1);
        QTRY_COMPARE(center.deliveredIdentifiers(), QStringList{"same"});
        request.body = QStringLiteral("renamed");
        center.add(request, {});
        request.identifier = QStringLiteral("other");
        request.body = QStringLiteral("other"); // dunst would fold two equal ones into one
        center.add(request, {});
        // Shown in order: once the other one is there, the renamed one was handled.
        QTRY_COMPARE(center.deliveredIdentifiers(), QStringList({"other", "same"}));
        QTRY_COMPARE(shownByServer(), 2);
    }

    // The program's sound did not play: the notification shown asking the
    // server for silence is shown again in its place, with the server's
    // sound. Watched on the bus (dbus-monitor) as the server receives it.
    void failedProgramSoundIsHandedToTheServer()
    {
        QProcess monitor;
        monitor.start(QStringLiteral("dbus-monitor"),
                      {QStringLiteral("--session"), QStringLiteral("type='method_call',member='Notify'")});
        QVERIFY(monitor.waitForStarted());
        // It says so once it listens.
        QTRY_VERIFY(monitor.bytesAvailable() > 0);
        ManualClock clock;
        DesktopNotificationCenter center(clock, QDBusConnection::sessionBus(), QDBusConnection::sessionBus());
        center.setSoundHandler([](const NotificationRequest&) { return true; });
        NotificationRequest request;
        request.identifier = QStringLiteral("tea");
        request.title = QStringLiteral("Reminder");
        request.body = QStringLiteral("Tea");
        request.interruptionLevel = InterruptionLevel::critical;
        request.sound = true;
        center.add(request, {});
        // At once, while the server's number may still be on its way.
        QTRY_COMPARE(center.deliveredIdentifiers(), QStringList{"tea"});
        center.soundByServer({QStringLiteral("tea")});
        QString seen;
        QTRY_COMPARE((seen += QString::fromUtf8(monitor.readAll())).count(QStringLiteral("member=Notify")), 2);
        center.soundByServer({QStringLiteral("tea")}); // handed over already
        QTRY_COMPARE(shownByServer(), 1);
        monitor.kill();
        monitor.waitForFinished();
        seen += QString::fromUtf8(monitor.readAll());
        const QStringList calls = seen.split(QStringLiteral("member=Notify"));
        QCOMPARE(calls.size(), 3);
        QVERIFY(calls[1].contains(QStringLiteral("\"suppress-sound\"")));
        QVERIFY(!calls[1].contains(QStringLiteral("\"sound-name\"")));
        QVERIFY(!calls[2].contains(QStringLiteral("\"suppress-sound\"")));
        QVERIFY(calls[2].contains(QStringLiteral("\"alarm-clock-elapsed\"")));
        // The second replaces the first: its replaces id is the server's number.
        QVERIFY(calls[1].contains(QStringLiteral("uint32 0")));
        QVERIFY(!calls[2].contains(QStringLiteral("uint32 0")));
    }
};

QTEST_MAIN(TestDesktopNotifications)
#include "tst_desktopnotifications.moc"
