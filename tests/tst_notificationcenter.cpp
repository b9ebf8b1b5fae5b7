// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManualClock.h"
#include "platform/DesktopNotificationCenter.h"
#include "platform/PendingNotifications.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The body repeats the identifier, so a request can be told apart by what it shows. The interval
// counts seconds from the moment of adding; 0 means due at once.
NotificationRequest request(const QString& identifier, double interval = 0.0)
{
    NotificationRequest r;
    r.identifier = identifier;
    r.title = QStringLiteral("Reminder");
    r.body = identifier;
    r.interval = interval;
    return r;
}

// Keeps the order of the list, which the test below relies on to check the order of delivery.
QStringList identifiersOf(const QList<NotificationRequest>& requests)
{
    QStringList ids;
    for (const NotificationRequest& r : requests)
        ids << r.identifier;
    return ids;
}

// Passed only for deadline rows; each identifier and title becomes two neighbouring strings in the
// Notify call's action list.
const QList<NotificationAction> snoozes{{"five", "In 5 minutes"}, {"hour", "In an hour"}, {"tomorrow", "Tomorrow"}};
} // namespace

// The program's own pending requests, and the Notify call built from one.
// The service itself is exercised in tst_desktopnotifications.
class TestNotificationCenter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pendingRequestsFallDueByTheWallClock()
    {
        PendingNotifications pending;
        const Instant start(1000.0);
        pending.add(request("b"), start + 600);
        pending.add(request("a"), start + 300);
        pending.add(request("c"), start + 600);
        pending.add(request("later"), start + 7200);
        pending.add(request("b"), start + 900); // replaces the first "b"
        // Five calls but four requests, because an identifier is held only once.
        QCOMPARE(pending.size(), 4);
        QCOMPARE(pending.dueOf("b"), start + 900);
        QCOMPARE(pending.nextDue(), start + 300);

        // A tenth of a second too early gives nothing. The limit itself is included: the next call
        // asks for start + 900 and gets "b", due at exactly that instant.
        QVERIFY(pending.takeDue(start + 299.9).isEmpty());
        // Earliest first; the same instant in the order added. A jump of the
        // clock past several instants gives them all at once.
        QCOMPARE(identifiersOf(pending.takeDue(start + 900)), QStringList({"a", "c", "b"}));
        // Taking removes: a request handed out once is not handed out again.
        QCOMPARE(pending.size(), 1);
        // An identifier that is not pending is ignored, and the known one beside it is still
        // removed.
        pending.remove({"later", "unknown"});
        QCOMPARE(pending.size(), 0);
        // With nothing pending there is no next instant at all, rather than a zero one.
        QVERIFY(!pending.nextDue());
    }

    void notifyArguments_data()
    {
        QTest::addColumn<bool>("deadline");
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<bool>("withSound");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<uchar>("urgency");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("programSound");
        // The body-markup capability decides the escaping: a server that has it gets &amp; and
        // &lt; in the body, one without it gets the plain characters.
        const QStringList dunst{"actions", "body", "body-hyperlinks", "icon-static", "body-markup"};
        // Identifier and label alternate. "default" stands for a click on the notification itself
        // and comes first, ahead of the snoozes.
        const QStringList withSnoozes{"default", "Tollvik Reminder", "five",     "In 5 minutes",
                                      "hour",    "In an hour",       "tomorrow", "Tomorrow"};
        QTest::newRow("deadline") << true << dunst << true << withSnoozes << uchar(2) << "Tea &amp; &lt;cake&gt;"
                                  << false;
        // The request has the same interruption level as a deadline but no category and no
        // snoozes, and still gets urgency 1. The level alone therefore does not make a
        // notification critical.
        QTest::newRow("advance") << false << dunst << true << QStringList({"default", "Tollvik Reminder"}) << uchar(1)
                                 << "Tea &amp; &lt;cake&gt;" << false;
        QTest::newRow("no markup") << true << QStringList({"actions", "body"}) << true << withSnoozes << uchar(2)
                                   << "Tea & <cake>" << false;
        // Without the actions capability even "default" is left out, while the urgency stays that
        // of a deadline.
        QTest::newRow("no actions") << true << QStringList({"body"}) << true << QStringList() << uchar(2)
                                    << "Tea & <cake>" << false;
        QTest::newRow("without sound") << true << dunst << false << withSnoozes << uchar(2) << "Tea &amp; &lt;cake&gt;"
                                       << false;
        // The program sounds it itself: the server is asked for silence.
        QTest::newRow("program's own sound")
            << true << dunst << true << withSnoozes << uchar(2) << "Tea &amp; &lt;cake&gt;" << true;
    }
    void notifyArguments()
    {
        QFETCH(bool, deadline);
        QFETCH(QStringList, capabilities);
        QFETCH(bool, withSound);
        QFETCH(QStringList, actions);
        QFETCH(uchar, urgency);
        QFETCH(QString, body);
        QFETCH(bool, programSound);
        NotificationRequest r = request("ID");
        r.programSound = programSound;
        r.title = QStringLiteral("Reminder");
        r.body = QStringLiteral("Tea & <cake>");
        r.interruptionLevel = InterruptionLevel::timeSensitive;
        r.sound = true;
        if (deadline)
            r.categoryIdentifier = QStringLiteral("tempo");
        // The arguments are built by a static function from plain values, so every capability can
        // be tried without a bus or a server. The 7 is the identifier of an earlier notification
        // to replace.
        const QVariantList args = DesktopNotificationCenter::notifyArguments(
            r, deadline ? snoozes : QList<NotificationAction>(), capabilities, 7, withSound, {});
        // The Notify method takes exactly these eight, in this order, so the indexes below are
        // positions in the D-Bus call.
        QCOMPARE(args.size(), 8);
        QCOMPARE(args[0].toString(), QStringLiteral("Tollvik Reminder"));
        // The type is checked as well as the value, since an int would change the signature of the
        // call.
        QCOMPARE(args[1].metaType(), QMetaType::fromType<uint>());
        QCOMPARE(args[1].toUInt(), 7u);
        QCOMPARE(args[2].toString(), QStringLiteral("org.tollvik.Reminder"));
        QCOMPARE(args[3].toString(), QStringLiteral("Reminder"));
        QCOMPARE(args[4].toString(), body);
        QCOMPARE(args[5].toStringList(), actions);
        const QVariantMap hints = args[6].toMap();
        // The Desktop Notifications protocol wants a byte; servers reject other types.
        QCOMPARE(hints.value("urgency").metaType(), QMetaType::fromType<uchar>());
        QCOMPARE(hints.value("urgency").value<uchar>(), urgency);
        QCOMPARE(hints.value("desktop-entry").toString(), QStringLiteral("org.tollvik.Reminder"));
        // A hint that was not set reads as an empty string, so this also checks that no sound is
        // named when the program plays its own or sound is off.
        QCOMPARE(hints.value("sound-name").toString(),
                 withSound && !programSound ? QStringLiteral("alarm-clock-elapsed") : QString());
        QCOMPARE(hints.value("suppress-sound").toBool(), programSound);
        // A deadline stays on the screen until it is answered.
        QCOMPARE(hints.value("resident").toBool(), urgency == 2);
        // -1 leaves the time on the screen to the server.
        QCOMPARE(args[7].toInt(), -1);
    }

    void backendFiresWhatTheWallClockMadeDue()
    {
        // No bus at all: every delivery fails, which shows when it was tried.
        ManualClock clock;
        // No connection was ever opened under this name, so the object is a disconnected one and
        // each call on it fails.
        const QDBusConnection none(QStringLiteral("tollvik-no-bus"));
        DesktopNotificationCenter center(clock, none, none);
        QSignalSpy failures(&center, &NotificationCenter::deliveryFailed);
        QStringList completions;
        const auto record = [&](const QString& error) { completions << error; };
        center.add(request("tea", 1800), record);
        center.add(request("bread", 600), record);
        center.add(request("broken", -1), record);
        // Waits for all three answers, since they need not come inside add().
        QTRY_COMPARE(completions.size(), 3);
        // An empty string means the request was accepted: "tea" and "bread" were, while the
        // negative interval was refused with the text checked below.
        QCOMPARE(completions.count(QString()), 2);
        QCOMPARE(completions.last(), QStringLiteral("The notification could not be scheduled."));
        // The refused request is not kept, so it can never fall due.
        QCOMPARE(center.pending().size(), 2);

        // The machine slept for an hour: the monotonic timer knows nothing
        // of it, the next look at the wall clock does.
        clock.advance(3600);
        center.recheckDue();
        QCOMPARE(center.pending().size(), 0);
        // Both intervals, 1800 and 600 seconds, lie within the 3600 that passed, so one look tries
        // both.
        QTRY_COMPARE(failures.size(), 2);
        QVERIFY(failures.at(0).at(0).toString().startsWith("The notification could not be shown: "));
        // A request counts as delivered only when the server took it; a failed one must not be
        // listed.
        QVERIFY(center.deliveredIdentifiers().isEmpty());

        center.add(request("now", 0.0), {}); // due at once: shown from the event loop
        QCOMPARE(center.pending().size(), 1);
        QTRY_COMPARE(center.pending().size(), 0);
        // The two failures from before plus this one.
        QTRY_COMPARE(failures.size(), 3);

        bool answered = false;
        // Starts as true so that the check below can only pass if the reply really brought false.
        bool granted = true;
        center.requestAuthorization([&](bool g) {
            answered = true;
            granted = g;
        });
        QTRY_VERIFY(answered);
        QVERIFY(!granted); // no service answers: refused
    }

    // Withdrawing a pending request and withdrawing a shown one are separate operations; only the
    // first may stop a delivery.
    void removedRequestsNeverFire()
    {
        ManualClock clock;
        const QDBusConnection none(QStringLiteral("tollvik-no-bus"));
        DesktopNotificationCenter center(clock, none, none);
        QSignalSpy failures(&center, &NotificationCenter::deliveryFailed);
        center.add(request("a", 60), {});
        center.add(request("b", 60), {});
        center.removePending({"a"});
        center.removeDelivered({"b"}); // not shown yet: stays pending
        clock.advance(61);
        // Hands over the instant directly, one second past the 60 both requests were given.
        center.fireDue(clock.now());
        QTRY_COMPARE(failures.size(), 1); // only "b" was tried
        // The wait above ends at the first failure. One more turn of the event loop gives a
        // delivery of "a" the chance to show up before the count is checked again.
        QTest::qWait(0);
        QCOMPARE(failures.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestNotificationCenter)
#include "tst_notificationcenter.moc"
