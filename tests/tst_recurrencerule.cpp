// SPDX-License-Identifier: GPL-3.0-or-later
// A repeating entry's recurrence as the recurrence rule its task carries to
// other clients, and the rules other clients write read back.
#include "reminders/RecurrenceRule.h"

#include <QtTest>

// Checks the translation between Recurrence and rule text in both directions. roundTrip expects an
// exact string from text() and an equal Recurrence back from parse(), while othersRules feeds
// parse() alone with other wordings and with rules it must refuse as nullopt. parse() also takes a
// due time that fills in the weekday, hour or minute a rule leaves out, so both tests share one
// fixed due. The declarations let a Recurrence and its optional travel in data columns.
Q_DECLARE_METATYPE(Recurrence)
Q_DECLARE_METATYPE(std::optional<Recurrence>)

namespace {
Recurrence days(quint8 days, int minuteOfDay)
{
    Recurrence r = Recurrence::daily(minuteOfDay);
    r.days = days;
    return r;
}
// Sets a step but no window. The rule text of such a recurrence holds no time of day, so a row
// reads back equal only if minuteOfDay is that of due, 9:30.
Recurrence aroundTheClock(int hours, int minuteOfDay, quint8 on = Recurrence::everyDay)
{
    Recurrence r = days(on, minuteOfDay);
    r.hours = hours;
    return r;
}
// A Wednesday at 9:30, the due time the rules without a time of day take theirs from.
const QDateTime due(QDate(2027, 1, 13), QTime(9, 30));
constexpr quint8 monday = Recurrence::dayBit(1);
constexpr quint8 wednesday = Recurrence::dayBit(3);
constexpr quint8 saturday = Recurrence::dayBit(6);
constexpr quint8 sunday = Recurrence::dayBit(7);
} // namespace

class TestRecurrenceRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each of the program's rules, written and read back unchanged.
    void roundTrip_data()
    {
        QTest::addColumn<Recurrence>("recurrence");
        QTest::addColumn<QString>("rule");
        // FREQ=DAILY carries no time either: 9:30 is lost in writing and comes back from due.
        // Changing due alone would break this row and the others without BYHOUR.
        QTest::newRow("every day") << Recurrence::daily(9 * 60 + 30) << "FREQ=DAILY";
        QTest::newRow("every weekday") << Recurrence::weekdays(9 * 60 + 30) << "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR";
        QTest::newRow("every week") << Recurrence::weekly(3, 9 * 60 + 30) << "FREQ=WEEKLY;BYDAY=WE";
        QTest::newRow("chosen days") << days(monday | wednesday | saturday, 9 * 60 + 30)
                                     << "FREQ=WEEKLY;BYDAY=MO,WE,SA";
        // A window is written out as the list of its hours. Reading back finds the step from their
        // even distance and the window from the first and last: 8 and 20, 2 apart.
        QTest::newRow("every 2 h from 8:00 to 20:00")
            << Recurrence::everyHours(2, 8 * 60, 20 * 60) << "FREQ=DAILY;BYHOUR=8,10,12,14,16,18,20;BYMINUTE=0";
        // The lambda is there because the days have to be changed after everyHours() has built the
        // rule. All five hours share the one BYMINUTE.
        QTest::newRow("every 3 h from 7:15 to 19:15 at weekends") << [] {
            Recurrence r = Recurrence::everyHours(3, 7 * 60 + 15, 19 * 60 + 15);
            r.days = saturday | sunday;
            return r;
        }() << "FREQ=DAILY;BYHOUR=7,10,13,16,19;BYMINUTE=15;BYDAY=SA,SU";
        QTest::newRow("every 4 h around the clock") << aroundTheClock(4, 9 * 60 + 30) << "FREQ=HOURLY;INTERVAL=4";
        QTest::newRow("every hour on Mondays")
            << aroundTheClock(1, 9 * 60 + 30, monday) << "FREQ=HOURLY;INTERVAL=1;BYDAY=MO";
    }
    void roundTrip()
    {
        QFETCH(Recurrence, recurrence);
        QFETCH(QString, rule);
        QCOMPARE(RecurrenceRule::text(recurrence), rule);
        QCOMPARE(RecurrenceRule::parse(rule, due), std::optional(recurrence));
    }

    // Rules as other clients write them: the same rules in other words, and
    // rules the program cannot follow (none).
    void othersRules_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<std::optional<Recurrence>>("recurrence");
        // Typed to match the column, as a bare std::nullopt would not.
        const std::optional<Recurrence> none;
        QTest::newRow("an interval of one, lower case, a week start")
            << "freq=daily;interval=1;wkst=MO" << std::optional(Recurrence::daily(9 * 60 + 30));
        QTest::newRow("weekly without days: the due time's day")
            << "FREQ=WEEKLY" << std::optional(Recurrence::weekly(3, 9 * 60 + 30));
        QTest::newRow("days with DAILY") << "FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR"
                                         << std::optional(Recurrence::weekdays(9 * 60 + 30));
        // A single hour has no distance to a next one, so it reads as daily at minute 465, not as
        // a window.
        QTest::newRow("one hour named: once a day then")
            << "FREQ=DAILY;BYHOUR=7;BYMINUTE=45" << std::optional(Recurrence::daily(7 * 60 + 45));
        // The hours are 6 apart, and the missing minute is the 30 of due, which moves the window
        // to 8:30 until 20:30.
        QTest::newRow("hours without minutes: the due time's minute")
            << "FREQ=DAILY;BYHOUR=8,14,20" << std::optional(Recurrence::everyHours(6, 8 * 60 + 30, 20 * 60 + 30));
        QTest::newRow("every second week") << "FREQ=WEEKLY;INTERVAL=2;BYDAY=WE" << none;
        QTest::newRow("monthly") << "FREQ=MONTHLY;BYMONTHDAY=13" << none;
        QTest::newRow("yearly") << "FREQ=YEARLY" << none;
        // A rule that ends is refused whole; leaving out the limit would turn five occurrences
        // into endless ones.
        QTest::newRow("a count") << "FREQ=DAILY;COUNT=5" << none;
        QTest::newRow("an end") << "FREQ=DAILY;UNTIL=20270201T000000Z" << none;
        QTest::newRow("the first Monday") << "FREQ=WEEKLY;BYDAY=1MO" << none;
        // The gaps are 1 and 8 hours, so no single step describes them.
        QTest::newRow("hours unevenly apart") << "FREQ=DAILY;BYHOUR=8,9,17;BYMINUTE=0" << none;
        QTest::newRow("two minutes an hour") << "FREQ=DAILY;BYHOUR=8;BYMINUTE=0,30" << none;
        QTest::newRow("every 30 hours") << "FREQ=HOURLY;INTERVAL=30" << none;
        QTest::newRow("minutely") << "FREQ=MINUTELY;INTERVAL=15" << none;
        QTest::newRow("no rule at all") << "BYDAY=MO" << none;
        QTest::newRow("garbage") << "FREQ" << none;
        QTest::newRow("empty") << "" << none;
    }
    void othersRules()
    {
        QFETCH(QString, rule);
        QFETCH(std::optional<Recurrence>, recurrence);
        QCOMPARE(RecurrenceRule::parse(rule, due), recurrence);
    }

    // A recurrence without days gives an empty text. Writing FREQ=DAILY for it would read back as
    // every day.
    void invalidRecurrenceHasNoRule()
    {
        Recurrence r = Recurrence::daily(9 * 60);
        r.days = 0;
        QCOMPARE(RecurrenceRule::text(r), QString());
    }
};

QTEST_GUILESS_MAIN(TestRecurrenceRule)
#include "tst_recurrencerule.moc"
