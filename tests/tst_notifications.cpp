// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeNotificationCenter.h"
#include "ManualClock.h"
#include "TestSettings.h"
#include "reminders/EntryCodec.h"
#include "reminders/NotificationIdentifiers.h"
#include "reminders/Timers.h"

#include <QJsonValue>
#include <QtTest>

namespace {
// The identifiers are worked out afresh from the entry on each call. They hang on its id, so the
// copy that add() returned still finds the requests planned after a rename, a pause or a new
// deadline.
QString deadline(const Entry& e)
{
    return NotificationIdentifiers(e).deadline;
}
QString advance(const Entry& e)
{
    return NotificationIdentifiers(e).advance;
}
QString legacy(const Entry& e)
{
    return NotificationIdentifiers(e).legacy;
}

// A store with a recording centre, a clock moved by hand and its own settings.
struct Fixture {
    // The centre has to be in place before the first add(), because the tests look in it for what
    // add() itself planned.
    Fixture() { store.setNotificationCenter(&center); }
    // For tests that expect calendar dates or times of day and so need a known start. The clock is
    // initialised before the store, which therefore meets it already set to start.
    explicit Fixture(Instant start)
        : clock(start)
    {
        store.setNotificationCenter(&center);
    }
    // The order of these four members matters twice. The store is built last, from the settings
    // and the clock, and goes first on destruction. The tests also unpack a fixture as [settings,
    // clock, center, store], so a member moved or added here changes what those names are bound
    // to.
    TestSettings settings;
    ManualClock clock;
    FakeNotificationCenter center;
    Timers store{*settings, clock};
};
} // namespace

