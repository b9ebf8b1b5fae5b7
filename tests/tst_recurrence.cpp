// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManualClock.h"
#include "reminders/EntryLookup.h"
#include "reminders/Recurrence.h"
#include "reminders/RecurrenceText.h"
#include "reminders/TimerControl.h"

#include <QtTest>
#include <ctime>

namespace {
// The offset or Z in the string fixes the instant, so the inputs mean the same in whatever zone
// the process runs.
Instant at(const char* isoWithOffset)
{
    const QDateTime dt = QDateTime::fromString(QLatin1String(isoWithOffset), Qt::ISODate);
    Q_ASSERT(dt.isValid());
    return Instant::fromDateTime(dt);
}

// Writes an instant as wall clock time plus the offset valid at that instant. Qt's ISO format
// prints no offset for plain local time, so the value is first turned into one with a fixed
// offset: 01:00Z on 28 March 2027 has +2 h and gives 03:00:00+02:00. The offset is what tells the
// two 2:30s of 31 October apart in the expected strings.
QString local(Instant i)
{
    return i.toDateTime().toOffsetFromUtc(i.toDateTime().toLocalTime().offsetFromUtc()).toString(Qt::ISODate);
}
} // namespace

// Lets a Recurrence travel in a QVariant, which the data column and QFETCH need.
Q_DECLARE_METATYPE(Recurrence)

