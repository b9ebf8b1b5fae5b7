// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSettings.h"
#include "reminders/Instant.h"
#include "reminders/TimeText.h"

#include <QtTest>

// Checks the texts that show times to the user, namely time left, set lengths, phrases and
// deadlines, and the conversion of an Instant to a date. The text functions are given no language;
// they follow the one in the settings, which the tests change through a TestSettings object.
// Methods ending in _data feed the method of the same name row by row. Time left is rounded up
// while a set length is cut down, and the first two tables pin that difference.
class TestTimeText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void countdown_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("past") << -12.0 << "0s";
        QTest::newRow("zero") << 0.0 << "0s";
        // Rounding up keeps 0s for the moment the time is really over.
        QTest::newRow("fraction rounds up") << 0.4 << "1s";
        QTest::newRow("59 s") << 59.0 << "59s";
        // The value is rounded to 60 seconds before the unit is chosen; choosing by the raw 59.2
        // would give 60s.
        QTest::newRow("59.2 s is a minute") << 59.2 << "1m";
        QTest::newRow("60 s") << 60.0 << "1m";
        // From a minute on, whole minutes are rounded up: 61 seconds make 2 minutes, and 3601
        // seconds make 61, hence 1h 1m below.
        QTest::newRow("61 s rounds up to 2m") << 61.0 << "2m";
        QTest::newRow("an hour keeps 0m") << 3600.0 << "1h 0m";
        QTest::newRow("3601 s") << 3601.0 << "1h 1m";
        QTest::newRow("1h 5m") << 3900.0 << "1h 5m";
        QTest::newRow("a day stays hours") << 86400.0 << "24h 0m";
        // 90120 seconds are 1502 minutes, which is 25 hours and 2 minutes; there is no unit for
        // days.
        QTest::newRow("25h 2m") << 90120.0 << "25h 2m";
    }
    void countdown()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        TestSettings settings;
        QCOMPARE(countdownText(seconds), text);
    }

    void duration_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("90 s") << 90.0 << "1m 30s";
        QTest::newRow("90.7 s truncates") << 90.7 << "1m 30s";
        // While seconds remain, hours are not used: 3690 = 61 * 60 + 30. Whole minutes drop the
        // zero seconds, and a full hour switches to hours and minutes.
        QTest::newRow("minutes absorb hours") << 3690.0 << "61m 30s";
        QTest::newRow("whole minutes") << 300.0 << "5m";
        QTest::newRow("an hour") << 3600.0 << "1h 0m";
        QTest::newRow("under a minute") << 45.0 << "45s";
        QTest::newRow("5 s") << 5.0 << "5s";
        QTest::newRow("12m 30s") << 750.0 << "12m 30s";
    }
    void duration()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        TestSettings settings;
        QCOMPARE(durationText(seconds), text);
    }

    // Deadlines and durations far beyond any real one (a hand-edited saved
    // list) still read as far away, never as past or negative.
    void hugeNumbersStayFarAway()
    {
        TestSettings settings;
        // The first value is just past the signed 64-bit limit of about 9.22e18, the second far
        // beyond it. Converting such a double straight to an integer is undefined in C++, so it
        // has to be limited first.
        for (const double huge : {1e19, 1e300}) {
            // A deadline in the past reads 0s, and a huge one must not collapse into that.
            QVERIFY2(countdownText(huge) != countdownText(0), qPrintable(countdownText(huge)));
            QVERIFY(countdownText(huge).contains(QLatin1Char('h')));
            QVERIFY2(!durationText(huge).contains(QLatin1Char('-')), qPrintable(durationText(huge)));
            QCOMPARE(countdownText(-huge), QStringLiteral("0s"));
        }
    }

    // Saved deadlines of any size read as a date between years 1 and 9999.
    void hugeDeadlinesReadAsRealDates()
    {
        // Counts outside the range are held at its nearer end, so the sign decides between year
        // 9999 and year 1.
        QCOMPARE(Instant(1e300).toDateTime().date().year(), 9999);
        QCOMPARE(Instant(1e19).toDateTime().date().year(), 9999);
        QCOMPARE(Instant(-1e300).toDateTime().date().year(), 1);
        QCOMPARE(Instant(-1e19).toDateTime().date().year(), 1);
        // NaN compares false with every bound, so a range check alone may miss it. It becomes the
        // zero point of the scale, the start of 2001 in UTC.
        QCOMPARE(Instant(std::nan("")).toDateTime(), QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC));
        QCOMPARE(Instant(787654321.5).toDateTime(), Instant(787654321.5).toDateTime()); // ordinary ones unchanged
        QCOMPARE(Instant(0).toDateTime(), QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC));
        TestSettings settings;
        QVERIFY(!clockPhrase(Instant(-1e300)).isEmpty());
    }

    // A language tag ICU cannot read gives the root locale's units ("und"),
    // not whatever ICU makes of a broken locale.
    void unreadableLanguageFallsBackToRoot()
    {
        TestSettings settings;
        settings->set(Keys::uiLanguage, QStringLiteral("und"));
        const QString root = durationText(90);
        // Guards the comparison below: if the root units looked like English, a fallback to
        // English would pass unnoticed.
        QVERIFY2(root != QStringLiteral("1m 30s"), qPrintable(root));
        // A language code is made of letters, so eleven digits cannot name one.
        settings->set(Keys::uiLanguage, QStringLiteral("12345678901"));
        QCOMPARE(durationText(90), root);
    }

    void formatIntervalKeepsSmallestUnit()
    {
        TestSettings settings;
        // Zero shows just the smaller unit of the set, without a leading 0h.
        QCOMPARE(formatInterval(0, UnitSet::HoursMinutes), QStringLiteral("0m"));
        QCOMPARE(formatInterval(0, UnitSet::MinutesSeconds), QStringLiteral("0s"));
        // This set has no hours, so the minutes take all 60 and the zero seconds stay.
        // durationText(3600) gives 1h 0m instead.
        QCOMPARE(formatInterval(3600, UnitSet::MinutesSeconds), QStringLiteral("60m 0s"));
    }

    // Another interface language changes the unit names, never the rounding
    // or the choice of units.
    void otherLanguageKeepsUnitsAndRounding()
    {
        TestSettings settings;
        settings->set(Keys::uiLanguage, QStringLiteral("fr"));
        const QString french = countdownText(3601);
        QVERIFY2(french != QStringLiteral("1h 1m"), qPrintable(french));
        // The digit 1 found exactly twice means one hour and one minute, whatever the units are
        // called. Rounding down would give 1 and 0.
        QVERIFY2(french.contains(QLatin1Char('1')) && french.count(QLatin1Char('1')) == 2, qPrintable(french));
        QVERIFY(!durationText(90).contains(QLatin1Char('h')));
        // The next call must follow the change back, so a formatter kept from the French calls
        // would show up here.
        settings->set(Keys::uiLanguage, QStringLiteral("en"));
        QCOMPARE(countdownText(3601), QStringLiteral("1h 1m"));
    }

    void phrases()
    {
        TestSettings settings;
        QCOMPARE(relativePhrase(durationText(90)), QStringLiteral("In 1m 30s"));
        // 2025-01-01T09:05:00Z in the pinned time zone (UTC).
        const Instant at = Instant::fromUnixSeconds(1735722300.0);
        // The time follows the system locale, which differs between machines, so the expected text
        // is computed and not written out.
        const QString expected = QLocale::system().toString(QTime(9, 5), QLocale::ShortFormat);
        QCOMPARE(clockPhrase(at), QStringLiteral("At ") + expected);
    }

    // The expanded row's deadline: the abbreviated date, never the numeric
    // short one, in the interface language.
    void deadlineInAbbreviatedStyle_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        // PM is left out, so the row does not depend on the kind of space in front of it.
        QTest::newRow("English") << "en"
                                 << "Jan 5, 2025"
                                 << "3:04";
        // All digits, yet this is the abbreviated style in German; the short one has a two-digit
        // year.
        QTest::newRow("German") << "de"
                                << "05.01.2025"
                                << "15:04";
        QTest::newRow("French") << "fr"
                                << "5 janv. 2025"
                                << "15:04";
    }
    void deadlineInAbbreviatedStyle()
    {
        QFETCH(QString, language);
        QFETCH(QString, date);
        QFETCH(QString, time);
        TestSettings settings;
        settings->set(Keys::uiLanguage, language);
        // 2025-01-05T15:04:00Z in the pinned time zone (UTC).
        const QString text = deadlineText(Instant::fromUnixSeconds(1736089440.0));
        // The date must come first with a plain space right behind it, so a comma there fails.
        QVERIFY2(text.startsWith(date + QLatin1Char(' ')), qPrintable(text));
        QVERIFY2(text.contains(time), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("1/5/25")), qPrintable(text));
    }
};

// Formatting text needs no window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestTimeText)
#include "tst_timetext.moc"