// How the store plans the notifications of its entries, against a
// recording centre and a clock moved by hand.
class TestNotifications : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The id is given in lower case and expected in upper case without braces, whereas QUuid's own
    // text is lower case and in braces by default. The deadline identifier is the bare id, and the
    // other two extend it.
    void identifiersAreTheIdTextWithSuffixes()
    {
        Entry e;
        e.id = QUuid::fromString(QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff"));
        QCOMPARE(deadline(e), QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
        QCOMPARE(advance(e), QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF.fiveMinutes"));
        // The tests below meet this identifier only in removals, as no request they expect to be
        // added carries it.
        QCOMPARE(legacy(e), QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF.twoMinutes"));
    }

    // An advance request is due 300 s before the deadline, so its expected interval is the time
    // left less 300. With 600 s left that makes 300 for the advance request and 600 for the
    // deadline one.
    void plansRequestsByTimeLeft_data()
    {
        QTest::addColumn<double>("secondsLeft");
        QTest::addColumn<QJsonValue>("advanceSetting"); // undefined: not stored
        QTest::addColumn<double>("advanceInterval");    // -1: no advance request
        QTest::addColumn<double>("deadlineInterval");   // -1: no deadline request
        // Undefined can stand for "not stored" because it differs from any value a row may want to
        // store, false and null among them.
        const QJsonValue unset(QJsonValue::Undefined);
        QTest::newRow("10 min") << 600.0 << unset << 300.0 << 600.0;
        QTest::newRow("4 min") << 240.0 << unset << -1.0 << 240.0;
        // The bound is strict: 300 - 300 leaves 0 s, and an advance request for this very moment
        // is not made.
        QTest::newRow("exactly 5 min") << 300.0 << unset << -1.0 << 300.0;
        // The advance interval of 0.5 s is kept as it is. It is not raised to a whole second, as
        // the deadline interval is in the next row.
        QTest::newRow("5 min and a half second") << 300.5 << unset << 0.5 << 300.5;
        // A deadline still ahead but less than a second away is asked for with an interval of 1 s.
        QTest::newRow("0.3 s") << 0.3 << unset << -1.0 << 1.0;
        QTest::newRow("advance off") << 600.0 << QJsonValue(false) << -1.0 << 600.0;
        QTest::newRow("advance on") << 600.0 << QJsonValue(true) << 300.0 << 600.0;
        // A stored value of the wrong type counts as no value, so the alert stays on as in the
        // unset rows, although the text says "no".
        QTest::newRow("advance not a bool") << 600.0 << QJsonValue(QStringLiteral("no")) << 300.0 << 600.0;
    }
    void plansRequestsByTimeLeft()
    {
        QFETCH(double, secondsLeft);
        QFETCH(QJsonValue, advanceSetting);
        QFETCH(double, advanceInterval);
        QFETCH(double, deadlineInterval);
        Fixture f;
        auto& [settings, clock, center, store] = f;
        // The raw setter lets a row store a value that is not a bool. When the row says undefined
        // nothing is written, so the store meets a key that is absent.
        if (!advanceSetting.isUndefined())
            settings->setRaw(QLatin1String(Keys::advanceAlert.name), advanceSetting);

        // Without a deadline the entry falls due secondsLeft after the clock's present time, which
        // is why the expected intervals can be given straight from the table.
        const Entry e = store.add(QStringLiteral("Tea"), std::nullopt, secondsLeft);
        // Old advance and legacy requests go first; the deadline one is replaced by adding.
        QCOMPARE(center.removedPending.value(0), QStringList({legacy(e), advance(e)}));
        QCOMPARE(center.pending.contains(advance(e)), advanceInterval >= 0);
        QCOMPARE(center.pending.contains(deadline(e)), deadlineInterval >= 0);
        // Pending requests are kept by identifier, so equal sizes mean that no identifier was
        // added twice in the one planning.
        QCOMPARE(center.added.size(), center.pending.size());
        if (advanceInterval >= 0) {
            const NotificationRequest advanceRequest = center.pending.value(advance(e));
            QCOMPARE(advanceRequest.interval, advanceInterval);
            QCOMPARE(advanceRequest.title, QStringLiteral("Reminder in 5 minutes"));
            QCOMPARE(advanceRequest.body, QStringLiteral("Tea"));
            QCOMPARE(advanceRequest.categoryIdentifier, QStringLiteral("advance"));
            QCOMPARE(advanceRequest.userInfo, QVariantMap({{"entryID", e.idText()}}));
            QCOMPARE(advanceRequest.interruptionLevel, InterruptionLevel::timeSensitive);
            QVERIFY(advanceRequest.sound);
            QCOMPARE(center.added.first().identifier, advance(e)); // advance first
        }
        if (deadlineInterval >= 0) {
            const NotificationRequest deadlineRequest = center.pending.value(deadline(e));
            QCOMPARE(deadlineRequest.interval, deadlineInterval);
            QCOMPARE(deadlineRequest.title, QStringLiteral("Reminder"));
            QCOMPARE(deadlineRequest.body, QStringLiteral("Tea"));
            QCOMPARE(deadlineRequest.categoryIdentifier, QStringLiteral("tempo"));
            QCOMPARE(deadlineRequest.userInfo, QVariantMap({{"entryID", e.idText()}}));
            QCOMPARE(deadlineRequest.interruptionLevel, InterruptionLevel::timeSensitive);
            QVERIFY(deadlineRequest.sound);
        }
    }

    void pastDeadlineRemovesItsPendingRequest()
    {
        Fixture f;
        auto& [settings, clock, center, store] = f;
        const Entry e = store.add(QStringLiteral("Tea"), std::nullopt, 600);
        QVERIFY(center.pending.contains(deadline(e)));

        // One second past the 600 s deadline. The entry is not marked completed, so the store has
        // to notice the lapse from the clock.
        clock.advance(601);
        // Drops what add() recorded, so that the checks below see only the calls made by
        // scheduleNotifications().
        center.clearRecords();
        store.scheduleNotifications(e);
        QVERIFY(center.added.isEmpty());
        // Two separate calls: the advance and legacy pair goes first, as in any planning, then the
        // deadline request. With no new request to replace it, the old deadline one has to be
        // taken out explicitly.
        QCOMPARE(center.removedPending, QList<QStringList>({{legacy(e), advance(e)}, {deadline(e)}}));
        QVERIFY(center.pending.isEmpty());

        // Stored with a deadline already past: nothing is planned either.
        center.clearRecords();
        // The deadline lies 10 s before the present and the duration is zero, so the entry is past
        // from the moment it is stored.
        store.add(QStringLiteral("late"), clock.now() - 10, 0);
        QVERIFY(center.added.isEmpty());
    }

    void renameReplacesRequestsOfActiveEntriesOnly()
    {
        Fixture f;
        auto& [settings, clock, center, store] = f;
        const Entry active = store.add(QStringLiteral("Tea"), std::nullopt, 900);
        const Entry expired = store.add(QStringLiteral("Bread"), std::nullopt, 60);

        // After 120 s "Bread", due at 60 s, is past and gets marked below, while "Tea" still has
        // 780 s to go.
        clock.advance(120);
        store.completeExpired();
        center.clearRecords();
        store.rename(active.id, QStringLiteral(" Green tea "));
        // One advance and one deadline request. Both carry the title in their body, so a rename
        // has to send both again.
        QCOMPARE(center.added.size(), 2);
        QCOMPARE(center.pending.value(advance(active)).body, QStringLiteral("Green tea"));
        // The new interval counts from the time of the rename, not from the start: 900 - 120
        // leaves 780 s, and the advance request comes 300 s earlier, at 480.
        QCOMPARE(center.pending.value(advance(active)).interval, 900.0 - 120 - 300);
        QCOMPARE(center.pending.value(deadline(active)).body, QStringLiteral("Green tea"));
        QCOMPARE(center.pending.value(deadline(active)).interval, 900.0 - 120);

        center.clearRecords();
        store.rename(expired.id, QStringLiteral("Rye bread"));
        QVERIFY(center.added.isEmpty());
        // Not even a removal goes out for a completed entry, so renaming it cannot disturb a
        // notification under its identifiers.
        QVERIFY(center.removedPending.isEmpty());
    }

    // The replacement is made in the request's text and not by the caller, so it has to hold for
    // both kinds of request and again after a rename to spaces, which are trimmed to nothing.
    void emptyTitleGivesTimerBody()
    {
        Fixture f;
        auto& [settings, clock, center, store] = f;
        const Entry e = store.add(QString(), std::nullopt, 600);
        QCOMPARE(center.pending.value(deadline(e)).body, QStringLiteral("Timer"));
        QCOMPARE(center.pending.value(advance(e)).body, QStringLiteral("Timer"));
        store.rename(e.id, QStringLiteral("   "));
        QCOMPARE(center.pending.value(deadline(e)).body, QStringLiteral("Timer"));
    }

    void advanceSettingOffAndOnReplansAll()
    {
        Fixture f;
        auto& [settings, clock, center, store] = f;
        const Entry longOne = store.add(QStringLiteral("long"), std::nullopt, 3600);
        const Entry shortOne = store.add(QStringLiteral("short"), std::nullopt, 120);
        const Entry done = store.add(QStringLiteral("done"), std::nullopt, 10);
        // At 60 s "done" is past its 10 s deadline, "short" has 60 s left and "long" has 3540 s.
        clock.advance(60);
        store.completeExpired();
        QVERIFY(store.items().at(2).completed);

        settings->set(Keys::advanceAlert, false);
        center.clearRecords();
        store.rescheduleAll();
        // One removal for all entries, completed ones included, then only
        // deadline requests for the active ones.
        QCOMPARE(center.removedPending.first(), QStringList({advance(longOne), legacy(longOne), advance(shortOne),
                                                             legacy(shortOne), advance(done), legacy(done)}));
        // The removal covers three entries but only two are planned again. Completed entries are
        // cleared of old requests and then left alone.
        QCOMPARE(center.added.size(), 2);
        QCOMPARE(center.added.at(0).identifier, deadline(longOne));
        QCOMPARE(center.added.at(0).interval, 3600.0 - 60);
        QCOMPARE(center.added.at(1).identifier, deadline(shortOne));
        QVERIFY(!center.pending.contains(advance(longOne)));

        settings->set(Keys::advanceAlert, true);
        center.clearRecords();
        store.rescheduleAll();
        // 3600 - 60 - 300 gives 3240 s. "short" has only 60 s left, less than the 300 s lead, so
        // switching the alert on brings it no advance request.
        QCOMPARE(center.pending.value(advance(longOne)).interval, 3600.0 - 60 - 300);
        QVERIFY(!center.pending.contains(advance(shortOne)));
        // Advance and deadline for "long", deadline alone for "short".
        QCOMPARE(center.added.size(), 3);
    }

    void rescheduleAfterAuthClearsLegacyAndPlansActive()
    {
        Fixture f;
        auto& [settings, clock, center, store] = f;
        const Entry soon = store.add(QStringLiteral("soon"), std::nullopt, 30);
        const Entry later = store.add(QStringLiteral("later"), std::nullopt, 900);
        clock.advance(40); // soon is past, not yet marked

        center.clearRecords();
        store.rescheduleAfterAuth();
        // The log holds removals and additions in one sequence, which the separate lists cannot
        // show. The legacy identifiers of both entries go in a single call, and then only "later"
        // is planned. "soon" is past its deadline, so it gets no request here even though it is
        // not yet marked.
        QCOMPARE(center.log, QStringList({"removePending " + legacy(soon) + "," + legacy(later),
                                          "removePending " + legacy(later) + "," + advance(later),
                                          "add " + advance(later), "add " + deadline(later)}));
    }

    // Saved entries are planned in bulk only as far as the planning window
    // reaches; the clock ticks plan the later ones as they come near, so an
    // entry days away is still announced, five minutes ahead and on time.
    void farEntriesArePlannedAsTheClockComesNear()
    {
        const Instant start(800000000.0);
        QList<Entry> saved;
        // One deadline inside the planning window, two three days off and a quarter of a second
        // apart, and one 40 days off that has to stay unplanned until the end of the test.
        for (double seconds : {600.0, 3 * 86400.0, 3 * 86400.0 + 0.25, 40 * 86400.0}) {
            Entry e;
            e.id = QUuid::createUuid();
            e.title = QStringLiteral("in %1 s").arg(seconds);
            e.duration = seconds;
            e.due = start + seconds;
            saved << e;
        }
        TestSettings settings;
        // The entries are in the settings before the store is built, so it starts with them as
        // saved ones and add() plays no part.
        settings->set(Keys::entries, EntryCodec::encode(saved).value());
        ManualClock clock(start);
        FakeNotificationCenter center;
        Timers store(*settings, clock);
        store.setNotificationCenter(&center);
        store.rescheduleAfterAuth();
        // The list is compared in order. The deadline identifier is the beginning of the advance
        // one and so sorts before it.
        QCOMPARE(center.pending.keys(), QStringList({deadline(saved[0]), advance(saved[0])}));

        // A tick far from the far ones plans nothing new.
        center.clearRecords();
        clock.advance(60);
        store.planAhead();
        QVERIFY(center.added.isEmpty());

        // An hour before the two three days away, both are planned, with
        // the intervals they would have had if planned at start-up.
        clock.set(start + 3 * 86400.0 - Timers::planningWindow + Timers::planningMargin);
        store.planAhead();
        // By the clock set above this comes to planningWindow - planningMargin, the time left to
        // the earlier of the two.
        const double left = 3 * 86400.0 - (clock.now() - start);
        QCOMPARE(center.pending.value(deadline(saved[1])).interval, left);
        QCOMPARE(center.pending.value(advance(saved[1])).interval, left - 300);
        // The quarter of a second survives, so intervals are neither rounded to whole seconds nor
        // shared by entries planned in the same tick.
        QCOMPARE(center.pending.value(deadline(saved[2])).interval, left + 0.25);
        QCOMPARE(center.pending.value(deadline(saved[2])).body, saved[2].title);
        QVERIFY(!center.pending.contains(deadline(saved[3])));
        // Planned once: later ticks within the window add nothing.
        center.clearRecords();
        for (int i = 0; i < 5; ++i) {
            clock.advance(1);
            store.planAhead();
        }
        QVERIFY(center.added.isEmpty());

        // The machine slept past the last deadline: the tick after waking
        // shows it at once, as a deadline notification.
        clock.set(start + 41 * 86400.0);
        store.planAhead();
        // The three nearer deadlines passed during the sleep as well, but they had been planned
        // before it. Only the entry that never had a request is announced now.
        QCOMPARE(center.added.size(), 1);
        QCOMPARE(center.added.at(0).identifier, deadline(saved[3]));
        // Shown without delay, unlike the planning of a deadline still ahead, which asks for at
        // least 1 s.
        QCOMPARE(center.added.at(0).interval, 0.0);
        QCOMPARE(center.added.at(0).categoryIdentifier, QStringLiteral("tempo"));
    }

    // Switching the advance alert on replans only the window; the far
    // entries get their advance notification when they are planned.
    void advanceAlertSwitchedOnReachesFarEntriesLater()
    {
        Fixture f;
        auto& [settings, clock, center, store] = f;
        settings->set(Keys::advanceAlert, false);
        store.rescheduleAfterAuth();
        const Entry far = store.add(QStringLiteral("far"), std::nullopt, 2 * 86400.0);
        QVERIFY(!center.pending.contains(advance(far)));
        settings->set(Keys::advanceAlert, true);
        // The entry is two days off and outside the window, so replanning with the alert on still
        // gives it no advance request.
        store.rescheduleAll();
        QVERIFY(!center.pending.contains(advance(far)));
        // Leaves 1000 s to the deadline, so the advance request is due in 1000 - 300 = 700 s.
        clock.advance(2 * 86400.0 - 1000);
        store.planAhead();
        QCOMPARE(center.pending.value(advance(far)).interval, 700.0);
        QCOMPARE(center.pending.value(deadline(far)).interval, 1000.0);
    }

    void removeTakesAllThreeIdentifiersOfEachEntry()
    {
        Fixture f;
        auto& [settings, clock, center, store] = f;
        const Entry a = store.add(QStringLiteral("a"), std::nullopt, 600);
        const Entry b = store.add(QStringLiteral("b"), std::nullopt, 600);
        const Entry c = store.add(QStringLiteral("c"), std::nullopt, 600);
        center.clearRecords();
        // The ids come in the order c, a and one the store does not know. The unknown id is passed
        // over, and the identifiers come out in store order, a before c.
        store.remove({c.id, a.id, QUuid::createUuid()});
        const QStringList triples{deadline(a), advance(a), legacy(a), deadline(c), advance(c), legacy(c)};
        QCOMPARE(center.removedPending, QList<QStringList>({triples}));
        // Pending and delivered notifications are cleared with the same list, in one call each, so
        // one already on show goes away with its entry.
        QCOMPARE(center.removedDelivered, QList<QStringList>({triples}));
        QCOMPARE(store.items().size(), 1);
        QCOMPARE(store.items().at(0).id, b.id);
    }

    void failuresBecomeTheMessage()
    {
        Fixture f;
        auto& [settings, clock, center, store] = f;
        // Has the centre report a failure for the requests that follow, so it must be set before
        // add().
        center.addError = QStringLiteral("The notification could not be scheduled.");
        const Entry e = store.add(QStringLiteral("Tea"), std::nullopt, 600);
        QCOMPARE(store.message(), center.addError);
        QCOMPARE(store.items().size(), 1); // the entry itself is unaffected
        QCOMPARE(store.items().at(0), e);

        // The second way to fail: the request was accepted and the centre reports later, by
        // signal, that it could not be shown. The newer text takes the place of the older message.
        Q_EMIT center.deliveryFailed(QStringLiteral("The notification could not be shown: gone"));
        QCOMPARE(store.message(), QStringLiteral("The notification could not be shown: gone"));
    }

    void missedDeadlinesAreAnnouncedOnce()
    {
        const auto at = [](int day, int hour, int minute) {
            return Instant::fromDateTime(QDateTime(QDate(2026, 5, day), QTime(hour, minute), Qt::UTC));
        };
        Fixture f(at(8, 14, 0));
        auto& [settings, clock, center, store] = f;
        // Four cases by deadline: missed on an earlier day, missed today, past but already marked,
        // and still ahead. The clock starts at 14:00 on 8 May and is later set to 14:20 on the
        // 9th.
        const Entry yesterday = store.add(QString(), at(8, 14, 15), 900);
        const Entry today = store.add(QStringLiteral("Tea"), at(9, 14, 10), 600);
        const Entry done = store.add(QStringLiteral("done"), at(8, 14, 1), 60);
        const Entry future = store.add(QStringLiteral("future"), at(9, 16, 0), 7200);
        clock.advance(120);
        store.completeExpired();  // "done" was marked while the program ran
        clock.set(at(9, 14, 20)); // then it was closed until now

        center.clearRecords();
        // Has to run before completeExpired(). The completed mark is what tells a handled deadline
        // from a missed one, so marking first would silence both announcements.
        store.notifyMissedDeadlines();
        QCOMPARE(center.added.size(), 2);
        const NotificationRequest first = center.added.at(0);
        QCOMPARE(first.identifier, deadline(yesterday));
        QCOMPARE(first.interval, 0.0);
        QCOMPARE(first.title, QStringLiteral("Reminder"));
        QCOMPARE(first.categoryIdentifier, QStringLiteral("tempo")); // snoozes offered
        // A deadline from another day is given with its date, one from today with its time alone,
        // as in the second body below. The untitled entry reads as "Timer" here too.
        QCOMPARE(first.body, QStringLiteral("Timer (was due 5/8/26 2:15 PM)"));
        QCOMPARE(center.added.at(1).identifier, deadline(today));
        QCOMPARE(center.added.at(1).body, QStringLiteral("Tea (was due 2:10 PM)"));
        Q_UNUSED(done);
        Q_UNUSED(future);

        store.completeExpired();
        center.clearRecords();
        store.notifyMissedDeadlines(); // once marked, never again
        QVERIFY(center.added.isEmpty());
    }

    // A hand-edited deadline far in the past reads as a real date.
    void missedDeadlineOfAnyAgeReadsAsADate()
    {
        Fixture f;
        auto& [settings, clock, center, store] = f;
        // Far outside any date QDateTime can hold, so the deadline has to be brought into range
        // before it is formatted.
        store.add(QStringLiteral("ancient"), Instant(-1e300), 60);
        center.clearRecords();
        store.notifyMissedDeadlines();
        QCOMPARE(center.added.size(), 1);
        const QString body = center.added.at(0).body;
        // Only the beginning is compared, which leaves the time of day after the date open.
        QVERIFY2(body.startsWith(QStringLiteral("ancient (was due 1/1/01")), qPrintable(body));
    }

    // A paused timer rings for nothing until it is resumed; then its deadline
    // is the remaining time from the resume, and more time moves it.
    void pausedTimerHasNoPendingNotifications()
    {
        Fixture f;
        auto& [settings, clock, center, store] = f;
        const Entry e = store.add(QStringLiteral("Tea"), std::nullopt, 900);
        const Entry other = store.add(QStringLiteral("Pasta"), std::nullopt, 60);
        clock.advance(100);
        QVERIFY(store.pause(e.id));
        QVERIFY(!center.pending.contains(deadline(e)));
        QVERIFY(!center.pending.contains(advance(e)));
        // At 100 s "Pasta" is past its 60 s deadline but not yet marked, and such an entry still
        // counts as the next deadline. The paused one does not.
        QCOMPARE(store.nextDeadline(), other.due); // counts for no deadline

        // Goes well beyond the 900 s at which "Tea" would have fallen due had it kept running.
        clock.advance(5000);
        center.clearRecords();
        store.notifyMissedDeadlines(); // the paused one has missed nothing
        QCOMPARE(center.added.size(), 1);
        QCOMPARE(center.added.at(0).identifier, deadline(other));
        store.completeExpired();
        QVERIFY(!store.items().at(0).completed);

        QVERIFY(store.resume(e.id));
        // The pause came after 100 of the 900 s, so 800 s remain from the resume, however long the
        // pause lasted. The advance request follows at 800 - 300 = 500 s.
        QCOMPARE(center.pending.value(deadline(e)).interval, 800.0);
        QCOMPARE(center.pending.value(advance(e)).interval, 500.0);
        QVERIFY(store.extend(e.id, 300));
        // Extending sends the deadline request again under the same identifier, with 800 + 300 =
        // 1100 s.
        QCOMPARE(center.pending.value(deadline(e)).interval, 1100.0);
    }

    // The advance notification offers more time; the deadline one its snoozes.
    void advanceNotificationOffersMoreTime()
    {
        Fixture f;
        auto& [settings, clock, center, store] = f;
        // 900 s is more than the 300 s lead, so both kinds of request exist to be compared.
        const Entry e = store.add(QStringLiteral("Tea"), std::nullopt, 900);
        QCOMPARE(center.pending.value(advance(e)).categoryIdentifier, QStringLiteral("advance"));
        QCOMPARE(center.pending.value(deadline(e)).categoryIdentifier, QStringLiteral("tempo"));
    }

    // Once an occurrence of a recurring reminder has come, the next one is
    // planned: in its place in the list, not as a new entry.
    void recurringReminderPlansItsNextOccurrence()
    {
        Fixture f(Instant::fromDateTime(QDateTime(QDate(2027, 1, 5), QTime(8, 59), Qt::UTC)));
        auto& [settings, clock, center, store] = f;
        const Entry e = store.add(QStringLiteral("Pills"), clock.now() + 60, 60);
        // The rule holds minutes since midnight: 9 * 60 = 540 is 9:00, the same time as the
        // deadline set one line earlier.
        QVERIFY(store.setRecurrence(e.id, Recurrence::daily(9 * 60)));
        // Brings the clock to 9:00:00 exactly, so an occurrence counts as come at the very moment
        // of its deadline.
        clock.advance(60);
        center.clearRecords();
        store.completeExpired();
        QCOMPARE(store.items().size(), 1);
        const Entry next = store.items().at(0);
        QVERIFY(next.running());
        QCOMPARE(next.due.toDateTime(), QDateTime(QDate(2027, 1, 6), QTime(9, 0), Qt::UTC));
        // Found through the first occurrence's copy, because the entry keeps its id when it moves
        // on. A whole day lies ahead, and the advance request is 300 s shorter, at 86100.
        QCOMPARE(center.pending.value(deadline(e)).interval, 86400.0);
        QCOMPARE(center.pending.value(advance(e)).interval, 86100.0);
    }
};

// Runs under a QCoreApplication, so no display is needed. The class is declared in a .cpp file, so
// moc's output has to be included below it.
QTEST_GUILESS_MAIN(TestNotifications)
#include "tst_notifications.moc"
