// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/TimerLength.h"

#include <QTimeZone>
#include <QtTest>

using TimerLength::Problem;

// Checks how typed text becomes a number of seconds to wait, and how titles are measured and
// flattened to one line. Each _data method fills a table of rows, and QtTest then runs the method
// of the same name once per row, fetching the columns by name. Lengths are parsed against one
// fixed moment, so clock times give the same result on whatever day the tests run. The metatype
// declaration lets Problem serve as a column type in those tables.
Q_DECLARE_METATYPE(TimerLength::Problem)

namespace {
// 2026-03-28 14:00 in Copenhagen: the clocks go forward at 02:00 the next night.
QDateTime afternoon()
{
    // The zone is named, not taken from the machine, because the clock-time rows depend on its
    // change of offset: the day that follows is only 23 hours long.
    return QDateTime(QDate(2026, 3, 28), QTime(14, 0), QTimeZone("Europe/Copenhagen"));
}
} // namespace

class TestTimerLength : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<Problem>("problem");
        auto ok = [](const char* name, const char* text, qint64 seconds) {
            QTest::newRow(name) << QString::fromUtf8(text) << seconds << Problem::None;
        };
        // A rejected text must leave the seconds at zero as well as name its problem, so that
        // column is fixed here.
        auto bad = [](const char* name, const char* text, Problem problem) {
            QTest::newRow(name) << QString::fromUtf8(text) << qint64(0) << problem;
        };
        ok("minutes", "25m", 25 * 60);
        ok("seconds", "90s", 90);
        ok("hours and minutes", "1h30m", 90 * 60);
        ok("all three units", "1h2m3s", 3723);
        ok("hours and seconds", "2h5s", 7205);
        ok("units may exceed the next one", "90m", 5400);
        ok("leading zeros", "007m", 420);
        ok("surrounding spaces", "  5m ", 300);
        // 8760 hours are 365 days, or 31536000 seconds. The limit itself is still accepted; one
        // second more is TooLong below.
        ok("a year", "8760h", TimerLength::maximumSeconds);
        ok("later today", "at 17:30", 3 * 3600 + 30 * 60);
        ok("midnight", "at 0:00", 10 * 3600);
        // Tomorrow the clocks skip from 02:00 to 03:00: an hour less to wait.
        ok("one-digit hour, tomorrow", "at 7:05", 16 * 3600 + 5 * 60);
        // On the clock it is 23 hours until 13:00 the next day, but the skipped hour leaves 22.
        ok("passed today: tomorrow", "at 13:00", 22 * 3600);
        // The present moment counts as passed: the wait is 24 - 1 = 23 hours, not zero.
        ok("now: tomorrow", "at 14:00", 23 * 3600);
        ok("several spaces after at", "at   17:30", 3 * 3600 + 30 * 60);

        bad("empty", "", Problem::Empty);
        bad("spaces", "   ", Problem::Empty);
        // NotPositive is for well-formed text that adds up to zero. A sign is not part of the
        // format at all, so -5m is Malformed.
        bad("zero seconds", "0s", Problem::NotPositive);
        bad("zero hours and minutes", "0h0m", Problem::NotPositive);
        bad("negative", "-5m", Problem::Malformed);
        bad("plus sign", "+5m", Problem::Malformed);
        bad("unknown unit", "25x", Problem::Malformed);
        bad("no unit", "25", Problem::Malformed);
        bad("unit alone", "m", Problem::Malformed);
        bad("units out of order", "30m1h", Problem::Malformed);
        bad("unit twice", "5m5m", Problem::Malformed);
        bad("fraction", "1.5m", Problem::Malformed);
        bad("upper-case unit", "5M", Problem::Malformed);
        bad("space inside", "1h 30m", Problem::Malformed);
        // This is a digit to Unicode, so a check with QChar::isDigit() would let it through.
        bad("other digits", "٥m", Problem::Malformed);
        bad("just over a year", "8760h1s", Problem::TooLong);
        // More digits than a 64-bit integer can hold: the overflow must end as TooLong, neither
        // wrapping round to a small number nor passing for Malformed.
        bad("a huge number", "99999999999999999999999s", Problem::TooLong);
        bad("at alone", "at", Problem::BadClockTime);
        bad("hour 25", "at 25:00", Problem::BadClockTime);
        bad("hour 24", "at 24:00", Problem::BadClockTime);
        bad("minute 60", "at 17:60", Problem::BadClockTime);
        bad("one-digit minute", "at 17:5", Problem::BadClockTime);
        bad("three-digit hour", "at 017:30", Problem::BadClockTime);
        bad("no minutes", "at 17", Problem::BadClockTime);
        bad("seconds", "at 17:30:00", Problem::BadClockTime);
        bad("a length after at", "at 5m", Problem::BadClockTime);
        // Without a space behind it, "at" does not introduce a clock time and the text is judged
        // as a length. On its own it still counts as a clock time, one with the time left out.
        bad("at glued to the time", "at17:30", Problem::Malformed);
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(qint64, seconds);
        QFETCH(Problem, problem);
        const TimerLength::Result result = TimerLength::parse(text, afternoon());
        QCOMPARE(result.problem, problem);
        // QtTest compares doubles relative to their size, so an expected 0 is matched by nothing
        // but 0.
        QCOMPARE(result.seconds, double(seconds));
    }

    void clockTimeCountsFromTheMillisecond()
    {
        // A quarter second past 14:00 leaves 12600 - 0.25 = 12599.75 seconds. A result in whole
        // seconds would end the timer off the full minute.
        const TimerLength::Result result = TimerLength::parse(u"at 17:30", afternoon().addMSecs(250));
        QCOMPARE(result.problem, Problem::None);
        QCOMPARE(result.seconds, 3 * 3600 + 30 * 60 - 0.25);
    }

    void titleLength_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("fits");
        const QString emoji = QStringLiteral("\U0001F375"); // two UTF-16 units
        QTest::newRow("empty") << QString() << true;
        // The limit is 1000 code points, not UTF-16 units: 1000 emoji take 2000 units and still
        // fit.
        QTest::newRow("1000 letters") << QString(1000, QLatin1Char('a')) << true;
        QTest::newRow("1001 letters") << QString(1001, QLatin1Char('a')) << false;
        QTest::newRow("1000 emoji") << emoji.repeated(1000) << true;
        QTest::newRow("1001 emoji") << emoji.repeated(1001) << false;
        // 1001 characters in 2000 units, as many units as the 1000 emoji that fit, so a count of
        // units could not tell the two apart.
        QTest::newRow("999 emoji and 2 letters") << emoji.repeated(999) + QStringLiteral("ab") << false;
    }
    void titleLength()
    {
        QFETCH(QString, title);
        QFETCH(bool, fits);
        QCOMPARE(TimerLength::titleFits(title), fits);
    }

    // What a script or the command line gives as a title is kept on one
    // line, without the characters a terminal or a log would act on.
    void plainTitle_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << QStringLiteral("Tea") << QStringLiteral("Tea");
        // A carriage return together with its line feed gives one space, not two.
        QTest::newRow("line breaks") << QStringLiteral("a\nb\r\nc\rd") << QStringLiteral("a b c d");
        QTest::newRow("tabs and form feeds") << QStringLiteral("a\tb\vc\fd") << QStringLiteral("a b c d");
        QTest::newRow("Unicode line breaks") << QStringLiteral("a\u0085b\u2028c\u2029d") << QStringLiteral("a b c d");
        // Only the escape character is dropped; the printable rest of the sequence stays as
        // ordinary text.
        QTest::newRow("terminal escape") << QStringLiteral("\x1b[31mred\x1b[0m") << QStringLiteral("[31mred[0m");
        // The length of 9 is spelled out because the NUL would otherwise end the string after the
        // first letter. The literal is split after the hex escapes, since a following c, d or e
        // would be read as one more hex digit.
        QTest::newRow("NUL, bell, delete, C1") << QStringView(u"a\0b\x07"
                                                              u"c\x7f"
                                                              u"d\x9b"
                                                              u"e",
                                                              9)
                                                      .toString()
                                               << QStringLiteral("abcde");
        QTest::newRow("trailing newline kept as a space") << QStringLiteral("Tea\n") << QStringLiteral("Tea ");
        // Direction marks and the zero-width joiner are invisible too, but the text needs them:
        // without the joiner the emoji falls apart into two. A filter that drops all format
        // characters would break this row.
        QTest::newRow("right-to-left and joined emoji") << QStringLiteral("\u202bشاي\u202c \U0001F469\u200D\U0001F373")
                                                        << QStringLiteral("\u202bشاي\u202c \U0001F469\u200D\U0001F373");
    }
    void plainTitle()
    {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        QCOMPARE(TimerLength::plainTitle(given), stored);
    }
};

// A QCoreApplication is enough here, so the test needs no display. The moc file is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestTimerLength)
#include "tst_timerlength.moc"