class TestRecurrence : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // A zone with summer time: the clocks go forward on 28 March 2027
        // (2:00 becomes 3:00) and back on 31 October 2027 (3:00 becomes 2:00).
        qputenv("TZ", "Europe/Berlin");
        // Changing the variable alone is not enough: tzset makes the C library read TZ again, and
        // this must come before the conversions in the tests.
        tzset();
        // Proves that the zone is in force at the very instant of the jump. Were it not, the
        // summer time rows would fail with far less telling messages.
        QCOMPARE(local(at("2027-03-28T01:00:00Z")), QStringLiteral("2027-03-28T03:00:00+02:00"));
    }

    // previous is the occurrence the entry was last due at and now is the moment of asking. They
    // are separate because a step may count from previous while the result has to lie after now.
    // Where both are equal, that occurrence has just come and must not be returned again.
    void nextOccurrence_data()
    {
        QTest::addColumn<Recurrence>("rule");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("expected"); // local time with its offset, or "" for none

        // Times of day are given in minutes after midnight, so 9:00 is 540.
        const Recurrence daily9 = Recurrence::daily(9 * 60);
        QTest::newRow("daily, next day") << daily9 << "2027-01-05T09:00:00+01:00"
                                         << "2027-01-05T09:00:00+01:00"
                                         << "2027-01-06T09:00:00+01:00";
        QTest::newRow("daily, due later today") << daily9 << "2027-01-04T09:00:00+01:00"
                                                << "2027-01-05T07:00:00+01:00"
                                                << "2027-01-05T09:00:00+01:00";
        // The occurrences of 2 to 5 January are all past at noon on the 5th. They are not made up
        // for one by one; the answer is the single next one, on the 6th.
        QTest::newRow("daily, missed days are skipped") << daily9 << "2027-01-01T09:00:00+01:00"
                                                        << "2027-01-05T12:00:00+01:00"
                                                        << "2027-01-06T09:00:00+01:00";
        // The wall clock time is kept, not the distance: from 08:00Z to 07:00Z the next day is 23
        // hours. Adding 24 hours would give 10:00.
        QTest::newRow("daily, clocks go forward") << daily9 << "2027-03-27T09:00:00+01:00"
                                                  << "2027-03-27T09:00:01+01:00"
                                                  << "2027-03-28T09:00:00+02:00";
        // The opposite case, 25 hours from 07:00Z to 08:00Z the next day.
        QTest::newRow("daily, clocks go back") << daily9 << "2027-10-30T09:00:00+02:00"
                                               << "2027-10-30T09:00:01+02:00"
                                               << "2027-10-31T09:00:00+01:00";
        const Recurrence daily230 = Recurrence::daily(2 * 60 + 30);
        // 2:30 does not exist on 28 March. It moves on by the skipped hour to 3:30+02:00, which is
        // 01:30Z, the same instant 2:30+01:00 would have been.
        QTest::newRow("time skipped by the clocks") << daily230 << "2027-03-27T02:30:00+01:00"
                                                    << "2027-03-27T02:30:00+01:00"
                                                    << "2027-03-28T03:30:00+02:00";
        // The time of day comes from the rule, not from previous, so the shift to 3:30 lasts for
        // one day only.
        QTest::newRow("back to the time after the skip") << daily230 << "2027-03-28T03:30:00+02:00"
                                                         << "2027-03-28T03:30:00+02:00"
                                                         << "2027-03-29T02:30:00+02:00";
        // On 31 October 2:30 comes at 00:30Z and again at 01:30Z; the earlier one counts.
        QTest::newRow("time that comes twice: the first") << daily230 << "2027-10-30T02:30:00+02:00"
                                                          << "2027-10-30T02:30:00+02:00"
                                                          << "2027-10-31T02:30:00+02:00";
        // The second 2:30 is an hour later than now and would pass a plain "after now" test, yet
        // the day has had its occurrence, so the next is on 1 November.
        QTest::newRow("time that comes twice: once only") << daily230 << "2027-10-31T02:30:00+02:00"
                                                          << "2027-10-31T02:30:00+02:00"
                                                          << "2027-11-01T02:30:00+01:00";
        QTest::newRow("month end") << Recurrence::daily(23 * 60 + 30) << "2027-01-31T23:30:00+01:00"
                                   << "2027-01-31T23:30:00+01:00"
                                   << "2027-02-01T23:30:00+01:00";
        QTest::newRow("year end") << daily9 << "2027-12-31T09:00:00+01:00"
                                  << "2027-12-31T09:00:00+01:00"
                                  << "2028-01-01T09:00:00+01:00";
        QTest::newRow("leap day") << daily9 << "2028-02-28T09:00:00+01:00"
                                  << "2028-02-28T09:00:00+01:00"
                                  << "2028-02-29T09:00:00+01:00";

        const Recurrence weekdays = Recurrence::weekdays(9 * 60);
        QTest::newRow("weekdays, Friday to Monday") << weekdays << "2027-01-08T09:00:00+01:00"
                                                    << "2027-01-08T09:00:00+01:00"
                                                    << "2027-01-11T09:00:00+01:00";
        QTest::newRow("weekdays, Monday to Tuesday") << weekdays << "2027-01-11T09:00:00+01:00"
                                                     << "2027-01-11T09:00:00+01:00"
                                                     << "2027-01-12T09:00:00+01:00";
        // Asking on Saturday at noon skips the rest of the weekend, although previous was a
        // Friday.
        QTest::newRow("weekdays, from a Saturday") << weekdays << "2027-01-08T09:00:00+01:00"
                                                   << "2027-01-09T12:00:00+01:00"
                                                   << "2027-01-11T09:00:00+01:00";
        // Days are numbered from Monday as 1, so 3 is Wednesday. Its 18:00 has just come, which
        // leaves the same day a week later.
        QTest::newRow("weekly, Wednesday") << Recurrence::weekly(3, 18 * 60) << "2027-01-06T18:00:00+01:00"
                                           << "2027-01-06T18:00:00+01:00"
                                           << "2027-01-13T18:00:00+01:00";
        // Day 7 is Sunday, here the day of the change: 167 hours pass instead of 168 and the wall
        // clock still says 9:00.
        QTest::newRow("weekly across the clocks going forward")
            << Recurrence::weekly(7, 9 * 60) << "2027-03-21T09:00:00+01:00"
            << "2027-03-21T09:00:00+01:00"
            << "2027-03-28T09:00:00+02:00";
        Recurrence mondayThursday = Recurrence::daily(7 * 60 + 15);
        // dayBit gives one bit for each day and the bits are joined with |. Assigning replaces the
        // set that daily() put there.
        mondayThursday.days = Recurrence::dayBit(1) | Recurrence::dayBit(4);
        QTest::newRow("chosen days, Monday to Thursday") << mondayThursday << "2027-01-11T07:15:00+01:00"
                                                         << "2027-01-11T07:15:00+01:00"
                                                         << "2027-01-14T07:15:00+01:00";
        // The search runs over the end of the week: Friday to Sunday are not in the set, so four
        // days pass.
        QTest::newRow("chosen days, Thursday to Monday") << mondayThursday << "2027-01-14T07:15:00+01:00"
                                                         << "2027-01-14T07:15:00+01:00"
                                                         << "2027-01-18T07:15:00+01:00";

        // The window runs from minute 480 to minute 1200 and both ends belong to it, giving 8:00,
        // 10:00 and so on up to 20:00.
        const Recurrence twoHours = Recurrence::everyHours(2, 8 * 60, 20 * 60);
        QTest::newRow("every 2 h, within the window") << twoHours << "2027-01-05T10:00:00+01:00"
                                                      << "2027-01-05T10:00:00+01:00"
                                                      << "2027-01-05T12:00:00+01:00";
        QTest::newRow("every 2 h, window's last") << twoHours << "2027-01-05T18:00:00+01:00"
                                                  << "2027-01-05T18:00:00+01:00"
                                                  << "2027-01-05T20:00:00+01:00";
        // 22:00 would lie outside the window, so counting starts afresh at its beginning the next
        // day.
        QTest::newRow("every 2 h, next morning") << twoHours << "2027-01-05T20:00:00+01:00"
                                                 << "2027-01-05T20:00:00+01:00"
                                                 << "2027-01-06T08:00:00+01:00";
        // The steps from 8:00 reach 18:00, and 20:00 is past the end at 19:00. The end is a limit,
        // not an occurrence of its own.
        QTest::newRow("every 2 h, window not a whole number of steps")
            << Recurrence::everyHours(2, 8 * 60, 19 * 60) << "2027-01-05T18:00:00+01:00"
            << "2027-01-05T18:00:00+01:00"
            << "2027-01-06T08:00:00+01:00";
        QTest::newRow("every 2 h, wall clock across the clocks going back") << twoHours << "2027-10-31T08:00:00+01:00"
                                                                            << "2027-10-31T08:00:00+01:00"
                                                                            << "2027-10-31T10:00:00+01:00";
        QTest::newRow("every 2 h, year end") << twoHours << "2027-12-31T20:00:00+01:00"
                                             << "2027-12-31T20:00:00+01:00"
                                             << "2028-01-01T08:00:00+01:00";
        // With hours set and no window given, steps count from previous: 10:00, 13:00, 16:00,
        // 19:00. At 17:30 the two missed ones are passed over, and the rhythm is kept rather than
        // restarted from now.
        Recurrence roundTheClock;
        roundTheClock.hours = 3;
        QTest::newRow("every 3 h around the clock") << roundTheClock << "2027-01-01T10:00:00+01:00"
                                                    << "2027-01-01T17:30:00+01:00"
                                                    << "2027-01-01T19:00:00+01:00";
        // Without a window real hours count: 00:00Z plus 3 hours is 03:00Z, or 5:00 in summer
        // time. Wall clock steps would have given 4:00.
        QTest::newRow("every 3 h counts elapsed time across the clocks going forward")
            << roundTheClock << "2027-03-28T01:00:00+01:00"
            << "2027-03-28T01:00:00+01:00"
            << "2027-03-28T05:00:00+02:00";

        // An empty set of days has no occurrence to find, so the search must end with nothing
        // instead of going on.
        Recurrence noDay = daily9;
        noDay.days = 0;
        QTest::newRow("no day chosen") << noDay << "2027-01-05T09:00:00+01:00"
                                       << "2027-01-05T09:00:00+01:00"
                                       << "";
        // A window from 20:00 to 8:00 is not read as one that runs over midnight; it yields no
        // occurrence.
        Recurrence backwards = Recurrence::everyHours(2, 20 * 60, 8 * 60);
        QTest::newRow("window ending before it starts") << backwards << "2027-01-05T09:00:00+01:00"
                                                        << "2027-01-05T09:00:00+01:00"
                                                        << "";
    }
    void nextOccurrence()
    {
        QFETCH(Recurrence, rule);
        QFETCH(QString, previous);
        QFETCH(QString, now);
        QFETCH(QString, expected);
        const std::optional<Instant> next = rule.nextOccurrence(at(qPrintable(previous)), at(qPrintable(now)));
        // No occurrence becomes an empty string, which equals the "" in the rows. Since the offset
        // is part of the text, a right hour with the wrong offset fails as well.
        QCOMPARE(next ? local(*next) : QString(), expected);
    }

    // A 10-minute timer paused for an hour still has its 10 minutes when
    // resumed; whatever the clock did meanwhile (a suspend is a jump) does
    // not count.
    void pauseKeepsTheRemainingTime()
    {
        ManualClock clock;
        Entry e;
        // The numbers to follow: of 600 s, 150.5 pass before the pause, which leaves 449.5.
        e.duration = 600;
        e.due = clock.now() + 600;
        clock.advance(150.5);
        const auto paused = TimerControl::paused(e, clock.now());
        QVERIFY(paused);
        QCOMPARE(paused->pausedRemaining.value(), 449.5);
        // Pausing leaves due as it was; from here on pausedRemaining holds the time that counts.
        QCOMPARE(paused->due, e.due);
        QVERIFY(!paused->running());
        // A second pause is refused, so it cannot overwrite the stored remainder.
        QVERIFY(!TimerControl::paused(*paused, clock.now())); // already paused

        clock.advance(3600);
        // The old due is by now 3150.5 s in the past, so the answer can only come from the stored
        // remainder.
        QCOMPARE(TimerControl::remaining(*paused, clock.now()), 449.5);
        clock.set(clock.now() + 86400 * 3); // the machine slept for days
        const auto resumed = TimerControl::resumed(*paused, clock.now());
        QVERIFY(resumed);
        QVERIFY(resumed->running());
        QVERIFY(!resumed->pausedRemaining);
        // The deadline is set anew from the moment of resuming, and the stored remainder is
        // cleared. The duration checked below stays the original 600 s, not the 449.5 s left.
        QCOMPARE(resumed->due, clock.now() + 449.5);
        QVERIFY(!TimerControl::resumed(*resumed, clock.now())); // not paused
        QCOMPARE(resumed->duration, 600.0);
    }

    // Each case breaks one condition while the others hold, so a refusal has one cause. That is
    // why completed is reset and due is moved ahead again between the cases.
    void whatCannotBePaused()
    {
        ManualClock clock;
        Entry e;
        e.due = clock.now() + 60;
        e.completed = true;
        QVERIFY(!TimerControl::paused(e, clock.now())); // expired
        e.completed = false;
        // A deadline equal to now counts as reached: there is no time left to keep.
        e.due = clock.now();
        QVERIFY(!TimerControl::paused(e, clock.now())); // its deadline has come
        e.due = clock.now() + 60;
        e.recurrence = Recurrence::daily(540);
        QVERIFY(!TimerControl::paused(e, clock.now())); // a recurring reminder
    }

    // An extension applies to a running or paused entry and a finite number of seconds above zero.
    // Otherwise the result is nullopt.
    void extendAddsExactlyTheTimeAsked_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("applies");
        QTest::newRow("running, 5 min") << false << false << 300.0 << true;
        QTest::newRow("running, 1.5 s") << false << false << 1.5 << true;
        QTest::newRow("paused, 15 min") << true << false << 900.0 << true;
        QTest::newRow("expired") << false << true << 300.0 << false;
        QTest::newRow("nothing") << false << false << 0.0 << false;
        QTest::newRow("less") << false << false << -60.0 << false;
        QTest::newRow("not finite") << false << false << qInf() << false;
    }
    void extendAddsExactlyTheTimeAsked()
    {
        QFETCH(bool, paused);
        QFETCH(bool, completed);
        QFETCH(double, seconds);
        QFETCH(bool, applies);
        ManualClock clock;
        Entry e;
        // The fraction would show any rounding to whole seconds: with 1.5 s added, 601.75 must be
        // left. A paused entry gets a different remainder, 120, so mixing up the two sources shows
        // too.
        e.due = clock.now() + 600.25;
        e.completed = completed;
        if (paused)
            e.pausedRemaining = 120.0;
        const auto extended = TimerControl::extended(e, seconds);
        QCOMPARE(extended.has_value(), applies);
        if (!applies)
            return;
        if (paused) {
            // While paused the time goes to the remainder, 120 + 900 = 1020 s, and due must not
            // move with it.
            QCOMPARE(extended->pausedRemaining.value(), 120.0 + seconds);
            QCOMPARE(extended->due, e.due);
        } else {
            QCOMPARE(extended->due - clock.now(), 600.25 + seconds);
        }
    }

    // Once an occurrence has come the entry runs again, due at the next one.
    void advanceMovesToTheNextOccurrence()
    {
        ManualClock clock(at("2027-01-05T09:00:00+01:00"));
        Entry e;
        e.due = clock.now();
        // Marked as expired on purpose: advanced() has to clear this, or running() below would be
        // false.
        e.completed = true;
        QVERIFY(!TimerControl::advanced(e, clock.now())); // no recurrence
        e.recurrence = Recurrence::daily(540);
        const auto next = TimerControl::advanced(e, clock.now());
        QVERIFY(next);
        QVERIFY(next->running());
        QCOMPARE(local(next->due), QStringLiteral("2027-01-06T09:00:00+01:00"));
    }

    // What `add … --every` reads, for a first deadline on Wednesday 6 January
    // 2027 at 9:30.
    void everyTextReadsARule_data()
    {
        // The text gives the pattern, and the first deadline fills in what it leaves out: the time
        // of day, and for "week" the weekday. Case and surrounding spaces do not matter.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("described"); // "" when refused
        QTest::newRow("day") << "day"
                             << "Daily 9:30 AM";
        QTest::newRow("daily, any case") << " Daily "
                                         << "Daily 9:30 AM";
        QTest::newRow("weekday") << "weekday"
                                 << "Weekdays 9:30 AM";
        QTest::newRow("week: its day") << "week"
                                       << "Weekly Wed 9:30 AM";
        QTest::newRow("day names") << "mon,thu"
                                   << "Mon, Thu 9:30 AM";
        QTest::newRow("long day names") << "Tuesday, friday"
                                        << "Tue, Fri 9:30 AM";
        // Without a window no time of day belongs to the rule, so the description names none.
        QTest::newRow("2h") << "2h"
                            << "Every 2 h";
        QTest::newRow("2h in a window") << "2h,8:00-20:00"
                                        << "Every 2 h, 8:00 AM–8:00 PM";
        QTest::newRow("fortnight") << "fortnight"
                                   << "";
        QTest::newRow("0h") << "0h"
                            << "";
        // A step of a whole day is refused, not taken as another way to write "day".
        QTest::newRow("24h") << "24h"
                             << "";
        QTest::newRow("window backwards") << "2h,20:00-8:00"
                                          << "";
        // 24:00 is not accepted as the end of a day.
        QTest::newRow("window at 24:00") << "2h,8:00-24:00"
                                         << "";
        // "t" would fit both Tuesday and Thursday.
        QTest::newRow("one letter") << "t"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void everyTextReadsARule()
    {
        QFETCH(QString, text);
        QFETCH(QString, described);
        // Rules count in whole minutes, here 570, so the 27 seconds have no place in the result.
        const std::optional<Recurrence> rule =
            RecurrenceText::parse(text, QDateTime(QDate(2027, 1, 6), QTime(9, 30, 27), Qt::LocalTime));
        QCOMPARE(rule ? RecurrenceText::describe(*rule) : QString(), described);
        // A description could read well for a rule that isValid() rejects, so both are checked.
        if (rule)
            QVERIFY(rule->isValid());
    }

    // NAME or ID: a whole id first, then titles, then a start of an id.
    void lookupByNameOrId()
    {
        // The entries are built to collide: tea and tea2 have titles that differ only in case and
        // ids with the same first eight digits, and the title of named6f is also a start of both
        // those ids.
        Entry tea;
        tea.id = QUuid::fromString(QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff"));
        tea.title = QStringLiteral("Tea");
        Entry tea2 = tea;
        tea2.id = QUuid::fromString(QStringLiteral("6f9619ff-0000-d011-b42d-00c04fc964ff"));
        tea2.title = QStringLiteral("tea");
        Entry untitled;
        untitled.id = QUuid::fromString(QStringLiteral("0a1b2c3d-4e5f-4061-8293-a4b5c6d7e8f9"));
        Entry named6f;
        named6f.id = QUuid::createUuid();
        named6f.title = QStringLiteral("6f96");
        const QList<Entry> all{tea, tea2, untitled, named6f};
        // Keeps the order in which find() returns entries, so the comparisons below check the
        // order as well as the matches.
        const auto ids = [&](const QString& given) {
            QList<QUuid> found;
            for (const Entry& e : EntryLookup::find(all, given))
                found << e.id;
            return found;
        };
        // Several matches are all returned; choosing among them is left to the caller.
        QCOMPARE(ids(QStringLiteral("TEA")), (QList<QUuid>{tea.id, tea2.id}));
        // An entry without a title answers to "Timer", and spaces around the name are dropped.
        QCOMPARE(ids(QStringLiteral(" Timer ")), QList<QUuid>{untitled.id});
        QCOMPARE(ids(tea.idText().toLower()), QList<QUuid>{tea.id});
        // Four characters are enough for a start of an id; the next check shows that three are
        // not.
        QCOMPARE(ids(QStringLiteral("0a1b")), QList<QUuid>{untitled.id});
        QCOMPARE(ids(QStringLiteral("0a1")), QList<QUuid>{});            // too short to be an id
        QCOMPARE(ids(QStringLiteral("6f96")), QList<QUuid>{named6f.id}); // a title before a start of an id
        // No title matches, so the search goes on to the starts of ids, and both entries share
        // this one.
        QCOMPARE(ids(QStringLiteral("6f9619ff")), (QList<QUuid>{tea.id, tea2.id}));
        QCOMPARE(ids(QStringLiteral("coffee")), QList<QUuid>{});
        // Empty input must be stopped early: it is a start of every id and equals the title of the
        // untitled entry.
        QCOMPARE(ids(QString()), QList<QUuid>{});
    }
};

QTEST_GUILESS_MAIN(TestRecurrence)
#include "tst_recurrence.moc"
