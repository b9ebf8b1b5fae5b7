// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeNotificationCenter.h"
#include "FakeShellServices.h"
#include "FakeTrayItem.h"
#include "ManualClock.h"
#include "NotifyingProgram.h"
#include "TestSettings.h"
#include "app/Delegate.h"
#include "panel/QuickTitle.h"
#include "platform/TrayItem.h"
#include "reminders/EntryCodec.h"
#include "reminders/Timers.h"
#include "shell/AnchoredPanel.h"
#include "shell/PanelPresenter.h"
#include "shell/SnoozeResponder.h"

#include <QSignalSpy>
#include <QTimeZone>
#include <QtTest>

namespace {
// Read in the system's time zone, which initTestCase has checked.
Instant localTime(int year, int month, int day, int hour, int minute)
{
    return Instant::fromDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute)));
}

} // namespace

// What the program does with the user's answer to a notification. Runs in
// Europe/Copenhagen, to meet real daylight-saving changes.
class TestNotificationResponses : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A failure here stops the whole run, so the times below are not tested in a zone where they
    // would mean something else. The zone has to be set from outside, before the program starts.
    void initTestCase() { QCOMPARE(QTimeZone::systemTimeZoneId(), QByteArray("Europe/Copenhagen")); }

    void snoozeAddsATimerWithTheSameTitle_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<double>("length");
        QTest::newRow("in 5 minutes") << "five" << 300.0;
        QTest::newRow("in an hour") << "hour" << 3600.0;
        // A full 86400 seconds holds because the test starts on 10 June, far from any clock
        // change.
        QTest::newRow("tomorrow") << "tomorrow" << 86400.0;
    }
    void snoozeAddsATimerWithTheSameTitle()
    {
        QFETCH(QString, action);
        QFETCH(double, length);
        Program p(localTime(2026, 6, 10, 9, 0));
        const Entry tea = p.store().add(QStringLiteral("Tea"), std::nullopt, 60);
        // 15 seconds past the deadline. Moving the clock changes nothing by itself; refreshStatus
        // is the tick that marks the entry completed.
        p.clock.advance(75);
        p.delegate.refreshStatus();
        QVERIFY(p.store().items().at(0).completed);

        p.responder().handleNotificationAction(tea.idText(), action);
        QCOMPARE(p.store().items().size(), 2);
        QCOMPARE(p.store().items().at(0).title, QStringLiteral("Tea")); // the old entry is unchanged
        QVERIFY(p.store().items().at(0).completed);
        const Entry snoozed = p.store().items().at(1);
        QCOMPARE(snoozed.title, QStringLiteral("Tea"));
        QCOMPARE(snoozed.duration, length);
        // Counted from the moment of the answer and not from the old deadline: started at 09:00:00
        // and answered at 09:01:15, "five" is due at 09:06:15.
        QCOMPARE(snoozed.due, p.clock.now() + length);
        QVERIFY(!snoozed.completed);
        QVERIFY(p.center.pending.contains(snoozed.idText())); // it gets its own notifications
        QVERIFY(!p.tray->contents.last().label.isEmpty());    // the tray counts down at once
    }

    void tomorrowKeepsTheClockTimeAcrossDaylightSaving_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<double>("hours");
        // The clocks change in the night after each of these dates, so 23:30 to 23:30 spans 23
        // hours in March and 25 in October.
        QTest::newRow("clocks go forward") << QDate(2026, 3, 28) << 23.0;
        QTest::newRow("clocks go back") << QDate(2026, 10, 24) << 25.0;
        QTest::newRow("ordinary day") << QDate(2026, 1, 14) << 24.0;
    }
    void tomorrowKeepsTheClockTimeAcrossDaylightSaving()
    {
        QFETCH(QDate, day);
        QFETCH(double, hours);
        // The quarter second shows that the new deadline keeps fractions too: it is expected at
        // 23:30:00.250 the next day.
        Program p(Instant::fromDateTime(QDateTime(day, QTime(23, 30))) + 0.25);
        const Entry e = p.store().add(QString(), std::nullopt, 5);
        // The entry has not expired yet, but its answer is handled all the same; only the
        // identifier and the action count.
        p.responder().handleNotificationAction(e.idText(), QStringLiteral("tomorrow"));
        const Entry snoozed = p.store().items().last();
        // The stored duration is the real time until then, 82800 seconds in March and 90000 in
        // October, so the countdown ends at the right clock time.
        QCOMPARE(snoozed.duration, hours * 3600);
        QCOMPARE(snoozed.due.toDateTime(), QDateTime(day.addDays(1), QTime(23, 30, 0, 250)));
        QCOMPARE(snoozed.title, QString());
    }

    // "+5 min" on the advance notification gives the entry itself five more
    // minutes; no new entry, and no more time once it has expired.
    void moreTimeFromTheAdvanceNotification()
    {
        Program p(localTime(2026, 6, 10, 9, 0));
        const Entry tea = p.store().add(QStringLiteral("Tea"), std::nullopt, 600);
        p.clock.advance(300);
        p.responder().handleNotificationAction(tea.idText(), SnoozeResponder::extendAction);
        QCOMPARE(p.store().items().size(), 1);
        // The five minutes are added to the old deadline and not to the present time: 600 seconds
        // after the start becomes 900.
        QCOMPARE(p.store().items().at(0).due, tea.due + 300);
        // The pending notification has to move along with the entry. At 300 seconds in, with the
        // deadline at 900, 600 are left.
        QCOMPARE(p.center.pending.value(tea.idText()).interval, 600.0);

        // 300 + 601 is one second past the extended deadline, so the entry is now completed.
        p.clock.advance(601);
        p.delegate.refreshStatus();
        p.responder().handleNotificationAction(tea.idText(), SnoozeResponder::extendAction);
        // A late press must not bring the entry back to life, nor add a new one as a snooze would.
        QVERIFY(p.store().items().at(0).completed);
        QCOMPARE(p.store().items().size(), 1);
    }

    void bodyClickOpensThePanel()
    {
        Program p;
        const Entry e = p.store().add(QStringLiteral("Tea"), std::nullopt, 60);
        QSignalSpy requested(&p.responder(), &SnoozeResponder::panelRequested);
        p.responder().handleNotificationAction(e.idText(), QStringLiteral("default"));
        QCOMPARE(requested.count(), 1);
        QVERIFY(p.delegate.presenter().panel().isVisible());
        // The panel can hold a QuickTitle as its content; a click on a notification must bring up
        // something else.
        QVERIFY(!qobject_cast<QuickTitle*>(p.delegate.presenter().panel().content()));
        p.responder().handleNotificationAction(e.idText(), QStringLiteral("something-else"));
        // An action the program does not know is treated like a click on the body, so the user
        // still gets a reaction and no entry is added.
        QCOMPARE(requested.count(), 2);
        QCOMPARE(p.store().items().size(), 1);
    }

    // "deleted", "lower" and "advance" are markers that the test swaps for real identifiers, which
    // exist only once the entries have been added; the other texts are used as they are.
    void unknownEntriesDoNothing_data()
    {
        QTest::addColumn<QString>("entryID");
        QTest::addColumn<QString>("action");
        QTest::newRow("deleted entry, snooze") << "deleted"
                                               << "five";
        QTest::newRow("deleted entry, body click") << "deleted"
                                                   << "default";
        // Identifiers are compared as exact text, so the same UUID in lower case is not a match.
        QTest::newRow("lower-case id") << "lower"
                                       << "five";
        // The advance notification's own identifier is the entry's with a suffix. The suffix is
        // not stripped here, so such a text finds no entry.
        QTest::newRow("advance identifier") << "advance"
                                            << "hour";
        QTest::newRow("empty") << ""
                               << "tomorrow";
        QTest::newRow("garbage") << "\x01\xff</>"
                                 << "five";
    }
    void unknownEntriesDoNothing()
    {
        QFETCH(QString, entryID);
        QFETCH(QString, action);
        Program p;
        // Stays in the store so that a careless match would have something to hit; the store must
        // still hold just this one at the end.
        const Entry kept = p.store().add(QStringLiteral("kept"), std::nullopt, 60);
        const Entry gone = p.store().add(QStringLiteral("gone"), std::nullopt, 60);
        p.store().remove({gone.id});
        if (entryID == QLatin1String("deleted"))
            entryID = gone.idText();
        else if (entryID == QLatin1String("lower"))
            entryID = kept.idText().toLower();
        else if (entryID == QLatin1String("advance"))
            entryID = kept.idText() + QStringLiteral(".fiveMinutes");
        QSignalSpy requested(&p.responder(), &SnoozeResponder::panelRequested);
        p.responder().handleNotificationAction(entryID, action);
        QCOMPARE(p.store().items().size(), 1);
        // Not even a click on the body opens the panel when its entry is gone.
        QCOMPARE(requested.count(), 0);
    }

    void responsesAreHandledFromTheEventLoop()
    {
        Program p;
        const Entry e = p.store().add(QStringLiteral("Tea"), std::nullopt, 60);
        // Emits the centre's signal instead of calling the responder, so this covers the
        // connection made at start-up as well.
        Q_EMIT p.center.responded(e.idText(), QStringLiteral("five"));
        QCOMPARE(p.store().items().size(), 1); // not inside the centre's signal
        QTRY_COMPARE(p.store().items().size(), 2);
        QCOMPARE(p.store().items().last().title, QStringLiteral("Tea"));
    }

    // Pairs the value stored under entryID with the entry expected from it; the request's
    // identifier is the fallback.
    void entryOfARequest_data()
    {
        QTest::addColumn<QVariant>("entryID");
        QTest::addColumn<QString>("entry");
        QTest::newRow("entryID text") << QVariant(QStringLiteral("A")) << "A";
        QTest::newRow("no entryID: the identifier") << QVariant() << "B.fiveMinutes";
        // A number could be turned into the text "42", but only a real string is accepted.
        QTest::newRow("entryID a number: the identifier") << QVariant(42) << "B.fiveMinutes";
        QTest::newRow("entryID a list: the identifier")
            << QVariant(QStringList{QStringLiteral("A")}) << "B.fiveMinutes";
    }
    void entryOfARequest()
    {
        QFETCH(QVariant, entryID);
        QFETCH(QString, entry);
        NotificationRequest request;
        request.identifier = QStringLiteral("B.fiveMinutes");
        // An invalid QVariant stands for a missing key, so nothing is inserted for it.
        if (entryID.isValid())
            request.userInfo.insert(QStringLiteral("entryID"), entryID);
        QCOMPARE(NotificationCenter::entryIDOf(request), entry);
    }

    void startUpRegistersActionsAndAsksPermission()
    {
        Program p;
        // Program has gone through its start-up by the time its constructor returns, so the
        // results can be read straight away.
        QCOMPARE(p.center.authorizationRequests, 1);
        // The snooze actions, the one of the program's own notices, more
        // time on the advance notification, and those of the summary of
        // missed deadlines.
        QCOMPARE(p.center.categories.size(), 4);
        // The categories come in a fixed order here: snoozes, notice, advance, missed. The checks
        // below find them by position.
        QCOMPARE(p.center.categories.last().identifier, QStringLiteral("missed"));
        QCOMPARE(p.center.categories.last().actions.size(), 2);
        QCOMPARE(p.center.categories.last().actions[0].title, QStringLiteral("Snooze all 5 min"));
        const NotificationCategory tempo = p.center.categories.first();
        QCOMPARE(tempo.identifier, QStringLiteral("tempo"));
        QCOMPARE(tempo.actions.size(), 3);
        QCOMPARE(tempo.actions[0].identifier, QStringLiteral("five"));
        QCOMPARE(tempo.actions[0].title, QStringLiteral("In 5 minutes"));
        QCOMPARE(tempo.actions[1].identifier, QStringLiteral("hour"));
        QCOMPARE(tempo.actions[1].title, QStringLiteral("In an hour"));
        QCOMPARE(tempo.actions[2].identifier, QStringLiteral("tomorrow"));
        QCOMPARE(tempo.actions[2].title, QStringLiteral("Tomorrow"));
        const NotificationCategory notice = p.center.categories.at(1);
        // Compared with the responder's own constant, so the category its notices carry and the
        // one registered cannot drift apart.
        QCOMPARE(notice.identifier, SnoozeResponder::noticeCategory);
        QCOMPARE(notice.actions.size(), 1);
        QCOMPARE(notice.actions[0].title, QStringLiteral("Open the panel"));
        const NotificationCategory advance = p.center.categories.at(2);
        QCOMPARE(advance.identifier, QStringLiteral("advance"));
        QCOMPARE(advance.actions.size(), 1);
        QCOMPARE(advance.actions[0].identifier, SnoozeResponder::extendAction);
        QCOMPARE(advance.actions[0].title, QStringLiteral("+5 min"));
        QVERIFY(p.store().message().isEmpty());

        p.delegate.prepareReminderServices(); // once per run
        QCOMPARE(p.center.authorizationRequests, 1);

        // A change of language installs the actions again.
        p.center.categories.clear();
        // The titles are translated when the categories are built, so all of them have to be sent
        // again; this happens within the set call, without waiting for the event loop.
        p.settings->set(Keys::uiLanguage, QStringLiteral("da"));
        QCOMPARE(p.center.categories.size(), 4);
        QCOMPARE(p.center.categories.last().actions[0].title, QStringLiteral("Udsæt alle 5 min"));

        // Start-up has already made some looks, so only the difference is checked.
        const int before = p.center.rechecks;
        p.delegate.refreshStatus(); // every tick looks at the wall clock
        QCOMPARE(p.center.rechecks, before + 1);
    }

    void startUpWithoutNotificationServiceSaysSo()
    {
        TestSettings settings;
        ManualClock clock;
        FakeNotificationCenter center;
        // Must be set before the launch, because that is when permission is asked for.
        center.granted = false;
        FakeShellServices desktop;
        Delegate delegate(*settings, clock, desktop.services());
        const Entry e = delegate.store().add(QStringLiteral("Tea"), std::nullopt, 600);
        // The entry above was added while there was no centre yet. It is planned all the same, as
        // the last check shows, because launching plans the entries already in the store.
        delegate.setNotificationCenter(&center);
        delegate.applicationDidFinishLaunching(nullptr);
        QCOMPARE(
            delegate.store().message(),
            QStringLiteral("Turn on notifications for Tollvik Reminder in your desktop's settings to receive alerts."));
        // Requests are still planned, for when a service appears.
        QVERIFY(center.pending.contains(e.idText()));
    }

    void deadlinesMissedWhileClosedAreAnnouncedAtStartUp()
    {
        TestSettings settings;
        Entry missed;
        missed.id = QUuid::createUuid();
        missed.title = QStringLiteral("Tea");
        missed.duration = 600;
        missed.due = Instant(800000000.0) - 3600;
        // Differs from the missed entry only in its identifier and in a deadline an hour ahead
        // instead of an hour past.
        Entry ahead = missed;
        ahead.id = QUuid::createUuid();
        ahead.due = Instant(800000000.0) + 3600;
        // Puts the entries in the settings before any Delegate exists, as an earlier run would
        // have left them.
        settings->set(Keys::entries, EntryCodec::encode({missed, ahead}).value());

        ManualClock clock(Instant(800000000.0));
        FakeNotificationCenter center;
        FakeShellServices desktop;
        // Starts on the reopened settings, so the entries come in through loading and decoding and
        // not from objects still in memory.
        Delegate delegate(settings.reopen(), clock, desktop.services());
        delegate.setNotificationCenter(&center);
        delegate.applicationDidFinishLaunching(nullptr);
        // The filter matches part of a line, so an advance request for this entry would be counted
        // too: the missed deadline is announced once, with no warning before it. It also makes
        // sure there is something for the search below to find.
        QCOMPARE(center.log.filter(QStringLiteral("add ") + missed.idText()).size(), 1);
        const auto shown = std::find_if(center.added.cbegin(), center.added.cend(),
                                        [&](const NotificationRequest& r) { return r.identifier == missed.idText(); });
        // Zero means shown at once; the deadline itself is already 3600 seconds in the past.
        QCOMPARE(shown->interval, 0.0);
        // The text says when it was due, so a late notice is not taken for one that has just
        // fallen due.
        QVERIFY(shown->body.startsWith(QStringLiteral("Tea (was due ")));
        QVERIFY(delegate.store().items().at(0).completed); // then marked as usual
        QVERIFY(center.pending.contains(ahead.idText()));
    }
};

QTEST_MAIN(TestNotificationResponses)
#include "tst_notificationresponses.moc"
